#include "fullscreen/full_screen_window.h"

#include "app/display_views.h"
#include "characterinfo/character_info.h"
#include "fullscreen/full_screen_chart.h"
#include "practice/practice_panel.h"
#include "strokes/stroke_step.h"
#include "widgets/display_image.h"
#include "widgets/message_box.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"
#include "widgets/text_length_limit.h"

#include <QCheckBox>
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

FullScreenWindow::FullScreenWindow(AppContext &context, const StrokeLookSource &look, QWidget *parent)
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

    m_controller = new StrokeQueryController(m_context, QueryControls{this, inputBox, queryButton, previousButton, nextButton, strokeStepTimer, retryTimer}, *this, this);
    connect(queryTypeGroup, &RadioGroup::clicked, this, &FullScreenWindow::queryTypeChosen);
    connect(strokeNumbersCheck, &QCheckBox::clicked, queryButton, &QPushButton::click);
    connect(exitButton, &QPushButton::clicked, this, &FullScreenWindow::leaveFullScreen);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void FullScreenWindow::buildControls()
{
    display = new DisplayImage;
    display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    inputLabel = new QLabel(QStringLiteral("请输入汉字："));
    inputBox = new SelectionKeepingEdit;
    LimitTextLength(inputBox);
    queryButton = new QPushButton(QStringLiteral("查笔顺"));
    // The bar is 40 pixels high: the group's caption stands in front of its
    // buttons, as above them it would not fit with the buttons whole.
    queryTypeCaption = new QLabel(QStringLiteral("类型"));
    queryTypeGroup = new RadioGroup(QString(), {QStringLiteral("查询笔顺"), QStringLiteral("动画演示"), QStringLiteral("逐笔显示"),
                                                 QStringLiteral("书写练习")}, 0);
    queryTypeGroup->setFlat(true);
    queryTypeGroup->setAccessibleName(queryTypeCaption->text());
    queryTypeGroup->layout()->setContentsMargins(0, 0, 0, 0);
    strokeNumbersCheck = new QCheckBox(QStringLiteral("显示笔画序号"));
    previousButton = new QPushButton(QStringLiteral("上一个"));
    nextButton = new QPushButton(QStringLiteral("下一个"));
    exitButton = new QPushButton(QStringLiteral("退出全屏（ESC）"));

    // The label and the box keep to the left and the box takes all the width
    // the other controls leave, so they stay at the right edge.
    controlBar = new QWidget;
    controlBar->setFixedHeight(BarHeight);
    auto *bar = new QHBoxLayout(controlBar);
    bar->setContentsMargins(8, 0, 8, 2);
    bar->addWidget(inputLabel);
    bar->addWidget(inputBox, 1);
    for (QWidget *control : std::initializer_list<QWidget *>{queryButton, queryTypeCaption, queryTypeGroup, strokeNumbersCheck, previousButton, nextButton, exitButton})
        bar->addWidget(control);

    // Type that can be read from the back of a classroom.
    characterLine = new QLabel;
    QFont lineFont = characterLine->font();
    lineFont.setPixelSize(LineTypeSize);
    characterLine->setFont(lineFont);
    characterLine->setContentsMargins(16, 0, 16, 0);
    characterLine->setFixedHeight(characterLine->fontMetrics().height() + 8);
    characterLine->hide();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(characterLine);
    page->addWidget(display, 1);
    practicePanel = new PracticePanel(m_context);
    practicePanel->hide();
    page->addWidget(practicePanel, 1);
    page->addWidget(controlBar);

    strokeStepTimer = new QTimer(this);
    strokeStepTimer->setInterval(800);
    retryTimer = new QTimer(this);
    retryTimer->setInterval(500);
}

StrokeChartSettings FullScreenWindow::lookSettings() const
{
    StrokeChartSettings settings = m_look.lookSettings();
    settings.strokeNumbers = strokeNumbersCheck->isChecked();
    return settings;
}

void FullScreenWindow::showCharacterLine(const QString &ch, int stroke)
{
    // The line takes its room from the display only with the names: without
    // them the display keeps the whole screen above the bar.
    const bool shown = m_look.lookSettings().strokeNames;
    if (characterLine->isVisibleTo(this) != shown) {
        characterLine->setVisible(shown);
        layout()->activate();
    }
    characterLine->setText(CharacterLine(ch, stroke, shown));
}

void FullScreenWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QSize screenSize = screen()->size();
    ScreenArea = qint64(screenSize.width()) * screenSize.height();
}

void FullScreenWindow::queryTypeChosen()
{
    // The numbers exist only in the chart.
    strokeNumbersCheck->setEnabled(queryTypeGroup->index() == 0);
    queryButton->click();
}

void FullScreenWindow::leaveFullScreen()
{
    strokeStepTimer->stop();
    m_context.query.AnimationStopRequested = true;
    QCoreApplication::processEvents();
    close();
}

void FullScreenWindow::FormKeyPress()
{
    strokeStepTimer->stop();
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
    return queryTypeGroup->index();
}

void FullScreenWindow::showChart(const QString &ch)
{
    showPractice(false);
    showCharacterLine(ch);
    FullScreenChart(ch);
}

void FullScreenWindow::animate(const QString &ch, const QString &digits)
{
    showPractice(false);
    showCharacterLine(ch);
    FullScreenAnimation(ch, digits);
}

void FullScreenWindow::startStrokeSteps(const QString &ch)
{
    showPractice(false);
    showCharacterLine(ch);
    display->clearPicture();
    FullScreenStrokeStep(ch, -1);
}

void FullScreenWindow::practise(const QString &ch)
{
    showCharacterLine(ch);
    showPractice(true);
    practicePanel->practise(ch, lookSettings(), m_look.sweepSpeed());
}

void FullScreenWindow::showPractice(bool practising)
{
    display->setVisible(!practising);
    practicePanel->setVisible(practising);
}

void FullScreenWindow::strokeStep(const QString &ch, int k)
{
    // Step k shows stroke k - 1 (stroke k reaches the screen with the next step).
    showCharacterLine(ch, k - 1);
    FullScreenStrokeStep(ch, k);
}

void FullScreenWindow::FullScreenChart(const QString &ch)
{
    display->clearPicture();
    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(m_context.fonts, ch, 24, offsetX, offsetY);
    if (n < 1) {
        ShowMessage(this, NoStrokeDataMessage);
        return;
    }
    const StrokeChartSettings settings = lookSettings();
    const FullScreenChartLayout layout = LayoutFullScreenChart(n, ScreenArea, screen()->size().width(), display->size(),
                                                               settings.hgapIndex, settings.vgapIndex, m_context.scale,
                                                               settings.strokeNames);
    QPainter painter(&display->picture());
    painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
    DrawChartCells(painter, m_context.fonts, ch, layout.metrics, layout.left, layout.top, settings);
    display->update();
}

void FullScreenWindow::FullScreenAnimation(const QString &ch, const QString &digits)
{
    if (ch.isEmpty() || digits.isEmpty())
        return;
    display->clearPicture();
    AnimateOnDisplay(display, m_context, ch, digits, lookSettings(), m_look.sweepSpeed(), m_sweepClock,
                     [this, ch](int stroke) {
                         showCharacterLine(ch, stroke);
                         characterLine->repaint();
                     });
    if (m_closeAfterAnimation) {
        m_closeAfterAnimation = false;
        // After the query that started the animation has returned.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    }
}

void FullScreenWindow::FullScreenStrokeStep(const QString &ch, int k)
{
    StrokeStepOnDisplay(display, m_context, ch, k, m_look.lookSettings(), FullScreenStepMargin, strokeStepTimer);
}
