#pragma once

#include "app/app_context.h"
#include "app/sweep_player.h"
#include "practice/practice_session.h"
#include "record/session_grade.h"
#include "strokes/stroke_chart.h"

#include <QWidget>
#include <optional>

class PracticeCanvas;
class PracticeLog;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "书写练习": the child writes the character stroke by stroke in one large
// cell; each stroke is checked and either takes the model's place or fades,
// with a word on why. After three misses on a stroke, or on "提示", that
// stroke is swept once and then stays in the tracing colour until written.
// The stroke-order tab and the full-screen window each show one.
class PracticePanel : public QWidget {
    Q_OBJECT
public:
    explicit PracticePanel(AppContext &context, QWidget *parent = nullptr);

    // Practises ch in this look: a new character starts afresh, the one being
    // practised keeps its progress (a new size or colour only redraws it).
    void practise(const QString &ch, const StrokeChartSettings &look, SweepSpeed speed);
    const PracticeSession &session() const { return m_session; }
    const QString &character() const { return m_character; }
    // A hint is being swept; stopHint() ends it where it is.
    bool hintRunning() const { return m_hintSweep->running(); }
    void stopHint() { m_hintSweep->stop(); }
    // How the session counts in the record: traced while "描红" is on,
    // otherwise from memory, unless a mode is set here (听写).
    void setRecordedMode(std::optional<PracticeMode> mode) { m_recordedMode = mode; }
    PracticeMode recordedMode() const;
    // "再写一次": the character from its first stroke.
    void startAgain();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void layOutControls();
    void connectControls();
    void strokeDrawn(const StrokeLine &stroke);
    void showHint();
    // After the hint's sweep: the stroke stays shown until it is written.
    void hintShown();
    void skipStroke();
    void redraw();
    void say(const QString &text);
    void sayNextStroke(const QString &before);
    void updateControls();
    // Where each step of the sessions is told: the context's log, when there is one.
    PracticeLog *log() const { return m_context.practiceLog; }

    AppContext &m_context;
    std::optional<PracticeMode> m_recordedMode;
    PracticeSession m_session;
    QString m_character;
    StrokeChartSettings m_look;
    SweepSpeed m_speed = SweepSpeed::Normal;
    int m_shownStroke = -1;  // the stroke shown as a hint until written
    SweepPlayer *m_hintSweep;
    int m_hintStroke = -1;  // the stroke being swept as a hint

    PracticeCanvas *m_canvas;
    QLabel *m_status;
    QPushButton *m_hintButton;  // "提示"
    QCheckBox *m_guideBox;      // "描红"
    QPushButton *m_skipButton;  // "跳过这一笔"
    QPushButton *m_againButton; // "再写一次"
    QComboBox *m_leniencyBox;   // "要求": 宽松, 标准, 严格
};
