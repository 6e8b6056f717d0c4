#pragma once

#include "app/app_context.h"
#include "learning/dictation_run.h"
#include "record/learning_record.h"

#include <QWidget>
#include <memory>
#include <optional>

class PracticePanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class ReportWindow;
class SessionRecorder;
class VoiceButton;
class VoicePlayer;

// "学习记录": the learners (one click makes one current, and every 书写练习
// session of theirs is recorded), the lessons their new characters come
// from, 今日复习 and 听写 in a practice cell of its own, the 学习报告, and the
// 错字本 (made in the copybook tab). The record
// is opened when the tab is first shown, so that a start without learners
// asks nothing and costs nothing; until a learner is chosen nothing is
// recorded.
class LearningTab : public QWidget {
    Q_OBJECT
public:
    // voice: SharedVoicePlayer() in the window, a stand-in in tests.
    LearningTab(AppContext &context, VoicePlayer &voice, QWidget *parent = nullptr);
    ~LearningTab() override;

    // The learner recorded now, empty for none.
    QString currentLearner() const;
    // Makes the learner of that name current; none when there is no such learner.
    void chooseLearnerNamed(const QString &name);

signals:
    // The learner now recorded, empty for none.
    void currentLearnerChanged(const QString &learner);
    // "错字本": a copybook of these characters, the learner's most missed.
    void mistakesCopybookRequested(const QString &characters);

private:
    void buildControls();
    void layOutControls();
    void connectControls();
    void openRecord();
    void say(const QString &text);
    bool check(bool done);
    void showLearners();
    void showLessons();
    void chooseLearner();
    void addLearner();
    void renameLearner();
    void removeLearner();
    void restoreLearner();
    void addLesson();
    // The bytes of a file the user chooses; none when the dialog was cancelled
    // or the file could not be read (said in a message box).
    std::optional<QByteArray> readChosenFile(const QString &title, const QString &filter, QString *path);
    void importLessons();
    void chosenLessonsChanged();
    void newPerDayChanged(int count);
    void startReview();
    void showNextInQueue();
    void reviewRecorded();
    void practiseInCell(const QString &character);
    void startDictation(const QStringList &words);
    void dictateLesson();
    void showDictation();
    void dictationRecorded();
    // The prompt's ▶ (the panel's own is hidden): the character as read in
    // the word of the prompt, or the dictated word whole.
    void buildPromptVoice();
    QLayout *promptWithVoice();
    void voiceReview(const QString &character);
    // Said once by itself when the word comes up; the ▶ or its key says it again.
    void dictateWord(const QString &word, bool firstCharacter);
    void showReport();
    void makeMistakesCopybook();
    void showClassOverview();
    void exportRecord();
    void importRecord();
    void keepInkChanged(bool keep);

    AppContext &m_context;
    std::unique_ptr<LearningRecord> m_record;
    SessionRecorder *m_recorder;
    // What the practice cell of the tab is doing.
    enum class Exercise { None, Review, Dictation };
    Exercise m_exercise = Exercise::None;
    QList<QueueEntry> m_queue;
    DictationRun m_dictation;
    bool m_showing = false; // the lists being filled: their signals are not the user's

    QLabel *m_recordLine;
    QListWidget *m_learnerList;
    QLineEdit *m_nameEdit;
    QLineEdit *m_classEdit;
    QPushButton *m_addLearnerButton;
    QPushButton *m_renameButton;
    QPushButton *m_removeButton;
    QPushButton *m_restoreButton;
    QListWidget *m_lessonList;
    QLineEdit *m_lessonTitleEdit;
    QPlainTextEdit *m_lessonTextEdit;
    QPushButton *m_addLessonButton;
    QPushButton *m_importButton;
    QSpinBox *m_newPerDayBox;
    QPushButton *m_reviewButton;
    QPushButton *m_reportButton;
    QPushButton *m_mistakesButton;  // "错字本"
    QPushButton *m_dictationButton; // "听写" of the lesson selected
    QPushButton *m_overviewButton;  // "班级概览" of the current learner's class, or of all
    QPushButton *m_exportButton;    // the current learner, or all, to a JSON file
    QPushButton *m_importRecordButton;
    QCheckBox *m_inkBox;                // keep the child's ink with each stroke
    QPushButton *m_mistakesAgainButton; // the words of the 听写 written wrong, once more
    QLabel *m_promptLine;
    VoiceButton *m_promptVoice;
    QLabel *m_queueLine;
    PracticePanel *m_reviewPanel;
    ReportWindow *m_reportWindow;
    ReportWindow *m_overviewWindow;
};
