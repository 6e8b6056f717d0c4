#pragma once

#include "practice/stroke_matcher.h"
#include "record/session_grade.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The learning record: learners, lessons, every practice session stroke by
// stroke, and the scheduler's state of every character a learner has met,
// kept in one SQLite file (Qt SQL's QSQLITE driver). Every change is one
// transaction; a failed change leaves the file as it was and says why in
// lastError(). Times are kept as milliseconds since 1970 (UTC); days are the
// local calendar days of those times. docs/learning.md explains the grading,
// the schedule and the report.

struct Learner {
    QString name;
    QString className;    // may be empty
    int newPerDay = 10;   // new characters a day from the chosen lessons
    QStringList lessons;  // the chosen lessons' titles, in the order they are learned
    bool removed = false; // removed, kept until restored
};

struct Lesson {
    QString title;
    QString text; // as typed or pasted, punctuation and all
};

// A lesson's characters with stroke data, each once, in order of first appearance.
QString LessonCharacters(const QString &text);
// A lesson's words for 听写: the runs of characters with stroke data that
// nothing else separates.
QStringList LessonWords(const QString &text);

// The lessons of a UTF-8 file with one "title<TAB>text" per line; empty
// lines are passed over. nullopt with the line's number when a line is not
// of that form or the file is not UTF-8.
std::optional<QList<Lesson>> ParseLessonFile(const QByteArray &bytes, QString *error);

// One try at a stroke as the checker judged it.
struct StrokeTry {
    int stroke = 0; // the stroke expected, from 0
    StrokeVerdict verdict = StrokeVerdict::Accepted;
    int laterStroke = -1; // with Order: the stroke it fits
    QDateTime at;         // when the stroke was finished
    StrokeLine ink;       // as drawn, in design units
};

// What finishing a session did.
struct SessionOutcome {
    std::optional<Fsrs::Grade> grade; // none when the model was shown, or on a second review the same day
    bool rescheduled = false;         // the grade moved the character's next review
    QDate due;                        // the character's next review
};

// One character of today's queue.
struct QueueEntry {
    QString character;
    bool isNew = false; // from the chosen lessons, never met before
    QDate due;          // for a due character: the day it fell due
};

// What a parent sees of one learner.
struct LearnerReport {
    int charactersMet = 0;
    QStringList learned; // written correctly from memory at least a day after first met
    int dueToday = 0;
    int dueThisWeek = 0;                             // today and the six days after
    int reviews30 = 0;                               // sessions from memory in the last 30 days
    std::optional<double> retention30;               // their share not graded "again"
    QList<QPair<QDate, int>> secondsPerDay;          // the last days, oldest first, days without practice too
    QList<QPair<QString, int>> mostMissedCharacters; // most misses first
    QList<QPair<QString, int>> mostMissedStrokes;    // stroke names ("横折钩"), most misses first

    bool operator==(const LearnerReport &) const = default;
};

// One line of a class overview.
struct ClassOverviewRow {
    QString learner;
    QString className;
    int learned = 0;
    int dueToday = 0;
    std::optional<double> retention30;
    QStringList mostMissed; // up to three characters
};

// Why a file could not be opened as a learning record.
enum class RecordProblem {
    None,
    Damaged,    // a SQLite file that cannot be read
    Foreign,    // not a learning record (another program's file)
    Newer,      // written by a newer version of the program
    Unwritable, // cannot be created or written (folder read-only, disk full)
};

class LearningRecord;

struct RecordOpening {
    std::unique_ptr<LearningRecord> record; // null on a problem
    RecordProblem problem = RecordProblem::None;
    QString message; // names the file and what to do
};

class LearningRecord {
public:
    // The schema this version writes; files of older versions are migrated
    // step by step when opened for writing.
    static constexpr int SchemaVersion = 2;

    enum class Access { ReadWrite, ReadOnly };

    // $QINGHE_DATA when set, otherwise learning-record.sqlite in the window
    // program's data folder (QStandardPaths::AppDataLocation of "qinghe").
    static QString DefaultPath();

    // Opens or creates (mode 0600) the record at path. A file that is not a
    // learning record of this program, or is damaged, is never written to:
    // the caller chooses to go on read-only, or with a new file after
    // setAside().
    static RecordOpening open(const QString &path, Access access = Access::ReadWrite);
    // Moves a damaged or foreign file out of the way under a new name that
    // names it ("NAME.damaged-1" and so on), so that a new record can be made
    // at path; the new name, or nullopt with the reason.
    static std::optional<QString> setAside(const QString &path, QString *error);

    ~LearningRecord();
    LearningRecord(const LearningRecord &) = delete;
    LearningRecord &operator=(const LearningRecord &) = delete;

    QString path() const { return m_path; }
    bool readOnly() const { return m_access == Access::ReadOnly; }
    // Why the last change or query failed, naming the file.
    QString lastError() const { return m_error; }
    // The name of the Qt SQL connection, for tests that need to reach into the file.
    QString connectionName() const { return m_connection; }

    // Runs several changes as one transaction, all or none: a day's practice
    // played back or imported at once instead of a commit for every stroke.
    // The changes inside run as savepoints of it.
    bool runBatch(const std::function<bool()> &changes);

    // Whether the child's ink is kept with each stroke (on by default).
    bool keepsInk() const;
    bool setKeepsInk(bool keep);

    // Learners, by their unique name.
    QList<Learner> learners(bool withRemoved = false) const;
    std::optional<Learner> learner(const QString &name) const;
    bool addLearner(const QString &name, const QString &className = QString());
    bool renameLearner(const QString &name, const QString &newName);
    bool setLearnerClass(const QString &name, const QString &className);
    bool setNewPerDay(const QString &name, int count);
    // The lessons the learner's new characters come from, in order.
    bool setLearnerLessons(const QString &name, const QStringList &titles);
    // A removed learner disappears from learners() with all of the record kept,
    // until restoreLearner() or deleteLearner().
    bool removeLearner(const QString &name);
    bool restoreLearner(const QString &name);
    // Deletes a removed learner and everything recorded for them, for good.
    bool deleteLearner(const QString &name);

    QList<Lesson> lessons() const;
    std::optional<Lesson> lesson(const QString &title) const;
    // Adds the lessons, a lesson of a title already there taking the new text;
    // all or none.
    bool saveLessons(const QList<Lesson> &lessons);
    bool removeLesson(const QString &title);

    // Recording one practice session: begun, each stroke tried, hinted and
    // skipped as it happens (each its own transaction, so a crash loses at
    // most the stroke being written), then finished, which grades it.
    // beginSession gives the session's number, or nullopt.
    std::optional<qint64> beginSession(const QString &learner, const QString &character, PracticeMode mode,
                                       Leniency leniency, const QDateTime &at);
    bool recordTry(qint64 session, const StrokeTry &stroke);
    bool recordHint(qint64 session, int stroke, const QDateTime &at);
    bool recordSkip(qint64 session, int stroke, const QDateTime &at);
    std::optional<SessionOutcome> finishSession(qint64 session, const QDateTime &at);

    // Today's queue: the characters due (oldest first), then the new
    // characters of the chosen lessons in order, up to the daily limit less
    // those met for the first time today.
    std::optional<QList<QueueEntry>> todaysQueue(const QString &learner, const QDateTime &now) const;
    // recentDays: how many days secondsPerDay covers, up to and with today.
    std::optional<LearnerReport> report(const QString &learner, const QDateTime &now, int recentDays = 28,
                                        int listLength = 10) const;
    // Every learner of the class, or of every class when className is empty.
    std::optional<QList<ClassOverviewRow>> classOverview(const QString &className, const QDateTime &now) const;

    // The learners named (all when empty) with everything recorded for them
    // and the lessons, as one JSON object; importing it into another record
    // and exporting again gives the same object.
    std::optional<QJsonObject> exportLearners(const QStringList &names = {}) const;
    // Adds the learners and lessons of an export; refused whole when a
    // learner's name is taken or a lesson of the same title has another text.
    bool importLearners(const QJsonObject &exported);

private:
    LearningRecord(QString path, QString connection, Access access);

    friend class RecordChange;
    bool fail(const QString &doing, const QString &reason) const;
    bool migrate();

    QString m_path;
    QString m_connection;
    Access m_access;
    mutable QString m_error;
    int m_batchDepth = 0;
};
