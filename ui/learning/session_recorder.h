#pragma once

#include "practice/practice_log.h"
#include "record/learning_record.h"

#include <QHash>
#include <QObject>
#include <functional>

// Records every practice session of the current learner through the
// learning record: begun at its first stroke, each try, hint and skip as it
// happens, finished (and so graded) at its last. Without a learner, or
// without a record, nothing is recorded and practice goes on as before. A
// change the record refuses (disk full, read-only) is said once through
// the fault callback; the sessions after it go unrecorded.
class SessionRecorder : public QObject, public PracticeLog {
    Q_OBJECT
public:
    explicit SessionRecorder(QObject *parent = nullptr);

    void setRecord(LearningRecord *record);
    void setLearner(const QString &learner);
    const QString &learner() const { return m_learner; }
    void onFault(std::function<void(const QString &)> say) { m_sayFault = std::move(say); }

    void strokeTried(const PracticePanel &panel, int stroke, const StrokeMatch &match, const StrokeLine &ink) override;
    void strokeHinted(const PracticePanel &panel, int stroke) override;
    void strokeSkipped(const PracticePanel &panel, int stroke) override;
    void sessionFinished(const PracticePanel &panel) override;
    void sessionAbandoned(const PracticePanel &panel) override;

signals:
    // A session of panel was finished and graded (no grade with the model shown).
    void sessionRecorded(const PracticePanel *panel, const SessionOutcome &outcome);

private:
    // The panel's open session, begun now when it has none; nullopt when not recording.
    std::optional<qint64> sessionOf(const PracticePanel &panel);
    void fault();

    LearningRecord *m_record = nullptr;
    QString m_learner;
    bool m_failed = false;
    QHash<const PracticePanel *, qint64> m_open;
    std::function<void(const QString &)> m_sayFault;
};
