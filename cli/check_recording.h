#pragma once

#include "practice/practice_session.h"
#include "record/learning_record.h"

#include <QCommandLineParser>
#include <memory>

// check --learner NAME: the session checked is recorded in the learning
// record as the window records it, stroke by stroke, and graded when the
// character is completed. Every stroke is recorded at --now.
class CheckRecording {
public:
    static void addOptions(QCommandLineParser &parser);

    // Reads --learner, --mode and --now; false with the reason on bad usage.
    bool read(const QCommandLineParser &parser, QString *error);
    bool wanted() const { return !m_learner.isEmpty(); }
    // Opens the record and begins the session; false after saying why.
    bool begin(const QCommandLineParser &parser, const QString &character, Leniency leniency);
    bool stroke(const PracticeSession::Attempt &attempt, const StrokeLine &drawn);
    // Finishes a completed session and says what it gave; false after saying why.
    bool end(bool completed);

private:
    QString m_learner;
    PracticeMode m_mode = PracticeMode::FromMemory;
    QDateTime m_now;
    std::unique_ptr<LearningRecord> m_record;
    qint64 m_session = 0;
};
