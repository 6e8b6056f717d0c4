#include "app/stroke_tab.h"

#include "app/colour_panel.h"
#include "app/control_building.h"
#include "app/display_image.h"
#include "app/display_sweep_host.h"
#include "app/display_views.h"
#include "app/flow_layout.h"
#include "app/greeting.h"
#include "app/message_box.h"
#include "app/number_box.h"
#include "app/radio_group.h"
#include "app/selection_keeping_edit.h"
#include "app/stroke_query_controller.h"
#include "characterinfo/character_info.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_step.h"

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
    edt1 = new SelectionKeepingEdit;
    edt1->setMinimumWidth(160);
    btn1 = new QPushButton(QStringLiteral("查笔顺"));
    btn1->setToolTip(QStringLiteral("查询汉字笔顺，输入完汉字后可按回车查询"));
    btn78 = new QPushButton(QStringLiteral("上一个"));
    btn79 = new QPushButton(QStringLiteral("下一个"));
    rg11 = new RadioGroup(QStringLiteral("查询类型"), {QStringLiteral("查询笔顺"), QStringLiteral("动画演示"), QStringLiteral("逐笔显示")}, 0);
    rgSpeed = new RadioGroup(QStringLiteral("速度"), {QStringLiteral("慢"), QStringLiteral("中"), QStringLiteral("快")},
                             int(SweepSpeed::Normal));
    rgSpeed->setToolTip(QStringLiteral("动画演示的书写速度"));
    rg1 = new RadioGroup(QStringLiteral("拆分方式"), {QStringLiteral("跟随式"), QStringLiteral("笔画式"), QStringLiteral("描红")}, StrokeSplit);
    pnl3 = new ColourPanel(0x000000, QStringLiteral("汉字的主颜色"));
    pnl4 = new ColourPanel(0xC0C0C0, QStringLiteral("描红时汉字的底色或汉字的轮廓颜色"));
    cbb1 = FixedList(FrameKindItems(), FieldGrid);
    cbb2 = FixedList(FrameLineStyleItems(), SolidOuterDashedInner);
    pnl5 = new ColourPanel(0x008080, QString());
    cbb3 = FixedList(NumberItems(0, 10), 10);
    cbb4 = FixedList(NumberItems(0, 10), 10);
    cbb5 = new NumberBox(QStringLiteral("字号"), SmallestCharacterSize(m_context.scale), MaxCharacterSize,
                         {"14", "16", "22", "26", "36", "50", "72", "96", "120", "150", "300", "500"}, 72);
    cbb6 = new NumberBox(QStringLiteral("每行个数"), 1, MaxCellsPerRow, NumberItems(1, 10) << QStringLiteral("50"), 8);
    chk2 = new QCheckBox(QStringLiteral("显示汉字轮廓"));
    chkNames = new QCheckBox(QStringLiteral("显示笔画名称"));
    chkNames->setToolTip(QStringLiteral("查询笔顺时在每格下写出笔画序号和名称，逐笔显示和动画演示时说出正在写的笔画"));
    btn2 = new QPushButton(QStringLiteral("保存"));
    btn2->setToolTip(QStringLiteral("把笔顺保存为图片"));
    btnSaveAnimation = new QPushButton(QStringLiteral("保存动画"));
    btnSaveAnimation->setToolTip(QStringLiteral("把笔顺动画保存为GIF动图（“逐笔显示”时保存逐笔动画），可放进课件或发到群里"));
    rg2 = new RadioGroup(QStringLiteral("图片类型"), {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")}, 1);
    rg3 = new RadioGroup(QStringLiteral("分辨率dpi"), {QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")}, 1);
    btn4 = new QPushButton(QStringLiteral("全屏模式"));
    btn4->setToolTip(QStringLiteral("一般用于有投影仪的多媒体教学"));
    btn69 = new QPushButton(QStringLiteral("批量导出"));
    btn69->setToolTip(QStringLiteral("本功能可为开发Android或IOS以及第三方软件集成提供图片数据"));
    btn70 = new QPushButton(QStringLiteral("关于"));

    auto *queryBox = new QWidget;
    auto *queryLayout = new QHBoxLayout(queryBox);
    queryLayout->setContentsMargins(0, 0, 0, 0);
    queryLayout->addWidget(Labelled(QStringLiteral("请输入汉字："), edt1));
    queryLayout->addWidget(btn1);
    queryLayout->addWidget(btn78);
    queryLayout->addWidget(btn79);

    auto *commandBox = new QWidget;
    auto *commandLayout = new QGridLayout(commandBox);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    commandLayout->setSpacing(4);
    commandLayout->addWidget(btn4, 0, 0);
    commandLayout->addWidget(btn69, 0, 1);
    commandLayout->addWidget(btn70, 1, 0);

    // The groups wrap into as many rows as the window's width needs: the
    // whole panel fits a 1024-pixel screen.
    auto *pnl2 = new QWidget;
    auto *settings = new FlowLayout(pnl2, 6);
    settings->setContentsMargins(8, 6, 8, 2); // the line above the display follows closely
    settings->addWidget(queryBox);
    settings->addWidget(rg11);
    settings->addWidget(rgSpeed);
    settings->addWidget(rg1);
    settings->addWidget(ControlGroup(QStringLiteral("颜色"), {Labelled(QStringLiteral("字颜色"), pnl3),
                                                       Labelled(QStringLiteral("描红色"), pnl4)}));
    settings->addWidget(ControlGroup(QStringLiteral("装饰边框"), {cbb1, cbb2, Labelled(QStringLiteral("框颜色"), pnl5), chk2}));
    settings->addWidget(ControlGroup(QStringLiteral("排列"), {Labelled(QStringLiteral("字号"), cbb5),
                                                       Labelled(QStringLiteral("每行个数"), cbb6)}));
    settings->addWidget(ControlGroup(QStringLiteral("间距"), {Labelled(QStringLiteral("字横间距"), cbb3),
                                                       Labelled(QStringLiteral("字竖间距"), cbb4)}));
    settings->addWidget(ControlGroup(QStringLiteral("保存为图片"), {rg2, rg3, btn2, btnSaveAnimation}));
    settings->addWidget(commandBox);

    img1 = new DisplayImage;
    scrlbx1 = new QScrollArea;
    scrlbx1->setFrameShape(QFrame::NoFrame);
    scrlbx1->setWidgetResizable(false);
    scrlbx1->setWidget(img1);
    scrlbx1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrlbx1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnl10 = new QWidget;
    pnl10->installEventFilter(this);
    pnl10->setAutoFillBackground(true);
    QPalette white = pnl10->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnl10->setPalette(white);
    scrlbx1->setPalette(white);
    auto *displayLayout = new QVBoxLayout(pnl10);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    displayLayout->addWidget(scrlbx1);

    // The line above the display, with the names' check box at its end:
    // always there, empty without a character, so the display keeps its size.
    lblCharacter = new QLabel;
    QFont lineFont = lblCharacter->font();
    lineFont.setPointSizeF(lineFont.pointSizeF() * 1.15);
    lblCharacter->setFont(lineFont);
    auto *pnlLine = new QWidget;
    pnlLine->setAutoFillBackground(true);
    pnlLine->setPalette(white);
    auto *line = new QHBoxLayout(pnlLine);
    line->setContentsMargins(12, 0, 12, 0);
    line->addWidget(lblCharacter, 1);
    line->addWidget(chkNames);
    pnlLine->setFixedHeight(std::max(lblCharacter->sizeHint().height(), chkNames->sizeHint().height()));

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(pnl2);
    page->addWidget(pnlLine);
    page->addWidget(pnl10, 1);

    tmr1 = new QTimer(this);
    tmr1->setInterval(800);
    tmr2 = new QTimer(this);
    tmr2->setInterval(500);
}

void StrokeTab::connectControls()
{
    m_controller = new StrokeQueryController(m_context, QueryControls{this, edt1, btn1, btn78, btn79, tmr1, tmr2}, *this, this);
    for (RadioGroup *group : {rg11, rgSpeed, rg1})
        connect(group, &RadioGroup::clicked, btn1, &QPushButton::click);
    for (QComboBox *box : {cbb1, cbb2, cbb3, cbb4})
        connect(box, &QComboBox::currentIndexChanged, btn1, &QPushButton::click);
    for (NumberBox *box : {cbb5, cbb6})
        connect(box, &NumberBox::valueChanged, btn1, &QPushButton::click);
    for (QCheckBox *box : {chk2, chkNames})
        connect(box, &QCheckBox::clicked, btn1, &QPushButton::click);
    for (ColourPanel *panel : {pnl3, pnl4, pnl5})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(btn4, &QPushButton::clicked, this, &StrokeTab::fullScreenRequested);
    connect(btn69, &QPushButton::clicked, this, &StrokeTab::batchExportRequested);
    connect(btn70, &QPushButton::clicked, this, &StrokeTab::aboutRequested);
    connect(btn2, &QPushButton::clicked, this, &StrokeTab::saveRequested);
    connect(btnSaveAnimation, &QPushButton::clicked, this, &StrokeTab::saveAnimationRequested);
}

StrokeChartSettings StrokeTab::readChartSettings() const
{
    StrokeChartSettings s = lookSettings();
    s.size = cbb5->value();
    s.cols = cbb6->value();
    s.hgapIndex = cbb3->currentIndex();
    s.vgapIndex = cbb4->currentIndex();
    return s;
}

PictureRequest StrokeTab::readPictureRequest() const
{
    return PictureRequest{readChartSettings(), PictureType(rg2->index()), Resolution(rg3->index()), m_context.scale};
}

SweepSpeed StrokeTab::sweepSpeed() const
{
    return SweepSpeed(rgSpeed->index());
}

QString StrokeTab::selectedCharacter() const
{
    return m_controller->selectedCharacter();
}

int StrokeTab::queryType() const
{
    return rg11->index();
}

void StrokeTab::showChart(const QString &ch)
{
    showCharacterLine(ch);
    DrawStrokeChart(ch);
}

void StrokeTab::animate(const QString &ch, const QString &digits)
{
    showCharacterLine(ch);
    AnimateStrokes(ch, digits);
}

void StrokeTab::startStrokeSteps(const QString &ch)
{
    showCharacterLine(ch);
    img1->clearPicture();
    DrawStrokeStep(ch, -1);
}

void StrokeTab::strokeStep(const QString &ch, int k)
{
    // Step k shows stroke k - 1 (stroke k reaches the screen with the next step).
    showCharacterLine(ch, k - 1);
    DrawStrokeStep(ch, k);
}

void StrokeTab::showCharacterLine(const QString &ch, int stroke)
{
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    if (!info) {
        lblCharacter->clear();
        return;
    }
    QString line = CharacterSummaryLine(*info);
    const QString strokeLine = chkNames->isChecked() ? StrokeNameLine(*info, stroke) : QString();
    if (!strokeLine.isEmpty())
        line += QStringLiteral("　　") + strokeLine;
    lblCharacter->setText(line);
}

void StrokeTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    btn1->click();
}

void StrokeTab::stopViews()
{
    tmr1->stop();
    if (!m_context.query.AnimationStopRequested)
        m_context.query.AnimationStopRequested = true;
}

void StrokeTab::showChartArea(bool horizontalBar, bool verticalBar)
{
    scrlbx1->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scrlbx1->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void StrokeTab::DrawStrokeChart(const QString &ch)
{
    const StrokeChartSettings settings = readChartSettings();
    const ChartMetrics metrics = ChartMetricsFor(settings, m_context.scale);
    const QSize visible = pnl10->size();
    scrlbx1->setWidgetResizable(false);
    showChartArea(false, false);
    img1->move(0, 0);
    img1->resizePicture(visible);

    int zx = 0;
    int zy = 0;
    const int n = bhs(m_context.fonts, ch, metrics.fsize, zx, zy);
    if (n < 1) {
        ShowMessage(this, QStringLiteral("暂时不能读取笔画数据！"));
        return;
    }
    const ScreenChartLayout layout = LayoutScreenChart(metrics, n, visible, m_context.scale);
    if (!img1->resizePicture(layout.imageSize)) {
        img1->resizePicture(visible);
        ShowMessage(this, QStringLiteral("笔顺图太大（%1×%2像素），内存不足，请减小“字号”或调整“每行个数”。")
                              .arg(layout.imageSize.width())
                              .arg(layout.imageSize.height()));
        return;
    }
    showChartArea(layout.horizontalBar, layout.verticalBar);
    // A new chart is seen from its top left corner.
    scrlbx1->horizontalScrollBar()->setValue(0);
    scrlbx1->verticalScrollBar()->setValue(0);

    QPainter painter(&img1->picture());
    painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
    DrawChartCells(painter, m_context.fonts, ch, metrics, layout.left, metrics.margin, settings);
    img1->update();
}

StrokeChartSettings StrokeTab::lookSettings() const
{
    StrokeChartSettings s;
    s.frameKind = cbb1->currentIndex();
    s.frameLineStyle = cbb2->currentIndex();
    s.splitMode = rg1->index();
    s.outline = chk2->isChecked();
    s.strokeNames = chkNames->isChecked();
    s.mainColour = pnl3->colour();
    s.tracingColour = pnl4->colour();
    s.frameColour = pnl5->colour();
    return s;
}

void StrokeTab::AnimateStrokes(const QString &ch, const QString &digits)
{
    if (ch.isEmpty() || digits.isEmpty())
        return;
    showChartArea(false, false);
    img1->move(0, 0);
    img1->resizePicture(scrlbx1->viewport()->size());
    AnimateOnDisplay(img1, m_context, ch, digits, lookSettings(), sweepSpeed(), m_sweepClock,
                     [this, ch](int stroke) {
                         showCharacterLine(ch, stroke);
                         lblCharacter->repaint();
                     });
    // Emptied during the animation: the greeting it kept from being drawn.
    if (edt1->text().isEmpty())
        DrawGreeting(window()->size());
}

void StrokeTab::DrawStrokeStep(const QString &ch, int k)
{
    StrokeStepOnDisplay(img1, m_context, ch, k, lookSettings(), TabStepMargin, tmr1);
}

void StrokeTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!edt1->text().isEmpty()) {
        btn1->click(); // during an animation this only asks it to stop, and retries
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
    if (watched == pnl10 && event->type() == QEvent::Resize && greetingWanted())
        greetOnNextPaint();
    return QWidget::eventFilter(watched, event);
}

bool StrokeTab::greetingWanted() const
{
    return edt1->text().isEmpty() && m_context.query.QueryFinished;
}

void StrokeTab::greetOnNextPaint()
{
    // The stroke-by-stroke view would go on writing over the greeting.
    tmr1->stop();
    // Showing or maximising the window resizes the tab several times in one
    // pass: the greeting is drawn once, by the paint that shows the display
    // at the size it ends with. The display takes each size at once, since
    // the stroke-by-stroke view measures it.
    fitDisplayToPanel();
    img1->prepareBeforeNextPaint([this] {
        if (greetingWanted())
            paintGreeting(window()->size());
    });
}

void StrokeTab::DrawGreeting(QSize windowSize)
{
    lblCharacter->clear();
    fitDisplayToPanel();
    paintGreeting(windowSize);
}

void StrokeTab::fitDisplayToPanel()
{
    showChartArea(false, false);
    img1->move(0, 0);
    img1->resize(pnl10->size());
}

void StrokeTab::paintGreeting(QSize windowSize)
{
    img1->resizePicture(img1->size());
    QPainter painter(&img1->picture());
    DrawGreetingOn(painter, m_context.fonts, windowSize, m_context.scale);
}
