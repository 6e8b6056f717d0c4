#include "app/stroke_tab.h"

#include "app/greeting.h"
#include "app/stroke_query_controller.h"
#include "characterinfo/character_info.h"
#include "output/save_command.h"
#include "pinyin/voice_button.h"
#include "practice/practice_panel.h"
#include "strokes/stroke_step.h"
#include "widgets/character_line_label.h"
#include "widgets/colour_panel.h"
#include "widgets/control_building.h"
#include "widgets/display_image.h"
#include "widgets/flow_layout.h"
#include "widgets/message_box.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"
#include "widgets/text_length_limit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMenu>
#include <QToolButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

StrokeTab::StrokeTab(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildSettingsPanel(buildQueryBar()));
    page->addWidget(buildCharacterLine());
    page->addWidget(buildDisplayPanel(), 1);
    connectControls();
}

QWidget *StrokeTab::buildQueryBar()
{
    m_inputBox = new SelectionKeepingEdit;
    LimitTextLength(m_inputBox);
    m_inputBox->setMinimumWidth(160);
    m_queryButton = new QPushButton(tr("查笔顺"));
    m_queryButton->setToolTip(tr("查询汉字笔顺，输入完汉字后可按回车查询"));
    m_previousButton = new QPushButton(tr("上一个"));
    m_nextButton = new QPushButton(tr("下一个"));
    ShowAccessKey(m_queryButton, u'Q');
    ShowAccessKey(m_previousButton, u'B');
    ShowAccessKey(m_nextButton, u'N');

    auto *queryBar = new QWidget;
    auto *queryLayout = new QHBoxLayout(queryBar);
    queryLayout->setContentsMargins(0, 0, 0, 0);
    queryLayout->addWidget(Labelled(tr("请输入汉字："), m_inputBox));
    queryLayout->addWidget(m_queryButton);
    queryLayout->addWidget(m_previousButton);
    queryLayout->addWidget(m_nextButton);
    NameObjects({{m_inputBox, "inputBox"},
                 {m_queryButton, "queryButton"},
                 {m_previousButton, "previousButton"},
                 {m_nextButton, "nextButton"}});
    return queryBar;
}

QWidget *StrokeTab::buildSettingsPanel(QWidget *queryBar)
{
    m_queryTypeGroup = RadioGroup::ofChoices(tr("查询类型"), QueryTypes, QueryType::Chart);
    const StrokeChartSettings defaults;
    m_speedGroup = RadioGroup::ofChoices(tr("速度"), SweepSpeeds, DefaultSweepSpeed);
    m_speedGroup->setToolTip(tr("动画演示的书写速度"));
    m_splitModeGroup = RadioGroup::ofChoices(tr("拆分方式"), SplitModes, defaults.splitMode);
    m_characterColourPanel = new ColourPanel(defaults.mainColour, tr("汉字的主颜色"));
    m_tracingColourPanel = new ColourPanel(defaults.tracingColour, tr("描红时汉字的底色或汉字的轮廓颜色"));
    m_radicalCheck = new QCheckBox(tr("部首着色"));
    m_radicalCheck->setChecked(defaults.radicalColoured);
    m_radicalCheck->setToolTip(tr("部首的笔画用另一种颜色书写"));
    m_radicalColourPanel = new ColourPanel(defaults.radicalColour, tr("部首的颜色"));
    m_frameKindList = ChoiceList(FrameKinds, defaults.frameKind);
    m_frameLineStyleList = ChoiceList(FrameLineStyles, defaults.frameLineStyle);
    m_frameColourPanel = new ColourPanel(defaults.frameColour, QString());
    // The gap lists count pixels from 0, so an item's place is its number of pixels.
    m_horizontalGapList = FixedList(NumberItems(0, MaxCellGap), defaults.horizontalGap);
    m_verticalGapList = FixedList(NumberItems(0, MaxCellGap), defaults.verticalGap);
    m_characterSizeBox = new NumberBox(tr("字号"), SmallestCharacterSize(m_context.scale), MaxCharacterSize,
                                       {"14", "16", "22", "26", "36", "50", "72", "96", "120", "150", "300", "500"},
                                       defaults.characterSize);
    m_cellsPerRowBox = new NumberBox(tr("每行个数"), 1, MaxCellsPerRow, NumberItems(1, 10) << QStringLiteral("50"),
                                     defaults.cellsPerRow);
    m_outlineCheck = new QCheckBox(tr("显示汉字轮廓"));
    m_outlineCheck->setChecked(defaults.outline);
    m_savePictureButton = new QPushButton(tr("保存"));
    m_savePictureButton->setToolTip(tr("把笔顺保存为图片（Ctrl+S）"));
    m_savePictureButton->setShortcut(QKeySequence::Save);
    m_saveAnimationButton = new QPushButton(tr("保存动画"));
    m_saveAnimationButton->setToolTip(tr("把笔顺动画保存为GIF动图（“逐笔显示”时保存逐笔动画），可放进课件或发到群里"));
    m_pictureTypeGroup = RadioGroup::ofChoices(tr("图片类型"), PictureTypes, DefaultPictureType);
    m_resolutionGroup = RadioGroup::ofChoices(tr("分辨率dpi"), Resolutions, DefaultResolution);
    m_fullScreenButton = new QPushButton(tr("全屏模式"));
    m_fullScreenButton->setToolTip(tr("一般用于有投影仪的多媒体教学（F11）"));
    m_batchExportButton = new QPushButton(tr("批量导出"));
    m_batchExportButton->setToolTip(tr("一次把许多汉字的笔顺图保存到文件夹，用来做课件、讲义和练习纸"));
    m_aboutButton = new QPushButton(tr("关于"));
    m_aboutButton->setToolTip(tr("使用帮助和软件信息（F1）"));
    m_defaultsButton = new QPushButton(tr("恢复默认设置"));
    m_defaultsButton->setToolTip(tr("把各项设置恢复为软件最初的样子（设置在退出时会记住，下次启动照旧）"));
    ShowAccessKey(m_savePictureButton, u'S');
    ShowAccessKey(m_saveAnimationButton, u'G');
    // 全屏模式, 批量导出, 关于 and 恢复默认设置 show no access key for now: the
    // wider captions would push the commands into a row of their own on a
    // 1024-pixel screen (全屏模式 has F11 and 关于 F1 meanwhile).

    auto *commandBox = new QWidget;
    auto *commandLayout = new QGridLayout(commandBox);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    commandLayout->setSpacing(4);
    commandLayout->addWidget(m_fullScreenButton, 0, 0);
    commandLayout->addWidget(m_batchExportButton, 0, 1);
    commandLayout->addWidget(m_aboutButton, 1, 0);
    // 部首着色 over its swatch beside the commands, where the last row has
    // room: the panel keeps its rows on a 1024-pixel screen.
    m_radicalColourPanel->setAccessibleName(tr("部首颜色"));
    commandLayout->addWidget(m_radicalCheck, 0, 2);
    commandLayout->addWidget(m_radicalColourPanel, 1, 2, Qt::AlignLeft);
    commandLayout->addWidget(m_defaultsButton, 1, 1);

    // The groups wrap into as many rows as the window's width needs: the
    // whole panel fits a 1024-pixel screen.
    auto *settingsPanel = new QWidget;
    auto *settings = new FlowLayout(settingsPanel, 6);
    settings->setContentsMargins(8, 6, 8, 2); // the line above the display follows closely
    settings->addWidget(queryBar);
    settings->addWidget(m_queryTypeGroup);
    settings->addWidget(m_speedGroup);
    settings->addWidget(m_splitModeGroup);
    settings->addWidget(ControlGroup(
        tr("颜色"), {Labelled(tr("字颜色"), m_characterColourPanel), Labelled(tr("描红色"), m_tracingColourPanel)}));
    settings->addWidget(ControlGroup(tr("装饰边框"), {m_frameKindList, m_frameLineStyleList,
                                                      Labelled(tr("框颜色"), m_frameColourPanel), m_outlineCheck}));
    settings->addWidget(ControlGroup(
        tr("排列"), {Labelled(tr("字号"), m_characterSizeBox), Labelled(tr("每行个数"), m_cellsPerRowBox)}));
    settings->addWidget(ControlGroup(
        tr("间距"), {Labelled(tr("字横间距"), m_horizontalGapList), Labelled(tr("字竖间距"), m_verticalGapList)}));
    settings->addWidget(ControlGroup(
        tr("保存为图片"), {m_pictureTypeGroup, m_resolutionGroup, m_savePictureButton, m_saveAnimationButton}));
    settings->addWidget(commandBox);
    NameObjects({{m_queryTypeGroup, "queryTypeGroup"},
                 {m_speedGroup, "speedGroup"},
                 {m_splitModeGroup, "splitModeGroup"},
                 {m_characterColourPanel, "characterColourPanel"},
                 {m_tracingColourPanel, "tracingColourPanel"},
                 {m_radicalCheck, "radicalCheck"},
                 {m_radicalColourPanel, "radicalColourPanel"},
                 {m_frameKindList, "frameKindList"},
                 {m_frameLineStyleList, "frameLineStyleList"},
                 {m_frameColourPanel, "frameColourPanel"},
                 {m_horizontalGapList, "horizontalGapList"},
                 {m_verticalGapList, "verticalGapList"},
                 {m_characterSizeBox, "characterSizeBox"},
                 {m_cellsPerRowBox, "cellsPerRowBox"},
                 {m_outlineCheck, "outlineCheck"},
                 {m_savePictureButton, "savePictureButton"},
                 {m_saveAnimationButton, "saveAnimationButton"},
                 {m_pictureTypeGroup, "pictureTypeGroup"},
                 {m_resolutionGroup, "resolutionGroup"},
                 {m_fullScreenButton, "fullScreenButton"},
                 {m_batchExportButton, "batchExportButton"},
                 {m_aboutButton, "aboutButton"},
                 {m_defaultsButton, "defaultsButton"}});
    return settingsPanel;
}

QWidget *StrokeTab::buildDisplayPanel()
{
    m_display = new DisplayImage;
    m_display->setFocusPolicy(Qt::ClickFocus); // for the stepping keys
    m_displayScroll = new QScrollArea;
    m_displayScroll->setFrameShape(QFrame::NoFrame);
    m_displayScroll->setWidgetResizable(false);
    m_displayScroll->setWidget(m_display);
    m_displayScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_displayPanel = new QWidget;
    m_displayPanel->installEventFilter(this);
    m_displayPanel->setAutoFillBackground(true);
    QPalette white = m_displayPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_displayPanel->setPalette(white);
    m_displayScroll->setPalette(white);
    auto *displayLayout = new QVBoxLayout(m_displayPanel);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(m_displayScroll);
    m_practicePanel = new PracticePanel(m_context);
    m_practicePanel->hide();
    displayLayout->addWidget(m_practicePanel);
    NameObjects({{m_display, "display"},
                 {m_displayScroll, "displayScroll"},
                 {m_displayPanel, "displayPanel"},
                 {m_practicePanel, "practicePanel"}});
    return m_displayPanel;
}

// The line above the display, with the names' check box at its end: always
// there, empty without a character, so the display keeps its size.
QWidget *StrokeTab::buildCharacterLine()
{
    m_strokeNamesCheck = new QCheckBox(tr("显示笔画名称"));
    m_strokeNamesCheck->setChecked(StrokeChartSettings{}.strokeNames);
    m_strokeNamesCheck->setToolTip(tr("查询笔顺时在每格下写出笔画序号和名称，逐笔显示和动画演示时说出正在写的笔画"));
    m_characterLine = new QLabel;
    QFont lineFont = m_characterLine->font();
    lineFont.setPointSizeF(lineFont.pointSizeF() * 1.15);
    m_characterLine->setFont(lineFont);
    auto *characterLinePanel = new QWidget;
    characterLinePanel->setAutoFillBackground(true);
    QPalette white = characterLinePanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    characterLinePanel->setPalette(white);
    auto *line = new QHBoxLayout(characterLinePanel);
    line->setContentsMargins(12, 0, 12, 0);
    m_wordsButton = new QToolButton;
    m_wordsButton->setText(tr("组词"));
    m_wordsButton->setToolTip(tr("点一个词，把它加到“汉字字帖”的文字后面（词语练习、听写）"));
    m_wordsButton->setPopupMode(QToolButton::InstantPopup);
    m_wordsButton->setMenu(new QMenu(m_wordsButton));
    m_wordsButton->setEnabled(false);
    line->addWidget(m_characterLine);
    m_voiceButton = new VoiceButton(SharedVoicePlayer());
    line->addWidget(m_voiceButton);
    line->addStretch(1);
    line->addWidget(m_wordsButton);
    // 笔顺号 beside 显示笔画名称: the settings panel above has no room left
    // on a 1024-pixel screen.
    m_orderNumbersCheck = new QCheckBox(tr("笔顺号"));
    m_orderNumbersCheck->setChecked(StrokeChartSettings{}.orderNumbers);
    m_orderNumbersCheck->setToolTip(tr("写完的字上，每一笔的起笔处标出它的笔顺号"));
    line->addWidget(m_orderNumbersCheck);
    line->addWidget(m_strokeNamesCheck);
    characterLinePanel->setFixedHeight(
        std::max(m_characterLine->sizeHint().height(), m_strokeNamesCheck->sizeHint().height()));
    NameObjects({{m_strokeNamesCheck, "strokeNamesCheck"},
                 {m_orderNumbersCheck, "orderNumbersCheck"},
                 {m_characterLine, "characterLine"},
                 {m_wordsButton, "wordsButton"}});
    return characterLinePanel;
}

void StrokeTab::connectControls()
{
    m_views = new StrokeViewDispatch(m_context, *this, m_display, m_practicePanel, TabStepMargin, this);
    connect(m_views, &StrokeViewDispatch::animationEnded, this, &StrokeTab::animationEnded);
    m_controller = new StrokeQueryController(
        m_context, QueryControls{this, m_inputBox, m_queryButton, m_previousButton, m_nextButton, {m_displayPanel}},
        *m_views, this);
    const auto query = [this] { m_controller->query(); };
    for (RadioGroup *group : {m_queryTypeGroup, m_speedGroup, m_splitModeGroup})
        connect(group, &RadioGroup::clicked, this, query);
    for (QComboBox *box : {m_frameKindList, m_frameLineStyleList, m_horizontalGapList, m_verticalGapList})
        connect(box, &QComboBox::currentIndexChanged, this, query);
    for (NumberBox *box : {m_characterSizeBox, m_cellsPerRowBox})
        connect(box, &NumberBox::valueChanged, this, query);
    for (QCheckBox *box : {m_outlineCheck, m_strokeNamesCheck, m_radicalCheck, m_orderNumbersCheck})
        connect(box, &QCheckBox::clicked, this, query);
    for (ColourPanel *panel : {m_characterColourPanel, m_tracingColourPanel, m_frameColourPanel, m_radicalColourPanel})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(m_fullScreenButton, &QPushButton::clicked, this, &StrokeTab::requestFullScreen);
    connect(m_batchExportButton, &QPushButton::clicked, this, &StrokeTab::batchExportRequested);
    connect(m_aboutButton, &QPushButton::clicked, this, &StrokeTab::aboutRequested);
    connect(m_defaultsButton, &QPushButton::clicked, this, &StrokeTab::defaultsRequested);
    connect(m_savePictureButton, &QPushButton::clicked, this, &StrokeTab::savePicture);
    connect(m_saveAnimationButton, &QPushButton::clicked, this, &StrokeTab::saveAnimation);
}

StrokeChartSettings StrokeTab::readChartSettings() const
{
    StrokeChartSettings s = lookSettings();
    s.characterSize = m_characterSizeBox->value();
    s.cellsPerRow = m_cellsPerRowBox->value();
    return s;
}

PictureRequest StrokeTab::readPictureRequest() const
{
    return PictureRequest{readChartSettings(), m_pictureTypeGroup->chosen(PictureTypes),
                          m_resolutionGroup->chosen(Resolutions), m_context.scale};
}

PracticePanel::Choices StrokeTab::practiceChoices() const
{
    return m_practicePanel->choices();
}

StrokeTabSettings StrokeTab::settings() const
{
    const PracticePanel::Choices practice = m_practicePanel->choices();
    return {queryType(),
            sweepSpeed(),
            readChartSettings(),
            m_pictureTypeGroup->chosen(PictureTypes),
            m_resolutionGroup->chosen(Resolutions),
            practice.leniency,
            practice.guide};
}

void StrokeTab::applySettings(const StrokeTabSettings &settings)
{
    const StrokeChartSettings &chart = settings.chart;
    m_queryTypeGroup->setIndex(ChoiceIndex(QueryTypes, settings.queryType));
    m_speedGroup->setIndex(ChoiceIndex(SweepSpeeds, settings.speed));
    m_splitModeGroup->setIndex(ChoiceIndex(SplitModes, chart.splitMode));
    m_characterColourPanel->setColour(chart.mainColour);
    m_tracingColourPanel->setColour(chart.tracingColour);
    m_frameColourPanel->setColour(chart.frameColour);
    m_frameKindList->setCurrentIndex(ChoiceIndex(FrameKinds, chart.frameKind));
    m_frameLineStyleList->setCurrentIndex(ChoiceIndex(FrameLineStyles, chart.frameLineStyle));
    m_horizontalGapList->setCurrentIndex(chart.horizontalGap);
    m_verticalGapList->setCurrentIndex(chart.verticalGap);
    // A size the screen cannot draw keeps the box's present one.
    if (chart.characterSize >= m_characterSizeBox->minimum() && chart.characterSize <= m_characterSizeBox->maximum())
        m_characterSizeBox->setValue(chart.characterSize);
    m_cellsPerRowBox->setValue(chart.cellsPerRow);
    m_outlineCheck->setChecked(chart.outline);
    m_radicalCheck->setChecked(chart.radicalColoured);
    m_radicalColourPanel->setColour(chart.radicalColour);
    m_orderNumbersCheck->setChecked(chart.orderNumbers);
    m_strokeNamesCheck->setChecked(chart.strokeNames);
    m_pictureTypeGroup->setIndex(ChoiceIndex(PictureTypes, settings.pictureType));
    m_resolutionGroup->setIndex(ChoiceIndex(Resolutions, settings.resolution));
    PracticePanel::Choices practice = m_practicePanel->choices();
    practice.leniency = settings.leniency;
    practice.guide = settings.guide;
    m_practicePanel->takeChoices(practice);
    m_controller->query();
}

SweepSpeed StrokeTab::sweepSpeed() const
{
    return m_speedGroup->chosen(SweepSpeeds);
}

QString StrokeTab::selectedCharacter() const
{
    return m_controller->selectedCharacter();
}

QString StrokeTab::shownCharacter() const
{
    return m_controller->shownCharacter();
}

QueryType StrokeTab::queryType() const
{
    return m_queryTypeGroup->chosen(QueryTypes);
}

void StrokeTab::showPractice(bool practising)
{
    m_displayScroll->setVisible(!practising);
    m_practicePanel->setVisible(practising);
}

void StrokeTab::showCharacterLine(const QString &ch, int stroke)
{
    ShowCharacterLineWithWords(m_characterLine,
                               CharacterLine(ch, stroke, m_strokeNamesCheck->isChecked(),
                                             CharacterInText{m_inputBox->text(), m_inputBox->keptStart()}),
                               ch, characterLineRoom());
    m_voiceButton->setCharacter(ch.isEmpty() ? QString() : m_inputBox->text(), m_inputBox->keptStart());
    m_practicePanel->setVoiceText(ch.isEmpty() ? QString() : m_inputBox->text(), m_inputBox->keptStart());
    showWordsMenu(CharacterInfoTable::embedded().find(ch));
}

// The width the line's text may take: the panel's, less the buttons and the
// check box beside it.
int StrokeTab::characterLineRoom() const
{
    const QWidget *panel = m_characterLine->parentWidget();
    const QLayout *line = panel->layout();
    const QMargins margins = line->contentsMargins();
    int others = 0;
    for (const QWidget *control :
         {static_cast<const QWidget *>(m_voiceButton), static_cast<const QWidget *>(m_wordsButton),
          static_cast<const QWidget *>(m_strokeNamesCheck)})
        others += control->sizeHint().width() + line->spacing();
    const QMargins label = m_characterLine->contentsMargins();
    return panel->width() - margins.left() - margins.right() - others - label.left() - label.right();
}

// One entry per word, "学校 xué xiào"; choosing one hands the word on.
void StrokeTab::showWordsMenu(const CharacterInfo *info)
{
    QMenu *menu = m_wordsButton->menu();
    menu->clear();
    const QList<LessonWord> words = info ? CharacterInfoTable::embedded().lessonWords(*info) : QList<LessonWord>();
    for (const LessonWord &word : words) {
        const QString chosen = word.word;
        connect(menu->addAction(word.word + QLatin1Char(' ') + word.pinyin), &QAction::triggered, this,
                [this, chosen] { emit wordChosen(chosen); });
    }
    m_wordsButton->setEnabled(!words.isEmpty());
}

void StrokeTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    m_controller->query();
}

void StrokeTab::focusInputBox()
{
    m_inputBox->setFocus();
}

void StrokeTab::requestFullScreen()
{
    stopViews();
    emit fullScreenRequested(m_inputBox->text(), m_controller->currentPosition());
}

void StrokeTab::stopViews()
{
    m_controller->stop();
}

void StrokeTab::showChartArea(bool horizontalBar, bool verticalBar)
{
    m_displayScroll->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_displayScroll->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void StrokeTab::drawChart(const QString &ch)
{
    const StrokeChartSettings settings = readChartSettings();
    const ChartMetrics metrics = ChartMetricsFor(settings, m_context.scale);
    const QSize visible = m_displayPanel->size();
    m_displayScroll->setWidgetResizable(false);
    showChartArea(false, false);
    m_display->move(0, 0);
    m_display->resizePicture(visible);

    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(m_context.fonts, ch, metrics.fsize, offsetX, offsetY);
    if (n < 1) {
        ShowMessage(this, NoStrokeDataMessage());
        return;
    }
    const ScreenChartLayout layout = LayoutScreenChart(metrics, n, visible, m_context.scale);
    if (!m_display->resizePicture(layout.imageSize)) {
        m_display->resizePicture(visible);
        ShowMessage(this, tr("笔顺图太大（%1×%2像素），内存不足，请减小“字号”或调整“每行个数”。")
                              .arg(layout.imageSize.width())
                              .arg(layout.imageSize.height()));
        return;
    }
    showChartArea(layout.horizontalBar, layout.verticalBar);
    // A new chart is seen from its top left corner.
    m_displayScroll->horizontalScrollBar()->setValue(0);
    m_displayScroll->verticalScrollBar()->setValue(0);

    QPainter painter(&m_display->picture());
    painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
    DrawChartCells(painter, m_context.fonts, ch, metrics, layout.left, metrics.margin, settings);
    m_display->update();
}

StrokeChartSettings StrokeTab::lookSettings() const
{
    StrokeChartSettings s;
    s.frameKind = ChosenValue(FrameKinds, m_frameKindList);
    s.frameLineStyle = ChosenValue(FrameLineStyles, m_frameLineStyleList);
    s.splitMode = m_splitModeGroup->chosen(SplitModes);
    s.outline = m_outlineCheck->isChecked();
    s.strokeNames = m_strokeNamesCheck->isChecked();
    s.mainColour = m_characterColourPanel->colour();
    s.tracingColour = m_tracingColourPanel->colour();
    s.frameColour = m_frameColourPanel->colour();
    s.radicalColoured = m_radicalCheck->isChecked();
    s.radicalColour = m_radicalColourPanel->colour();
    s.orderNumbers = m_orderNumbersCheck->isChecked();
    s.horizontalGap = m_horizontalGapList->currentIndex();
    s.verticalGap = m_verticalGapList->currentIndex();
    return s;
}

QString StrokeTab::characterToSave()
{
    if (m_inputBox->text().isEmpty()) {
        ShowMessage(this, tr("请先输入汉字！"));
        return {};
    }
    if (!m_inputBox->hasKeptSelection()) {
        m_inputBox->setFocus();
        m_inputBox->select(0, 1);
    }
    const QString ch = selectedCharacter();
    if (ch != shownCharacter())
        m_controller->query();
    if (!m_context.data.tables.isSupported(ch)) {
        ShowMessage(this, tr("该汉字不在标准字库中！"));
        return {};
    }
    return ch;
}

void StrokeTab::savePicture()
{
    const QString ch = characterToSave();
    if (!ch.isEmpty())
        SaveChartPicture(*this, m_context, ch, readPictureRequest());
}

void StrokeTab::saveAnimation()
{
    const QString ch = characterToSave();
    if (!ch.isEmpty())
        SaveAnimation(*this, m_context, ch,
                      AnimationSaveRequest{lookSettings(), sweepSpeed(), queryType() == QueryType::StrokeByStroke,
                                           m_displayScroll->viewport()->size()});
}

void StrokeTab::prepareAnimationPicture()
{
    showChartArea(false, false);
    m_display->move(0, 0);
    m_display->resizePicture(m_displayScroll->viewport()->size());
}

void StrokeTab::animationEnded()
{
    if (m_inputBox->text().isEmpty())
        showGreeting(window()->size());
}

void StrokeTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_inputBox->text().isEmpty()) {
        m_controller->query(); // during an animation this stops it, and the query follows the pause
        return;
    }
    // The box was emptied while an animation is still writing into the
    // picture: it ends before the greeting takes the picture.
    if (m_views->animating())
        m_views->stop();
    greetOnNextPaint();
}

bool StrokeTab::eventFilter(QObject *watched, QEvent *event)
{
    // The display's panel also changes size without the tab, when the
    // controls above it settle or wrap anew.
    if (watched == m_displayPanel && event->type() == QEvent::Resize && greetingWanted())
        greetOnNextPaint();
    return QWidget::eventFilter(watched, event);
}

bool StrokeTab::greetingWanted() const
{
    return m_inputBox->text().isEmpty() && !m_views->animating();
}

void StrokeTab::greetOnNextPaint()
{
    // The stroke-by-stroke view would go on writing over the greeting.
    m_views->stopStrokeSteps();
    // Showing or maximising the window resizes the tab several times in one
    // pass: the greeting is drawn once, by the paint that shows the display
    // at the size it ends with. The display takes each size at once, since
    // the stroke-by-stroke view measures it.
    fitDisplayToPanel();
    m_display->prepareBeforeNextPaint([this] {
        if (greetingWanted())
            paintGreeting(window()->size());
    });
}

void StrokeTab::showGreeting(QSize windowSize)
{
    m_characterLine->clear();
    fitDisplayToPanel();
    paintGreeting(windowSize);
}

void StrokeTab::fitDisplayToPanel()
{
    showPractice(false);
    showChartArea(false, false);
    m_display->move(0, 0);
    m_display->resize(m_displayPanel->size());
}

void StrokeTab::paintGreeting(QSize windowSize)
{
    m_display->resizePicture(m_display->size());
    QPainter painter(&m_display->picture());
    DrawGreetingOn(painter, m_context.fonts, windowSize, m_context.scale);
}
