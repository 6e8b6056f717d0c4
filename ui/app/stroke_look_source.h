#pragma once

#include "app/stroke_view_dispatch.h"
#include "practice/practice_panel.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_chart.h"

// The stroke-order tab's look as plain values, for the windows that draw
// with it (the full-screen window reads it at every drawing) without knowing
// the tab's controls.
class StrokeLookSource {
public:
    // Grid, its line style and colour, the gaps between cells, split mode,
    // outline and colours.
    virtual StrokeChartSettings lookSettings() const = 0;
    // "速度" of the animation.
    virtual SweepSpeed sweepSpeed() const = 0;
    // "查询类型" and the practice's 要求 and 描红, which the full screen opens with.
    virtual QueryType chosenQueryType() const = 0;
    virtual PracticePanel::Choices practiceChoices() const = 0;

protected:
    ~StrokeLookSource() = default;
};
