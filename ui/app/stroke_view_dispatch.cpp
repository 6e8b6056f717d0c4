#include "app/stroke_view_dispatch.h"

#include "practice/practice_panel.h"
#include "widgets/display_image.h"

#include <QPainter>

StrokeViewDispatch::StrokeViewDispatch(AppContext &context, StrokeViewWindow &window, DisplayImage *display,
                                       PracticePanel *practice, int stepMargin, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_window(window)
    , m_display(display)
    , m_practice(practice)
    , m_stepMargin(stepMargin)
    , m_animation(new SweepPlayer(this))
    , m_stepTimer(new QTimer(this))
{
    connect(practice, &PracticePanel::nextCharacterWanted, this, &StrokeViewDispatch::nextCharacterWanted);
    m_animation->setObjectName(QStringLiteral("animation"));
    m_stepTimer->setObjectName(QStringLiteral("strokeStepTimer"));
    m_stepTimer->setInterval(StrokeStepMilliseconds);
    connect(m_stepTimer, &QTimer::timeout, this, &StrokeViewDispatch::strokeStepTick);
    connect(m_animation, &SweepPlayer::strokeStarted, this,
            [this](int stroke) { m_window.showCharacterLine(m_character, stroke); });
    connect(m_animation, &SweepPlayer::ended, this, &StrokeViewDispatch::animationEnded);
}

void StrokeViewDispatch::show(const QString &ch)
{
    m_character = ch;
    switch (m_window.queryType()) {
    case QueryType::Chart:
        m_window.showPractice(false);
        m_window.showCharacterLine(ch);
        m_window.drawChart(ch);
        break;
    case QueryType::Animation:
        m_window.showPractice(false);
        m_window.showCharacterLine(ch);
        animate(ch);
        break;
    case QueryType::StrokeByStroke:
        m_window.showPractice(false);
        m_window.showCharacterLine(ch);
        startStrokeSteps(ch);
        break;
    case QueryType::Practice:
        m_window.showCharacterLine(ch);
        m_window.showPractice(true);
        m_practice->practise(ch, m_window.viewLook(), m_window.sweepSpeed());
        break;
    }
}

void StrokeViewDispatch::animate(const QString &ch)
{
    const QString digits = m_context.data.tables.digitsFor(ch.at(0));
    if (digits.isEmpty())
        return;
    m_window.prepareAnimationPicture();
    m_animationShown = true;
    m_animation->play(
        m_display, StrokeSweep::wholeCharacter(m_display->picture(), m_context.fonts, ch, digits, m_window.viewLook()),
        m_window.sweepSpeed());
}

void StrokeViewDispatch::startStrokeSteps(const QString &ch)
{
    m_display->clearPicture();
    int offsetX = 0;
    int offsetY = 0;
    m_steps = StrokeStepSequence(CountStrokesAndCentre(m_context.fonts, ch, 100, offsetX, offsetY));
    drawStrokeStep(-1);
    m_stepTimer->start();
}

void StrokeViewDispatch::strokeStepTick()
{
    const int k = m_steps.advance();
    // Step k shows stroke k - 1 (stroke k reaches the screen with the next step).
    m_window.showCharacterLine(m_character, k - 1);
    drawStrokeStep(k);
    if (m_steps.finished())
        m_stepTimer->stop();
}

void StrokeViewDispatch::drawStrokeStep(int k)
{
    if (!m_display->pictureFitsWidget())
        m_display->clearPicture();
    const StrokeStepGeometry geometry = StrokeStepLayout(m_display->size(), m_context.scale, m_stepMargin);
    const StrokeChartSettings look = m_window.viewLook();
    const auto drawStep = [&](int step) {
        QPainter painter(&m_display->picture());
        painter.scale(m_context.scale.PixelsPerPoint, m_context.scale.PixelsPerPoint);
        DrawStrokeStepOn(painter, m_context.fonts, m_character, step, geometry, look);
    };
    if (k == -1)
        drawStep(-1);
    m_display->repaintNow();
    // The stroke filled now reaches the screen with the next step's repaint.
    if (k != -1)
        drawStep(k);
}

void StrokeViewDispatch::stopStrokeSteps()
{
    m_stepTimer->stop();
}

void StrokeViewDispatch::practiseAfresh()
{
    m_practice->forgetCharacter();
}

bool StrokeViewDispatch::stop()
{
    const bool waits = m_animationShown || m_practice->hintRunning();
    m_animationShown = false;
    m_stepTimer->stop();
    m_animation->stop();
    m_practice->stopHint();
    return waits;
}
