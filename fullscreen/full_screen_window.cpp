#include "fullscreen/full_screen_window.h"

#include "app/display_image.h"
#include "app/display_views.h"
#include "app/message_box.h"
#include "app/radio_group.h"
#include "app/selection_keeping_edit.h"
#include "app/stroke_tab.h"
#include "characterinfo/character_info.h"
#include "fullscreen/full_screen_chart.h"
#include "strokes/stroke_step.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int BarHeight = 40;
constexpr int LineTypeSize = 40; // pixels: the line above the display

} // namespace

FullScreenWindow::FullScreenWindow(AppContext &context, const StrokeTab &look, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_look(look)
{
    setWindowTitle(QStringLiteral("全屏模式"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(1024, 768);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    buildControls();

    m_controller = new StrokeQueryController(m_context, QueryControls{this, edt1, btn1, btn3, btn4, tmr1, tmr2}, *this, this);
    connect(rg1, &RadioGroup::clicked, this, &FullScreenWindow::rg1Click);
    connect(chk1, &QCheckBox::clicked, btn1, &QPushButton::click);
    connect(btn2, &QPushButton::clicked, this, &FullScreenWindow::btn2Click);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void FullScreenWindow::buildControls()
{
    img1 = new DisplayImage;
    img1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lbl1 = new QLabel(QStringLiteral("请输入汉字："));
    edt1 = new SelectionKeepingEdit;
    btn1 = new QPushButton(QStringLiteral("查笔顺"));
    // The bar is 40 pixels high: the group's caption stands in front of its
    // buttons, as above them it would not fit with the buttons whole.
    lbl2 = new QLabel(QStringLiteral("类型"));
    rg1 = new RadioGroup(QString(), {QStringLiteral("查询笔顺"), QStringLiteral("动画演示"), QStringLiteral("逐笔显示")}, 0);
    rg1->setFlat(true);
    rg1->setAccessibleName(lbl2->text());
    rg1->layout()->setContentsMargins(0, 0, 0, 0);
    chk1 = new QCheckBox(QStringLiteral("显示笔画序号"));
    btn3 = new QPushButton(QStringLiteral("上一个"));
    btn4 = new QPushButton(QStringLiteral("下一个"));
    btn2 = new QPushButton(QStringLiteral("退出全屏（ESC）"));

    // The label and the box keep to the left and the box takes all the width
    // the other controls leave, so they stay at the right edge.
    pnl1 = new QWidget;
    pnl1->setFixedHeight(BarHeight);
    auto *bar = new QHBoxLayout(pnl1);
    bar->setContentsMargins(8, 0, 8, 2);
    bar->addWidget(lbl1);
    bar->addWidget(edt1, 1);
    for (QWidget *control : std::initializer_list<QWidget *>{btn1, lbl2, rg1, chk1, btn3, btn4, btn2})
        bar->addWidget(control);

    // Type that can be read from the back of a classroom.
    lblCharacter = new QLabel;
    QFont lineFont = lblCharacter->font();
    lineFont.setPixelSize(LineTypeSize);
    lblCharacter->setFont(lineFont);
    lblCharacter->setContentsMargins(16, 0, 16, 0);
    lblCharacter->setFixedHeight(lblCharacter->fontMetrics().height() + 8);
    lblCharacter->hide();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(lblCharacter);
    page->addWidget(img1, 1);
    page->addWidget(pnl1);

    tmr1 = new QTimer(this);
    tmr1->setInterval(800);
    tmr2 = new QTimer(this);
    tmr2->setInterval(500);
}

StrokeChartSettings FullScreenWindow::lookSettings() const
{
    StrokeChartSettings settings = m_look.lookSettings();
    settings.hgapIndex = m_look.cbb3->currentIndex();
    settings.vgapIndex = m_look.cbb4->currentIndex();
    settings.strokeNumbers = chk1->isChecked();
    return settings;
}

void FullScreenWindow::showCharacterLine(const QString &ch, int stroke)
{
    // The line takes its room from the display only with the names: without
    // them the display keeps the whole screen above the bar.
    const bool shown = m_look.chkNames->isChecked();
    if (lblCharacter->isVisibleTo(this) != shown) {
        lblCharacter->setVisible(shown);
        layout()->activate();
    }
    const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
    if (!info) {
        lblCharacter->clear();
        return;
    }
    QString line = CharacterSummaryLine(*info);
    const QString strokeLine = m_look.chkNames->isChecked() ? StrokeNameLine(*info, stroke) : QString();
    if (!strokeLine.isEmpty())
        line += QStringLiteral("　　") + strokeLine;
    lblCharacter->setText(line);
}

void FullScreenWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QSize screenSize = screen()->size();
    ScreenArea = qint64(screenSize.width()) * screenSize.height();
}

void FullScreenWindow::rg1Click()
{
    // The numbers exist only in the chart.
    chk1->setEnabled(rg1->index() == 0);
    btn1->click();
}

void FullScreenWindow::btn2Click()
{
    tmr1->stop();
    m_context.query.AnimationStopRequested = true;
    QCoreApplication::processEvents();
    close();
}

void FullScreenWindow::FormKeyPress()
{
    tmr1->stop();
    // A running animation writes to its end; the window closes when it has returned.
    if (!m_context.query.QueryFinished) {
        m_closeAfterAnimation = true;
        return;
    }
    close();
}

bool FullScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        FormKeyPress();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FullScreenWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress();
        return;
    }
    QDialog::keyPressEvent(event);
}

int FullScreenWindow::queryType() const
{
    return rg1->index();
}

void FullScreenWindow::showChart(const QString &ch)
{
    showCharacterLine(ch);
    FullScreenChart(ch);
}

void FullScreenWindow::animate(const QString &ch, const QString &digits)
{
    showCharacterLine(ch);
    FullScreenAnimation(ch, digits);
}

void FullScreenWindow::startStrokeSteps(const QString &ch)
{
    showCharacterLine(ch);
    img1->clearPicture();
    FullScreenStrokeStep(ch, -1);
}

void FullScreenWindow::strokeStep(const QString &ch, int k)
{
    // Step k shows stroke k - 1 (stroke k reaches the screen with the next step).
    showCharacterLine(ch, k - 1);
    FullScreenStrokeStep(ch, k);
}

void FullScreenWindow::FullScreenChart(const QString &ch)
{
    img1->clearPicture();
    int zx = 0;
    int zy = 0;
    const int n = bhs(m_context.fonts, ch, 24, zx, zy);
    if (n < 1) {
        ShowMessage(this, QStringLiteral("暂时不能读取笔画数据！"));
        return;
    }
    const StrokeChartSettings settings = lookSettings();
    const FullScreenChartLayout layout = LayoutFullScreenChart(n, ScreenArea, screen()->size().width(), img1->size(),
                                                               settings.hgapIndex, settings.vgapIndex, m_context.scale,
                                                               settings.strokeNames);
    QPainter painter(&img1->picture());
    painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
    DrawChartCells(painter, m_context.fonts, ch, layout.metrics, layout.left, layout.top, settings);
    img1->update();
}

void FullScreenWindow::FullScreenAnimation(const QString &ch, const QString &digits)
{
    if (ch.isEmpty() || digits.isEmpty())
        return;
    img1->clearPicture();
    AnimateOnDisplay(img1, m_context, ch, digits, lookSettings(), m_look.sweepSpeed(), m_sweepClock,
                     [this, ch](int stroke) {
                         showCharacterLine(ch, stroke);
                         lblCharacter->repaint();
                     });
    if (m_closeAfterAnimation) {
        m_closeAfterAnimation = false;
        // After the query that started the animation has returned.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    }
}

void FullScreenWindow::FullScreenStrokeStep(const QString &ch, int k)
{
    StrokeStepOnDisplay(img1, m_context, ch, k, m_look.lookSettings(), FullScreenStepMargin, tmr1);
}
