#pragma once

#include "app/sweep_player.h"
#include "tests/control_lookup.h"
#include "practice/practice_panel.h"
#include "widgets/colour_panel.h"
#include "widgets/display_image.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

// The stroke-order tab's controls, found by their names (Find).
struct StrokeTabControls {
    explicit StrokeTabControls(const QObject &tab);
    SelectionKeepingEdit *inputBox;
    QPushButton *queryButton;
    QPushButton *previousButton;
    QPushButton *nextButton;
    RadioGroup *queryTypeGroup;
    RadioGroup *speedGroup;
    RadioGroup *splitModeGroup;
    ColourPanel *characterColourPanel;
    ColourPanel *tracingColourPanel;
    QCheckBox *radicalCheck;
    ColourPanel *radicalColourPanel;
    QComboBox *frameKindList;
    QComboBox *frameLineStyleList;
    ColourPanel *frameColourPanel;
    QComboBox *horizontalGapList;
    QComboBox *verticalGapList;
    NumberBox *characterSizeBox;
    NumberBox *cellsPerRowBox;
    QCheckBox *outlineCheck;
    QCheckBox *strokeNamesCheck;
    QLabel *characterLine;
    QToolButton *wordsButton;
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
    PracticePanel *practicePanel;
    QTimer *strokeStepTimer;
    QTimer *pauseAfterAnimation; // the query that follows an animation waits for it
    SweepPlayer *animation;
};

// The full-screen window's controls, found by their names.
struct FullScreenControls {
    explicit FullScreenControls(const QObject &window);
    DisplayImage *display;
    PracticePanel *practicePanel;
    QWidget *controlBar;
    SelectionKeepingEdit *inputBox;
    QPushButton *queryButton;
    RadioGroup *queryTypeGroup;
    QCheckBox *strokeNumbersCheck;
    QLabel *characterLine;
    QPushButton *previousButton;
    QPushButton *nextButton;
    QPushButton *exitButton;
    QTimer *strokeStepTimer;
    QTimer *pauseAfterAnimation;
    SweepPlayer *animation;
};

// An animation (a window's "animation", a practice hint's "hintSweep") run to
// its end at once, tick after tick, instead of at the pace of its timer.
inline void FinishSweep(SweepPlayer *player)
{
    while (player->running())
        player->tick();
}
