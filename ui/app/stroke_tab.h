#pragma once

#include "app/app_context.h"
#include "app/display_sweep_host.h"
#include "app/stroke_look_source.h"
#include "app/stroke_query_controller.h"
#include "export/stroke_picture.h"
#include "strokes/stroke_chart.h"
#include "widgets/number_box.h"
#include "widgets/selection_keeping_edit.h"

#include <QWidget>

class ColourPanel;
class PracticePanel;
class DisplayImage;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class RadioGroup;

// "学汉字笔顺": the input box, the settings and the display, and the
// controller that picks a character and hands it to one of the three views.
class StrokeTab : public QWidget, public StrokeLookSource, private StrokeViews {
    Q_OBJECT
public:
    StrokeTab(AppContext &context, QWidget *parent = nullptr);

    // The chart settings as the controls show them now (the number boxes'
    // last good values, whatever is being typed into them).
    StrokeChartSettings readChartSettings() const;
    // The chart settings with "图片类型" and "分辨率dpi", for a picture file.
    PictureRequest readPictureRequest() const;
    SweepSpeed sweepSpeed() const override;
    // Grid, gaps, colours, split mode and outline: the look every view shares.
    StrokeChartSettings lookSettings() const override;
    // The first character of the selection; a character outside the Basic
    // Multilingual Plane is taken whole, never split into half a pair.
    QString selectedCharacter() const;

    void DrawGreeting(QSize windowSize);
    void DrawStrokeChart(const QString &ch);
    void AnimateStrokes(const QString &ch, const QString &digits);
    void DrawStrokeStep(const QString &ch, int k);
    // Stops the stroke-by-stroke timer and any running animation; used when
    // the window closes or another view takes over.
    void stopViews();
    // "保存" and "保存动画": the selected character, queried first when it is
    // not the one shown, saved as a picture or an animated GIF.
    void savePicture();
    void saveAnimation();

    // The controls, named as the rest of the program and the tests know them.
    SelectionKeepingEdit *inputBox;
    QPushButton *queryButton;
    QPushButton *previousButton;
    QPushButton *nextButton;
    RadioGroup *queryTypeGroup;
    RadioGroup *speedGroup; // "速度" of the animation
    RadioGroup *splitModeGroup;
    ColourPanel *characterColourPanel;
    ColourPanel *tracingColourPanel;
    QComboBox *frameKindList;
    QComboBox *frameLineStyleList;
    ColourPanel *frameColourPanel;
    QComboBox *horizontalGapList;
    QComboBox *verticalGapList;
    NumberBox *characterSizeBox;
    NumberBox *cellsPerRowBox;
    QCheckBox *outlineCheck;
    QCheckBox *strokeNamesCheck;     // "显示笔画名称"
    QLabel *characterLine;    // the line above the display: pinyin, radical, strokes
    QPushButton *savePictureButton;
    QPushButton *saveAnimationButton;
    RadioGroup *pictureTypeGroup;
    RadioGroup *resolutionGroup;
    QPushButton *fullScreenButton;
    QPushButton *batchExportButton;
    QPushButton *aboutButton;
    QWidget *displayPanel;
    QScrollArea *displayScroll;
    DisplayImage *display;
    PracticePanel *practicePanel;  // "书写练习", in place of the display
    QTimer *strokeStepTimer;
    QTimer *retryTimer;

signals:
    void fullScreenRequested();
    void batchExportRequested();
    void aboutRequested();

protected:
    // A new size redraws what is shown: the greeting while the input box is
    // empty, otherwise the current query at the new size.
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void chooseColour(ColourPanel *panel);
    int queryType() const override;
    void showChart(const QString &ch) override;
    void animate(const QString &ch, const QString &digits) override;
    void startStrokeSteps(const QString &ch) override;
    void strokeStep(const QString &ch, int k) override;
    void practise(const QString &ch) override;
    // The display, or the practice in its place.
    void showPractice(bool practising);
    void showChartArea(bool horizontalBar, bool verticalBar);
    // The line above the display for ch, naming stroke `stroke` (from 0)
    // when the names are shown and a stroke is being drawn.
    void showCharacterLine(const QString &ch, int stroke = -1);
    // The greeting on a new picture of the display's size.
    void paintGreeting(QSize windowSize);
    void greetOnNextPaint();
    // The box is empty and no animation still writes into the picture.
    bool greetingWanted() const;
    // The display at the panel's size and origin, without scroll bars.
    void fitDisplayToPanel();
    // The character to save: the selection's first (the first of the box when
    // nothing is selected), shown on screen first; empty after telling the
    // user why there is none.
    QString characterToSave();

    AppContext &m_context;
    StrokeQueryController *m_controller = nullptr;
    SystemSweepClock m_sweepClock;
};
