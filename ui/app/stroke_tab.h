#pragma once

#include "app/app_context.h"
#include "app/stroke_look_source.h"
#include "app/stroke_view_dispatch.h"
#include "export/stroke_picture.h"
#include "strokes/stroke_chart.h"

#include <QWidget>

class ColourPanel;
class PracticePanel;
class DisplayImage;
class NumberBox;
struct CharacterInfo;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class RadioGroup;
class SelectionKeepingEdit;
class StrokeQueryController;
class VoiceButton;

// Everything the user sets in "学汉字笔顺", as the controls show it: what the
// settings remembered between runs are made of. Default-constructed, the
// controls' first state.
struct StrokeTabSettings {
    QueryType queryType = QueryType::Chart;
    SweepSpeed speed = DefaultSweepSpeed;
    StrokeChartSettings chart;
    PictureType pictureType = DefaultPictureType;
    Resolution resolution = DefaultResolution;
    Leniency leniency = DefaultLeniency; // "要求" of 书写练习
    bool guide = false;                  // its "描红"
};

// "学汉字笔顺": the input box, the settings and the display, and the
// controller that picks a character and hands it to one of the views. Its
// controls are its own; tests find them by their object names.
class StrokeTab : public QWidget, public StrokeLookSource, private StrokeViewWindow {
    Q_OBJECT
public:
    StrokeTab(AppContext &context, QWidget *parent = nullptr);

    // The chart settings as the controls show them now (the number boxes'
    // last good values, whatever is being typed into them).
    StrokeChartSettings readChartSettings() const;
    // The chart settings with "图片类型" and "分辨率dpi", for a picture file.
    PictureRequest readPictureRequest() const;
    SweepSpeed sweepSpeed() const override;
    // All the tab's settings, gathered from the controls, and shown in them.
    StrokeTabSettings settings() const;
    void applySettings(const StrokeTabSettings &settings);
    // Grid, gaps, colours, split mode and outline: the look every view shares.
    StrokeChartSettings lookSettings() const override;
    QueryType chosenQueryType() const override { return queryType(); }
    PracticePanel::Choices practiceChoices() const override;
    // The first character of the selection; a character outside the Basic
    // Multilingual Plane is taken whole, never split into half a pair.
    QString selectedCharacter() const;
    // The character of the last query shown.
    QString shownCharacter() const;

    // The input box takes the keyboard focus (typing goes into it).
    void focusInputBox();
    // The greeting, for a window of windowSize, in place of any view.
    void showGreeting(QSize windowSize);
    // Stops the views, and a query waiting for the pause after an animation;
    // used when the window closes or another window takes over.
    void stopViews();
    // "全屏模式" (F11 anywhere in the main window): asks for the full screen with the tab's text.
    void requestFullScreen();
    // "保存" and "保存动画": the selected character, queried first when it is
    // not the one shown, saved as a picture or an animated GIF.
    void savePicture();
    void saveAnimation();

signals:
    // "全屏模式": the tab's text and where in it the user is (-1: nowhere yet).
    void fullScreenRequested(const QString &text, int position);
    void batchExportRequested();
    void aboutRequested();
    // "恢复默认设置".
    void defaultsRequested();
    // A word of 组词 chosen from the "组词" button's menu, for the copybook's text.
    void wordChosen(const QString &word);

protected:
    // A new size redraws what is shown: the greeting while the input box is
    // empty, otherwise the current query at the new size.
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each named as the tests find it.
    QWidget *buildQueryBar();
    QWidget *buildSettingsPanel(QWidget *queryBar);
    QWidget *buildDisplayPanel();
    QWidget *buildCharacterLine();
    void connectControls();
    void chooseColour(ColourPanel *panel);

    QueryType queryType() const override;
    StrokeChartSettings viewLook() const override { return lookSettings(); }
    void showCharacterLine(const QString &ch, int stroke = -1) override;
    void showWordsMenu(const CharacterInfo *info);
    int characterLineRoom() const;
    void showPractice(bool practising) override;
    void drawChart(const QString &ch) override;
    void prepareAnimationPicture() override;
    // Emptied during the animation: the greeting it kept from being drawn.
    void animationEnded();

    void showChartArea(bool horizontalBar, bool verticalBar);
    // The greeting on a new picture of the display's size.
    void paintGreeting(QSize windowSize);
    void greetOnNextPaint();
    // The box is empty and no animation writes into the picture.
    bool greetingWanted() const;
    // The display at the panel's size and origin, without scroll bars.
    void fitDisplayToPanel();
    // The character to save: the selection's first (the first of the box when
    // nothing is selected), shown on screen first; empty after telling the
    // user why there is none.
    QString characterToSave();

    AppContext &m_context;
    SelectionKeepingEdit *m_inputBox;
    QPushButton *m_queryButton;
    QPushButton *m_previousButton;
    QPushButton *m_nextButton;
    RadioGroup *m_queryTypeGroup;
    RadioGroup *m_speedGroup; // "速度" of the animation
    RadioGroup *m_splitModeGroup;
    ColourPanel *m_characterColourPanel;
    ColourPanel *m_tracingColourPanel;
    QCheckBox *m_radicalCheck;         // "部首着色"
    ColourPanel *m_radicalColourPanel; // the radical's colour
    QCheckBox *m_orderNumbersCheck;    // "笔顺号"
    QComboBox *m_frameKindList;
    QComboBox *m_frameLineStyleList;
    ColourPanel *m_frameColourPanel;
    QComboBox *m_horizontalGapList;
    QComboBox *m_verticalGapList;
    NumberBox *m_characterSizeBox;
    NumberBox *m_cellsPerRowBox;
    QCheckBox *m_outlineCheck;
    QCheckBox *m_strokeNamesCheck; // "显示笔画名称"
    QLabel *m_characterLine;       // the line above the display: pinyin, radical, strokes
    VoiceButton *m_voiceButton;    // the ▶ after it
    QToolButton *m_wordsButton;    // "组词": the shown character's words, each for the copybook
    QPushButton *m_savePictureButton;
    QPushButton *m_saveAnimationButton;
    RadioGroup *m_pictureTypeGroup;
    RadioGroup *m_resolutionGroup;
    QPushButton *m_fullScreenButton;
    QPushButton *m_batchExportButton;
    QPushButton *m_aboutButton;
    QPushButton *m_defaultsButton; // "恢复默认设置"
    QWidget *m_displayPanel;
    QScrollArea *m_displayScroll;
    DisplayImage *m_display;
    PracticePanel *m_practicePanel; // "书写练习", in place of the display
    StrokeViewDispatch *m_views = nullptr;
    StrokeQueryController *m_controller = nullptr;
};
