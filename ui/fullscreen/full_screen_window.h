#pragma once

#include "app/app_context.h"
#include "app/stroke_look_source.h"
#include "app/stroke_view_dispatch.h"

#include <QDialog>

class DisplayImage;
class PracticePanel;
class QCheckBox;
class QLabel;
class QPushButton;
class RadioGroup;
class SelectionKeepingEdit;
class StrokeQueryController;
class VoiceButton;

// "全屏模式": the stroke views on the whole screen for a projector, white and
// without a frame, with a bar of its own controls at the bottom. The look
// (grid, gaps, split mode, outline, colours, speed) is read from the
// stroke-order tab at every drawing. Its controls are its own; tests find
// them by their object names.
class FullScreenWindow : public QDialog, private StrokeViewWindow {
    Q_OBJECT
public:
    FullScreenWindow(AppContext &context, const StrokeLookSource &look, QWidget *parent = nullptr);

    // Shows the window modally on the whole screen. text goes into the input
    // box unless the box holds text typed here earlier. Nothing is queried:
    // the window shows what it showed when it was last closed.
    void showOverWholeScreen(const QString &text, int position = -1);
    // The character of the last query shown.
    QString shownCharacter() const;
    // Screen width × screen height in pixels when the window was last shown.
    qint64 screenArea() const { return m_screenArea; }

protected:
    void showEvent(QShowEvent *event) override;
    // The window manager makes the window full screen after it is shown:
    // the chart shown on opening is drawn again at the screen's size.
    void resizeEvent(QResizeEvent *event) override;
    // Esc reaches the window whichever control has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls, each named as the tests find it.
    QWidget *buildControlBar();
    QLabel *buildCharacterLine();
    void queryTypeChosen();
    // "退出全屏（ESC）": stops what runs and leaves.
    void leaveFullScreen();
    // Esc: leaves at once, or once a running animation is done.
    void leaveWhenAnimationEnds();
    void animationEnded();

    QueryType queryType() const override;
    // The tab's look with this window's "显示笔画序号".
    StrokeChartSettings viewLook() const override;
    SweepSpeed sweepSpeed() const override;
    // The line for ch, naming stroke `stroke` (from 0) when the tab's
    // "显示笔画名称" is checked and a stroke is being drawn.
    void showCharacterLine(const QString &ch, int stroke = -1) override;
    void showPractice(bool practising) override;
    void drawChart(const QString &ch) override;
    void prepareAnimationPicture() override;

    AppContext &m_context;
    const StrokeLookSource &m_look;
    qint64 m_screenArea = 0;
    DisplayImage *m_display;
    PracticePanel *m_practicePanel; // "书写练习", in place of the display
    QLabel *m_inputLabel;
    SelectionKeepingEdit *m_inputBox;
    QPushButton *m_queryButton;
    QLabel *m_queryTypeCaption; // the caption of m_queryTypeGroup
    RadioGroup *m_queryTypeGroup;
    QCheckBox *m_strokeNumbersCheck;
    QLabel *m_characterLine;    // the line above the display, in large type
    VoiceButton *m_voiceButton; // the ▶ in the bar
    QPushButton *m_previousButton;
    QPushButton *m_nextButton;
    QPushButton *m_exitButton;
    StrokeViewDispatch *m_views = nullptr;
    StrokeQueryController *m_controller = nullptr;
    // Esc pressed while an animation runs: the window closes when it ends.
    bool m_closeAfterAnimation = false;
};
