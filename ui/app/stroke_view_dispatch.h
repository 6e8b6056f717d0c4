#pragma once

#include "app/app_context.h"
#include "app/sweep_player.h"
#include "strokes/stroke_chart.h"
#include "strokes/stroke_step.h"

#include <QObject>
#include <QTimer>

class DisplayImage;
class PracticePanel;

// "查询类型", the stroke-order tab's and the full-screen window's; the command
// line's animate --mode has two of them (AnimationModes).
enum class QueryType { Chart, Animation, StrokeByStroke, Practice };
inline constexpr Choice<QueryType> QueryTypes[] = {
    {QueryType::Chart, QT_TRANSLATE_NOOP("Choices", "查询笔顺"), "chart"},
    {QueryType::Animation, QT_TRANSLATE_NOOP("Choices", "动画演示"), "animation"},
    {QueryType::StrokeByStroke, QT_TRANSLATE_NOOP("Choices", "逐笔显示"), "steps"},
    {QueryType::Practice, QT_TRANSLATE_NOOP("Choices", "书写练习"), "practice"},
};

// What a window showing the stroke views (the stroke-order tab, the
// full-screen window) does its own way.
class StrokeViewWindow {
public:
    virtual QueryType queryType() const = 0;
    // The look of the views: grid, gaps, split mode, outline, colours.
    virtual StrokeChartSettings viewLook() const = 0;
    virtual SweepSpeed sweepSpeed() const = 0;
    // The line above the display for ch, naming stroke `stroke` (from 0)
    // when the names are shown and a stroke is being drawn.
    virtual void showCharacterLine(const QString &ch, int stroke = -1) = 0;
    // The display, or the practice in its place.
    virtual void showPractice(bool practising) = 0;
    virtual void drawChart(const QString &ch) = 0;
    // The display's picture at the size an animation is drawn at, blank.
    virtual void prepareAnimationPicture() = 0;

protected:
    ~StrokeViewWindow() = default;
};

// Hands a queried character to the window's view of the query type: the
// chart, the animation (a SweepPlayer), the stroke-by-stroke display (a
// timer over a StrokeStepSequence) or the writing practice. The tab and the
// full-screen window each have one.
class StrokeViewDispatch : public QObject {
    Q_OBJECT
public:
    // stepMargin: the stroke-by-stroke character is as high as the display
    // less this many pixels.
    StrokeViewDispatch(AppContext &context, StrokeViewWindow &window, DisplayImage *display, PracticePanel *practice,
                       int stepMargin, QObject *parent = nullptr);

    void show(const QString &ch);
    void stopStrokeSteps();
    // Stops whatever runs: the animation, the stroke-by-stroke display, a
    // hint being swept. True when an animation was shown since the last call
    // or a hint was being swept: the next query then waits half a second.
    bool stop();
    bool animating() const { return m_animation->running(); }
    // The next show() of the practised character starts its practice afresh:
    // the user asked for it again (a redraw keeps the progress).
    void practiseAfresh();

signals:
    // "下一个" on the practice bar.
    void nextCharacterWanted();
    // The animation has ended, after its last line or stopped.
    void animationEnded();

private:
    void animate(const QString &ch);
    void startStrokeSteps(const QString &ch);
    void strokeStepTick();
    // Step k of the stroke-by-stroke display (-1 the grid): the picture is
    // shown as it is, then step k is drawn into it.
    void drawStrokeStep(int k);

    AppContext &m_context;
    StrokeViewWindow &m_window;
    DisplayImage *m_display;
    PracticePanel *m_practice;
    const int m_stepMargin;
    SweepPlayer *m_animation;
    bool m_animationShown = false; // since the last stop()
    QTimer *m_stepTimer;
    StrokeStepSequence m_steps;
    QString m_character; // the character of the view shown
};
