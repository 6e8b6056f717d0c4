#include "fullscreen/full_screen_window.h"

#include "app/stroke_query_controller.h"
#include "characterinfo/character_info.h"
#include "fullscreen/full_screen_chart.h"
#include "characterinfo/text_stepping.h"
#include "pinyin/voice_button.h"
#include "practice/practice_panel.h"
#include "strokes/stroke_step.h"
#include "widgets/character_line_label.h"
#include "widgets/control_building.h"
#include "widgets/display_image.h"
#include "widgets/message_box.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"
#include "widgets/text_length_limit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int BarHeight = 40;
constexpr int LineTypeSize = 40; // pixels: the line above the display

} // namespace

FullScreenWindow::FullScreenWindow(AppContext &context, const StrokeLookSource &look, QWidget *parent)
    : QDialog(parent), m_context(context), m_look(look)
{
    setWindowTitle(tr("全屏模式"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(1024, 768);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_display = new DisplayImage;
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_display->setFocusPolicy(Qt::ClickFocus); // for the stepping keys
    m_practicePanel = new PracticePanel(m_context);
    m_practicePanel->hide();
    m_practicePanel->useClassroomType(LineTypeSize);
    NameObjects({{m_display, "display"}, {m_practicePanel, "practicePanel"}});
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildCharacterLine());
    page->addWidget(m_display, 1);
    page->addWidget(m_practicePanel, 1);
    page->addWidget(buildControlBar());

    m_views = new StrokeViewDispatch(m_context, *this, m_display, m_practicePanel, FullScreenStepMargin, this);
    connect(m_views, &StrokeViewDispatch::animationEnded, this, &FullScreenWindow::animationEnded);
    m_controller = new StrokeQueryController(
        m_context,
        QueryControls{this, m_inputBox, m_queryButton, m_previousButton, m_nextButton, {m_display, m_practicePanel}},
        *m_views, this);
    connect(m_queryTypeGroup, &RadioGroup::clicked, this, &FullScreenWindow::queryTypeChosen);
    connect(m_strokeNumbersCheck, &QCheckBox::clicked, m_controller, &StrokeQueryController::query);
    connect(m_exitButton, &QPushButton::clicked, this, &FullScreenWindow::leaveFullScreen);
    // F11 leaves as it came in.
    connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this,
            &FullScreenWindow::leaveWhenAnimationEnds);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// The label and the box keep to the left and the box takes all the width the
// other controls leave, so they stay at the right edge.
QWidget *FullScreenWindow::buildControlBar()
{
    m_inputLabel = new QLabel(tr("请输入汉字："));
    m_inputBox = new SelectionKeepingEdit;
    LimitTextLength(m_inputBox);
    m_queryButton = new QPushButton(tr("查笔顺"));
    // The bar is 40 pixels high: the group's caption stands in front of its
    // buttons, as above them it would not fit with the buttons whole.
    m_queryTypeCaption = new QLabel(tr("类型"));
    m_queryTypeGroup = RadioGroup::ofChoices(QString(), QueryTypes, QueryType::Chart);
    m_queryTypeGroup->setFlat(true);
    m_queryTypeGroup->setAccessibleName(m_queryTypeCaption->text());
    m_queryTypeGroup->layout()->setContentsMargins(0, 0, 0, 0);
    m_strokeNumbersCheck = new QCheckBox(tr("显示笔画序号"));
    m_previousButton = new QPushButton(tr("上一个"));
    m_nextButton = new QPushButton(tr("下一个"));
    m_exitButton = new QPushButton(tr("退出全屏（ESC）"));

    auto *controlBar = new QWidget;
    controlBar->setFixedHeight(BarHeight);
    auto *bar = new QHBoxLayout(controlBar);
    bar->setContentsMargins(8, 0, 8, 2);
    bar->addWidget(m_inputLabel);
    bar->addWidget(m_inputBox, 1);
    // The line above the display is there only with the names: the ▶ stays
    // in the bar, beside the buttons that change the character.
    m_voiceButton = new VoiceButton(SharedVoicePlayer());
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_queryButton, m_queryTypeCaption, m_queryTypeGroup, m_strokeNumbersCheck,
                                          m_previousButton, m_nextButton, m_voiceButton, m_exitButton})
        bar->addWidget(control);
    NameObjects({{m_inputLabel, "inputLabel"},
                 {m_inputBox, "inputBox"},
                 {m_queryButton, "queryButton"},
                 {m_queryTypeCaption, "queryTypeCaption"},
                 {m_queryTypeGroup, "queryTypeGroup"},
                 {m_strokeNumbersCheck, "strokeNumbersCheck"},
                 {m_previousButton, "previousButton"},
                 {m_nextButton, "nextButton"},
                 {m_exitButton, "exitButton"},
                 {controlBar, "controlBar"}});
    return controlBar;
}

// Type that can be read from the back of a classroom.
QLabel *FullScreenWindow::buildCharacterLine()
{
    m_characterLine = new QLabel;
    QFont lineFont = m_characterLine->font();
    lineFont.setPixelSize(LineTypeSize);
    m_characterLine->setFont(lineFont);
    m_characterLine->setContentsMargins(16, 0, 16, 0);
    m_characterLine->setFixedHeight(m_characterLine->fontMetrics().height() + 8);
    m_characterLine->hide();
    NameObjects({{m_characterLine, "characterLine"}});
    return m_characterLine;
}

void FullScreenWindow::showOverWholeScreen(const QString &text, int position)
{
    // The lesson goes on where the main window is: its text, its character
    // shown at once (a blank screen in front of the class asks for a click).
    if (!text.isEmpty()) {
        m_inputBox->setText(text);
        if (position >= 0)
            m_inputBox->select(position, CharacterLengthAt(text, position));
    }
    m_queryTypeGroup->setIndex(ChoiceIndex(QueryTypes, m_look.chosenQueryType()));
    m_strokeNumbersCheck->setEnabled(queryType() == QueryType::Chart);
    m_practicePanel->takeChoices(m_look.practiceChoices());
    setWindowState(windowState() | Qt::WindowFullScreen);
    if (!m_inputBox->text().isEmpty())
        QMetaObject::invokeMethod(m_controller, &StrokeQueryController::query, Qt::QueuedConnection);
    exec();
}

QString FullScreenWindow::shownCharacter() const
{
    return m_controller->shownCharacter();
}

StrokeChartSettings FullScreenWindow::viewLook() const
{
    StrokeChartSettings settings = m_look.lookSettings();
    settings.strokeNumbers = m_strokeNumbersCheck->isChecked();
    return settings;
}

SweepSpeed FullScreenWindow::sweepSpeed() const
{
    return m_look.sweepSpeed();
}

void FullScreenWindow::showCharacterLine(const QString &ch, int stroke)
{
    // The line takes its room from the display only with the names: without
    // them the display keeps the whole screen above the bar.
    const bool shown = m_look.lookSettings().strokeNames;
    if (m_characterLine->isVisibleTo(this) != shown) {
        m_characterLine->setVisible(shown);
        layout()->activate();
    }
    ShowCharacterLineWithWords(
        m_characterLine, CharacterLine(ch, stroke, shown, CharacterInText{m_inputBox->text(), m_inputBox->keptStart()}),
        ch, m_characterLine->contentsRect().width());
    m_voiceButton->setCharacter(ch.isEmpty() ? QString() : m_inputBox->text(), m_inputBox->keptStart());
    m_practicePanel->setVoiceText(ch.isEmpty() ? QString() : m_inputBox->text(), m_inputBox->keptStart());
}

void FullScreenWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QSize screenSize = screen()->size();
    m_screenArea = qint64(screenSize.width()) * screenSize.height();
}

void FullScreenWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QString shown = shownCharacter();
    if (isVisible() && queryType() == QueryType::Chart && m_context.data.tables.isSupported(shown))
        drawChart(shown);
}

void FullScreenWindow::queryTypeChosen()
{
    // The numbers exist only in the chart.
    m_strokeNumbersCheck->setEnabled(queryType() == QueryType::Chart);
    m_controller->query();
}

void FullScreenWindow::leaveFullScreen()
{
    m_closeAfterAnimation = false;
    m_controller->stop();
    close();
}

void FullScreenWindow::leaveWhenAnimationEnds()
{
    m_views->stopStrokeSteps();
    // A running animation writes to its end; the window closes then.
    if (m_views->animating()) {
        m_closeAfterAnimation = true;
        return;
    }
    close();
}

void FullScreenWindow::animationEnded()
{
    if (!m_closeAfterAnimation)
        return;
    m_closeAfterAnimation = false;
    // Not inside the query or the stop that ended the animation.
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

bool FullScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        leaveWhenAnimationEnds();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FullScreenWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        leaveWhenAnimationEnds();
        return;
    }
    QDialog::keyPressEvent(event);
}

QueryType FullScreenWindow::queryType() const
{
    return m_queryTypeGroup->chosen(QueryTypes);
}

void FullScreenWindow::showPractice(bool practising)
{
    m_display->setVisible(!practising);
    m_practicePanel->setVisible(practising);
}

void FullScreenWindow::drawChart(const QString &ch)
{
    m_display->clearPicture();
    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(m_context.fonts, ch, 24, offsetX, offsetY);
    if (n < 1) {
        ShowMessage(this, NoStrokeDataMessage());
        return;
    }
    const StrokeChartSettings settings = viewLook();
    const FullScreenChartLayout layout =
        LayoutFullScreenChart(n, m_screenArea, screen()->size().width(), m_display->size(), settings.horizontalGap,
                              settings.verticalGap, m_context.scale, settings.strokeNames);
    QPainter painter(&m_display->picture());
    painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
    DrawChartCells(painter, m_context.fonts, ch, layout.metrics, layout.left, layout.top, settings);
    m_display->update();
}

void FullScreenWindow::prepareAnimationPicture()
{
    m_display->clearPicture();
}
