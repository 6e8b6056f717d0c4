#pragma once

#include "app/app_context.h"
#include "app/sweep_player.h"
#include "practice/practice_session.h"
#include "record/session_grade.h"
#include "strokes/stroke_chart.h"

#include <QSet>
#include <QWidget>
#include <optional>

class PracticeCanvas;
class PracticeLog;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class VoiceButton;

// "书写练习": the child writes the character stroke by stroke in one large
// cell; each stroke is checked and either takes the model's place or fades,
// with a word on why. After three misses on a stroke, or on "提示", that
// stroke is swept once and then stays in the tracing colour until written.
// After "写完了" the cell shows the child's own strokes over the faint model,
// those that needed a retry, a hint or a skip marked; a click on a marked
// stroke replays its misses with their reasons.
// The stroke-order tab and the full-screen window each show one.
class PracticePanel : public QWidget {
    Q_OBJECT
public:
    explicit PracticePanel(AppContext &context, QWidget *parent = nullptr);

    // Practises ch in this look: a new character starts afresh, the one being
    // practised keeps its progress (a new size or colour only redraws it).
    void practise(const QString &ch, const StrokeChartSettings &look, SweepSpeed speed);
    // "要求" and "描红" as the user set them, and the characters met so far
    // (描红 comes on by itself only for others): the full screen opens with the tab's.
    struct Choices {
        Leniency leniency;
        bool guide;
        QSet<QString> charactersMet;
    };
    Choices choices() const;
    void takeChoices(const Choices &choices);
    // The status line and the buttons in type this many pixels high, the
    // status on a row of its own: the full screen, read from the back of a classroom.
    void useClassroomType(int pixelSize);
    const PracticeSession &session() const { return m_session; }
    const QString &character() const { return m_character; }
    // The ▶ of the prompt says the character at position (a UTF-16 index)
    // as it is read in text, the text typed in the tab (长 in 长大: zhǎng).
    void setVoiceText(const QString &text, int position);
    // Where the window's prompt has a ▶ of its own (今日复习, 听写).
    void hideVoice();
    // The next practise() starts afresh, whatever character it brings.
    void forgetCharacter() { m_character.clear(); }
    // A hint is being swept; stopHint() ends it where it is.
    bool hintRunning() const { return m_hintSweep->running(); }
    void stopHint() { m_hintSweep->stop(); }
    // How the session counts in the record: traced while "描红" is on,
    // otherwise from memory, unless a mode is set here (听写).
    void setRecordedMode(std::optional<PracticeMode> mode) { m_recordedMode = mode; }
    PracticeMode recordedMode() const;

signals:
    // "下一个": the user moves on to the next character of the text.
    void nextCharacterWanted();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void layOutControls();
    void connectControls();
    void strokeDrawn(const StrokeLine &stroke);
    // The hint of the next stroke, after the reason of the miss that made it due.
    void showHint(const QString &reason);
    // After the hint's sweep: the stroke stays shown until it is written.
    void hintShown();
    void skipStroke();
    void startAgain();
    void redraw();
    void say(const QString &text);
    void sayNextStroke(const QString &before);
    void updateControls();
    // Where each step of the sessions is told: the context's log, when there is one.
    PracticeLog *log() const { return m_context.practiceLog; }
    void showReview();
    void replayStrokeAt(QPointF design);
    void replayNextMiss();
    void stopReplay();
    // "写完了！共4笔，跳过3笔，提示1次 ★★☆": what the child did, and the score as stars.
    QString finishLine() const;
    // 描红 on for a character met for the first time, as it was left for one met before.
    void setGuideForNewCharacter();

    AppContext &m_context;
    std::optional<PracticeMode> m_recordedMode;
    PracticeSession m_session;
    QString m_character;
    StrokeChartSettings m_look;
    SweepSpeed m_speed = SweepSpeed::Normal;
    int m_shownStroke = -1; // the stroke shown as a hint until written
    SweepPlayer *m_hintSweep;
    int m_hintStroke = -1; // the stroke being swept as a hint
    QString m_hintReason;  // the miss that made it due, said before the hint
    QTimer *m_replayTimer = nullptr;
    int m_replayStroke = -1;       // the marked stroke being replayed, or -1
    int m_replayMiss = -1;         // which of its misses is shown
    int m_hintsGiven = 0;          // hints swept for this practice
    QSet<QString> m_charactersMet; // practised since the program started

    PracticeCanvas *m_canvas;
    VoiceButton *m_voiceButton; // the ▶ before the status line, clicks only: the window's ▶ has the key
    QLabel *m_status;
    QPushButton *m_hintButton;  // "提示"
    QCheckBox *m_guideBox;      // "描红"
    QPushButton *m_skipButton;  // "跳过这一笔"
    QPushButton *m_againButton; // "再写一次"
    QPushButton *m_nextButton;  // "下一个"
    QComboBox *m_leniencyBox;   // "要求": 宽松, 标准, 严格
    QLabel *m_leniencyLabel;
    QWidget *m_buttons;
    QBoxLayout *m_bar; // the status line, and the buttons beside or under it
};
