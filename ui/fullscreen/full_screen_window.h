#pragma once

#include "app/app_context.h"
#include "app/display_sweep_host.h"
#include "app/stroke_look_source.h"
#include "app/stroke_query_controller.h"

#include <QDialog>

class VoiceButton;

class DisplayImage;
class PracticePanel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class RadioGroup;
class SelectionKeepingEdit;

// "全屏模式": the stroke views on the whole screen for a projector, white and
// without a frame, with a bar of its own controls at the bottom. The look
// (grid, gaps, split mode, outline, colours, speed) is read from the
// stroke-order tab at every drawing; the query state is the main window's.
class FullScreenWindow : public QDialog, private StrokeViews {
    Q_OBJECT
public:
    FullScreenWindow(AppContext &context, const StrokeLookSource &look, QWidget *parent = nullptr);

    // Screen width × screen height in pixels when the window was last shown.
    qint64 ScreenArea = 0;

    DisplayImage *display;
    PracticePanel *practicePanel;  // "书写练习", in place of the display
    QWidget *controlBar;
    QLabel *inputLabel;
    SelectionKeepingEdit *inputBox;
    QPushButton *queryButton;
    QLabel *queryTypeCaption;  // the caption of queryTypeGroup
    RadioGroup *queryTypeGroup;
    QCheckBox *strokeNumbersCheck;
    QLabel *characterLine; // the line above the display, in large type
    VoiceButton *voiceButton; // the ▶ at its end
    QPushButton *previousButton;
    QPushButton *nextButton;
    QPushButton *exitButton;
    QTimer *strokeStepTimer;
    QTimer *retryTimer;

    void FullScreenChart(const QString &ch);
    void FullScreenAnimation(const QString &ch, const QString &digits);
    void FullScreenStrokeStep(const QString &ch, int k);

protected:
    void showEvent(QShowEvent *event) override;
    // Esc reaches the window whichever control has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The line for ch, naming stroke `stroke` (from 0) when the tab's
    // "显示笔画名称" is checked and a stroke is being drawn.
    void showCharacterLine(const QString &ch, int stroke = -1);
    void buildControls();
    void queryTypeChosen();
    void leaveFullScreen();
    void FormKeyPress();
    StrokeChartSettings lookSettings() const;

    int queryType() const override;
    void showChart(const QString &ch) override;
    void animate(const QString &ch, const QString &digits) override;
    void startStrokeSteps(const QString &ch) override;
    void strokeStep(const QString &ch, int k) override;
    void practise(const QString &ch) override;
    void showPractice(bool practising);

    AppContext &m_context;
    const StrokeLookSource &m_look;
    StrokeQueryController *m_controller = nullptr;
    SystemSweepClock m_sweepClock;
    // Esc pressed while an animation runs: the window closes when it returns.
    bool m_closeAfterAnimation = false;
};
