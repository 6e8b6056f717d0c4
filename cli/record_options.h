#pragma once

#include "record/learning_record.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <memory>
#include <optional>

// The options every verb of the learning record takes: --data FILE, and
// --now TIME for the verbs that ask what is due, so that scripts and tests
// can play out weeks of practice.
void AddRecordOptions(QCommandLineParser &parser, bool withNow);

// --now as given (an ISO 8601 date and time, local unless it names its
// offset; a date alone is its noon), otherwise the current time.
std::optional<QDateTime> RecordNow(const QCommandLineParser &parser, QString *error);

// The record --data names, or $QINGHE_DATA, or the one in the user's data
// folder; null after saying why on standard error. A verb that only reads
// creates no record, and opens a record it may not write read-only.
enum class RecordUse { Reading, Writing };
std::unique_ptr<LearningRecord> OpenRecordOrReport(const QCommandLineParser &parser, const char *verb, RecordUse use);

// "qinghe-cli VERB: " and the record's last error, on standard error.
int ReportRecordError(const char *verb, const LearningRecord &record);
