#include "cli/record_options.h"

#include "cli/cli_platform.h"

#include <QFileInfo>

void AddRecordOptions(QCommandLineParser &parser, bool withNow)
{
    parser.addOption({"data",
                      "the learning record FILE (default: $QINGHE_DATA, or learning-record.sqlite in the "
                      "user's data folder)",
                      "FILE"});
    if (withNow)
        parser.addOption({"now", "take TIME (ISO 8601, e.g. 2026-03-01T18:30) as the current time", "TIME"});
}

std::optional<QDateTime> RecordNow(const QCommandLineParser &parser, QString *error)
{
    if (!parser.isSet(QStringLiteral("now")))
        return QDateTime::currentDateTime();
    const QString text = parser.value(QStringLiteral("now"));
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            time = QDateTime(date, QTime(12, 0));
    }
    if (!time.isValid()) {
        *error =
            QStringLiteral("--now: expected an ISO 8601 date and time such as 2026-03-01T18:30, got '%1'").arg(text);
        return std::nullopt;
    }
    return time;
}

std::unique_ptr<LearningRecord> OpenRecordOrReport(const QCommandLineParser &parser, const char *verb, RecordUse use)
{
    const QString path =
        parser.isSet(QStringLiteral("data")) ? parser.value(QStringLiteral("data")) : LearningRecord::DefaultPath();
    // Reading never creates a record (the completion lists the learners), and
    // reads a record it may not write.
    const bool exists = QFileInfo::exists(path);
    RecordOpening opening =
        LearningRecord::open(path, use == RecordUse::Reading && !exists ? LearningRecord::Access::ReadOnly
                                                                        : LearningRecord::Access::ReadWrite);
    if (opening.problem == RecordProblem::Unwritable && use == RecordUse::Reading && exists)
        opening = LearningRecord::open(path, LearningRecord::Access::ReadOnly);
    if (!opening.record) {
        Err() << "qinghe-cli " << verb << ": " << opening.message << Qt::endl;
        if (opening.problem == RecordProblem::Damaged || opening.problem == RecordProblem::Foreign)
            Err() << "qinghe-cli " << verb << ": give another file with --data FILE to start a new record" << Qt::endl;
    }
    return std::move(opening.record);
}

int ReportRecordError(const char *verb, const LearningRecord &record)
{
    Err() << "qinghe-cli " << verb << ": " << record.lastError() << Qt::endl;
    return ExitFailure;
}
