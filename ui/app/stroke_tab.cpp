#include "app/stroke_tab.h"

#include "app/display_sweep_host.h"
#include "app/display_views.h"
#include "app/greeting.h"
#include "app/stroke_query_controller.h"
#include "characterinfo/character_info.h"
#include "output/save_command.h"
#include "practice/practice_panel.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_step.h"
#include "widgets/colour_panel.h"
#include "widgets/control_building.h"
#include "widgets/display_image.h"
#include "widgets/flow_layout.h"
#include "widgets/message_box.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"
#include "widgets/text_length_limit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int MaxCharacterSize = 1000;
constexpr int MaxCellsPerRow = 1000;

} // namespace

StrokeTab::StrokeTab(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    buildControls();
    connectControls();
}

void StrokeTab::buildControls()
{
    inputBox = new SelectionKeepingEdit;
    LimitTextLength(inputBox);
    inputBox->setMinimumWidth(160);
    queryButton = new QPushButton(QStringLiteral("查笔顺"));
    queryButton->setToolTip(QStringLiteral("查询汉字笔顺，输入完汉字后可按回车查询"));
    previousButton = new QPushButton(QStringLiteral("上一个"));
    nextButton = new QPushButton(QStringLiteral("下一个"));
    queryTypeGroup = new RadioGroup(QStringLiteral("查询类型"), {QStringLiteral("查询笔顺"), QStringLiteral("动画演示"), QStringLiteral("逐笔显示"),
                                                                  QStringLiteral("书写练习")}, 0);
    speedGroup = new RadioGroup(QStringLiteral("速度"), {QStringLiteral("慢"), QStringLiteral("中"), QStringLiteral("快")},
                             int(SweepSpeed::Normal));
    speedGroup->setToolTip(QStringLiteral("动画演示的书写速度"));
    splitModeGroup = new RadioGroup(QStringLiteral("拆分方式"), {QStringLiteral("跟随式"), QStringLiteral("笔画式"), QStringLiteral("描红")}, StrokeSplit);
    characterColourPanel = new ColourPanel(0x000000, QStringLiteral("汉字的主颜色"));
    tracingColourPanel = new ColourPanel(0xC0C0C0, QStringLiteral("描红时汉字的底色或汉字的轮廓颜色"));
    frameKindList = FixedList(FrameKindItems(), FieldGrid);
    frameLineStyleList = FixedList(FrameLineStyleItems(), SolidOuterDashedInner);
    frameColourPanel = new ColourPanel(0x008080, QString());
    horizontalGapList = FixedList(NumberItems(0, 10), 10);
    verticalGapList = FixedList(NumberItems(0, 10), 10);
    characterSizeBox = new NumberBox(QStringLiteral("字号"), SmallestCharacterSize(m_context.scale), MaxCharacterSize,
                         {"14", "16", "22", "26", "36", "50", "72", "96", "120", "150", "300", "500"}, 72);
    cellsPerRowBox = new NumberBox(QStringLiteral("每行个数"), 1, MaxCellsPerRow, NumberItems(1, 10) << QStringLiteral("50"), 8);
    outlineCheck = new QCheckBox(QStringLiteral("显示汉字轮廓"));
    strokeNamesCheck = new QCheckBox(QStringLiteral("显示笔画名称"));
    strokeNamesCheck->setToolTip(QStringLiteral("查询笔顺时在每格下写出笔画序号和名称，逐笔显示和动画演示时说出正在写的笔画"));
    savePictureButton = new QPushButton(QStringLiteral("保存"));
    savePictureButton->setToolTip(QStringLiteral("把笔顺保存为图片"));
    saveAnimationButton = new QPushButton(QStringLiteral("保存动画"));
    saveAnimationButton->setToolTip(QStringLiteral("把笔顺动画保存为GIF动图（“逐笔显示”时保存逐笔动画），可放进课件或发到群里"));
    pictureTypeGroup = new RadioGroup(QStringLiteral("图片类型"), {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")}, 1);
    resolutionGroup = new RadioGroup(QStringLiteral("分辨率dpi"), {QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")}, 1);
    fullScreenButton = new QPushButton(QStringLiteral("全屏模式"));
    fullScreenButton->setToolTip(QStringLiteral("一般用于有投影仪的多媒体教学"));
    batchExportButton = new QPushButton(QStringLiteral("批量导出"));
    batchExportButton->setToolTip(QStringLiteral("本功能可为开发Android或IOS以及第三方软件集成提供图片数据"));
    aboutButton = new QPushButton(QStringLiteral("关于"));

    auto *queryBox = new QWidget;
    auto *queryLayout = new QHBoxLayout(queryBox);
    queryLayout->setContentsMargins(0, 0, 0, 0);
    queryLayout->addWidget(Labelled(QStringLiteral("请输入汉字："), inputBox));
    queryLayout->addWidget(queryButton);
    queryLayout->addWidget(previousButton);
    queryLayout->addWidget(nextButton);

    auto *commandBox = new QWidget;
    auto *commandLayout = new QGridLayout(commandBox);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    commandLayout->setSpacing(4);
    commandLayout->addWidget(fullScreenButton, 0, 0);
    commandLayout->addWidget(batchExportButton, 0, 1);
    commandLayout->addWidget(aboutButton, 1, 0);

    // The groups wrap into as many rows as the window's width needs: the
    // whole panel fits a 1024-pixel screen.
    auto *settingsPanel = new QWidget;
    auto *settings = new FlowLayout(settingsPanel, 6);
    settings->setContentsMargins(8, 6, 8, 2); // the line above the display follows closely
    settings->addWidget(queryBox);
    settings->addWidget(queryTypeGroup);
    settings->addWidget(speedGroup);
    settings->addWidget(splitModeGroup);
    settings->addWidget(ControlGroup(QStringLiteral("颜色"), {Labelled(QStringLiteral("字颜色"), characterColourPanel),
                                                       Labelled(QStringLiteral("描红色"), tracingColourPanel)}));
    settings->addWidget(ControlGroup(QStringLiteral("装饰边框"), {frameKindList, frameLineStyleList, Labelled(QStringLiteral("框颜色"), frameColourPanel), outlineCheck}));
    settings->addWidget(ControlGroup(QStringLiteral("排列"), {Labelled(QStringLiteral("字号"), characterSizeBox),
                                                       Labelled(QStringLiteral("每行个数"), cellsPerRowBox)}));
    settings->addWidget(ControlGroup(QStringLiteral("间距"), {Labelled(QStringLiteral("字横间距"), horizontalGapList),
                                                       Labelled(QStringLiteral("字竖间距"), verticalGapList)}));
    settings->addWidget(ControlGroup(QStringLiteral("保存为图片"), {pictureTypeGroup, resolutionGroup, savePictureButton, saveAnimationButton}));
    settings->addWidget(commandBox);

    display = new DisplayImage;
    displayScroll = new QScrollArea;
    displayScroll->setFrameShape(QFrame::NoFrame);
    displayScroll->setWidgetResizable(false);
    displayScroll->setWidget(display);
    displayScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    displayScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    displayPanel = new QWidget;
    displayPanel->installEventFilter(this);
    displayPanel->setAutoFillBackground(true);
    QPalette white = displayPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    displayPanel->setPalette(white);
    displayScroll->setPalette(white);
    auto *displayLayout = new QVBoxLayout(displayPanel);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(displayScroll);
    practicePanel = new PracticePanel(m_context);
    practicePanel->hide();
    displayLayout->addWidget(practicePanel);

    // The line above the display, with the names' check box at its end:
    // always there, empty without a character, so the display keeps its size.
    characterLine = new QLabel;
    QFont lineFont = characterLine->font();
    lineFont.setPointSizeF(lineFont.pointSizeF() * 1.15);
    characterLine->setFont(lineFont);
    auto *characterLinePanel = new QWidget;
    characterLinePanel->setAutoFillBackground(true);
    characterLinePanel->setPalette(white);
    auto *line = new QHBoxLayout(characterLinePanel);
    line->setContentsMargins(12, 0, 12, 0);
    line->addWidget(characterLine, 1);
    line->addWidget(strokeNamesCheck);
    characterLinePanel->setFixedHeight(std::max(characterLine->sizeHint().height(), strokeNamesCheck->sizeHint().height()));

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(settingsPanel);
    page->addWidget(characterLinePanel);
    page->addWidget(displayPanel, 1);

    strokeStepTimer = new QTimer(this);
    strokeStepTimer->setInterval(800);
    retryTimer = new QTimer(this);
    retryTimer->setInterval(500);
}

void StrokeTab::connectControls()
{
    m_controller = new StrokeQueryController(m_context, QueryControls{this, inputBox, queryButton, previousButton, nextButton, strokeStepTimer, retryTimer}, *this, this);
    for (RadioGroup *group : {queryTypeGroup, speedGroup, splitModeGroup})
        connect(group, &RadioGroup::clicked, queryButton, &QPushButton::click);
    for (QComboBox *box : {frameKindList, frameLineStyleList, horizontalGapList, verticalGapList})
        connect(box, &QComboBox::currentIndexChanged, queryButton, &QPushButton::click);
    for (NumberBox *box : {characterSizeBox, cellsPerRowBox})
        connect(box, &NumberBox::valueChanged, queryButton, &QPushButton::click);
    for (QCheckBox *box : {outlineCheck, strokeNamesCheck})
        connect(box, &QCheckBox::clicked, queryButton, &QPushButton::click);
    for (ColourPanel *panel : {characterColourPanel, tracingColourPanel, frameColourPanel})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(fullScreenButton, &QPushButton::clicked, this, &StrokeTab::fullScreenRequested);
    connect(batchExportButton, &QPushButton::clicked, this, &StrokeTab::batchExportRequested);
    connect(aboutButton, &QPushButton::clicked, this, &StrokeTab::aboutRequested);
    connect(savePictureButton, &QPushButton::clicked, this, &StrokeTab::savePicture);
    connect(saveAnimationButton, &QPushButton::clicked, this, &StrokeTab::saveAnimation);
}

StrokeChartSettings StrokeTab::readChartSettings() const
{
    StrokeChartSettings s = lookSettings();
    s.size = characterSizeBox->value();
    s.cols = cellsPerRowBox->value();
    return s;
}

PictureRequest StrokeTab::readPictureRequest() const
{
    return PictureRequest{readChartSettings(), PictureType(pictureTypeGroup->index()), Resolution(resolutionGroup->index()), m_context.scale};
}

SweepSpeed StrokeTab::sweepSpeed() const
{
    return SweepSpeed(speedGroup->index());
}

QString StrokeTab::selectedCharacter() const
{
    return m_controller->selectedCharacter();
}

int StrokeTab::queryType() const
{
    return queryTypeGroup->index();
}

void StrokeTab::showChart(const QString &ch)
{
    showPractice(false);
    showCharacterLine(ch);
    DrawStrokeChart(ch);
}

void StrokeTab::animate(const QString &ch, const QString &digits)
{
    showPractice(false);
    showCharacterLine(ch);
    AnimateStrokes(ch, digits);
}

void StrokeTab::startStrokeSteps(const QString &ch)
{
    showPractice(false);
    showCharacterLine(ch);
    display->clearPicture();
    DrawStrokeStep(ch, -1);
}

void StrokeTab::strokeStep(const QString &ch, int k)
{
    // Step k shows stroke k - 1 (stroke k reaches the screen with the next step).
    showCharacterLine(ch, k - 1);
    DrawStrokeStep(ch, k);
}

void StrokeTab::practise(const QString &ch)
{
    showCharacterLine(ch);
    showPractice(true);
    practicePanel->practise(ch, lookSettings(), sweepSpeed());
}

void StrokeTab::showPractice(bool practising)
{
    displayScroll->setVisible(!practising);
    practicePanel->setVisible(practising);
}

void StrokeTab::showCharacterLine(const QString &ch, int stroke)
{
    characterLine->setText(CharacterLine(ch, stroke, strokeNamesCheck->isChecked()));
}

void StrokeTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    queryButton->click();
}

void StrokeTab::stopViews()
{
    strokeStepTimer->stop();
    if (!m_context.query.AnimationStopRequested)
        m_context.query.AnimationStopRequested = true;
}

void StrokeTab::showChartArea(bool horizontalBar, bool verticalBar)
{
    displayScroll->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    displayScroll->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void StrokeTab::DrawStrokeChart(const QString &ch)
{
    const StrokeChartSettings settings = readChartSettings();
    const ChartMetrics metrics = ChartMetricsFor(settings, m_context.scale);
    const QSize visible = displayPanel->size();
    displayScroll->setWidgetResizable(false);
    showChartArea(false, false);
    display->move(0, 0);
    display->resizePicture(visible);

    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(m_context.fonts, ch, metrics.fsize, offsetX, offsetY);
    if (n < 1) {
        ShowMessage(this, NoStrokeDataMessage);
        return;
    }
    const ScreenChartLayout layout = LayoutScreenChart(metrics, n, visible, m_context.scale);
    if (!display->resizePicture(layout.imageSize)) {
        display->resizePicture(visible);
        ShowMessage(this, QStringLiteral("笔顺图太大（%1×%2像素），内存不足，请减小“字号”或调整“每行个数”。")
                              .arg(layout.imageSize.width())
                              .arg(layout.imageSize.height()));
        return;
    }
    showChartArea(layout.horizontalBar, layout.verticalBar);
    // A new chart is seen from its top left corner.
    displayScroll->horizontalScrollBar()->setValue(0);
    displayScroll->verticalScrollBar()->setValue(0);

    QPainter painter(&display->picture());
    painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
    DrawChartCells(painter, m_context.fonts, ch, metrics, layout.left, metrics.margin, settings);
    display->update();
}

StrokeChartSettings StrokeTab::lookSettings() const
{
    StrokeChartSettings s;
    s.frameKind = frameKindList->currentIndex();
    s.frameLineStyle = frameLineStyleList->currentIndex();
    s.splitMode = splitModeGroup->index();
    s.outline = outlineCheck->isChecked();
    s.strokeNames = strokeNamesCheck->isChecked();
    s.mainColour = characterColourPanel->colour();
    s.tracingColour = tracingColourPanel->colour();
    s.frameColour = frameColourPanel->colour();
    s.hgapIndex = horizontalGapList->currentIndex();
    s.vgapIndex = verticalGapList->currentIndex();
    return s;
}

QString StrokeTab::characterToSave()
{
    if (inputBox->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("请先输入汉字！"));
        return {};
    }
    if (!inputBox->hasKeptSelection()) {
        inputBox->setFocus();
        inputBox->select(0, 1);
    }
    const QString ch = selectedCharacter();
    if (ch != m_context.query.CurrentChar) {
        queryButton->click();
        QCoreApplication::processEvents();
    }
    if (!m_context.data.tables.isSupported(ch)) {
        ShowMessage(this, QStringLiteral("该汉字不在标准字库中！"));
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
                      AnimationSaveRequest{lookSettings(), sweepSpeed(), queryTypeGroup->index() == 2,
                                           displayScroll->viewport()->size()});
}

void StrokeTab::AnimateStrokes(const QString &ch, const QString &digits)
{
    if (ch.isEmpty() || digits.isEmpty())
        return;
    showChartArea(false, false);
    display->move(0, 0);
    display->resizePicture(displayScroll->viewport()->size());
    AnimateOnDisplay(display, m_context, ch, digits, lookSettings(), sweepSpeed(), m_sweepClock,
                     [this, ch](int stroke) {
                         showCharacterLine(ch, stroke);
                         characterLine->repaint();
                     });
    // Emptied during the animation: the greeting it kept from being drawn.
    if (inputBox->text().isEmpty())
        DrawGreeting(window()->size());
}

void StrokeTab::DrawStrokeStep(const QString &ch, int k)
{
    StrokeStepOnDisplay(display, m_context, ch, k, lookSettings(), TabStepMargin, strokeStepTimer);
}

void StrokeTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!inputBox->text().isEmpty()) {
        queryButton->click(); // during an animation this only asks it to stop, and retries
        return;
    }
    // The box was emptied while an animation is still writing into the
    // picture: stop it, but never pull the picture from under it.
    if (!m_context.query.QueryFinished) {
        m_context.query.AnimationStopRequested = true;
        return;
    }
    greetOnNextPaint();
}

bool StrokeTab::eventFilter(QObject *watched, QEvent *event)
{
    // The display's panel also changes size without the tab, when the
    // controls above it settle or wrap anew.
    if (watched == displayPanel && event->type() == QEvent::Resize && greetingWanted())
        greetOnNextPaint();
    return QWidget::eventFilter(watched, event);
}

bool StrokeTab::greetingWanted() const
{
    return inputBox->text().isEmpty() && m_context.query.QueryFinished;
}

void StrokeTab::greetOnNextPaint()
{
    // The stroke-by-stroke view would go on writing over the greeting.
    strokeStepTimer->stop();
    // Showing or maximising the window resizes the tab several times in one
    // pass: the greeting is drawn once, by the paint that shows the display
    // at the size it ends with. The display takes each size at once, since
    // the stroke-by-stroke view measures it.
    fitDisplayToPanel();
    display->prepareBeforeNextPaint([this] {
        if (greetingWanted())
            paintGreeting(window()->size());
    });
}

void StrokeTab::DrawGreeting(QSize windowSize)
{
    characterLine->clear();
    fitDisplayToPanel();
    paintGreeting(windowSize);
}

void StrokeTab::fitDisplayToPanel()
{
    showPractice(false);
    showChartArea(false, false);
    display->move(0, 0);
    display->resize(displayPanel->size());
}

void StrokeTab::paintGreeting(QSize windowSize)
{
    display->resizePicture(display->size());
    QPainter painter(&display->picture());
    DrawGreetingOn(painter, m_context.fonts, windowSize, m_context.scale);
}
