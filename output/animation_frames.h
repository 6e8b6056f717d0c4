#pragma once

#include "output/frame_sequence.h"
#include "strokes/stroke_chart.h"

// The window's "动画演示" on a white picture of the given size: the grid, then
// the sweep sampled often enough that the whole animation lasts a few seconds.
// Its last frame is the finished display. Empty for an empty size.
FrameSequence SweepFrames(const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                          const StrokeChartSettings &settings, QSize size);

// The window's "逐笔显示": the grid (and outline), then one stroke more every
// 0.8 seconds. Empty when the character has no strokes or the size is empty.
FrameSequence StepFrames(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &settings,
                         const ScreenScale &scale, QSize size);
