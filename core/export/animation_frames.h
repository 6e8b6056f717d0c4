#pragma once

#include "output/frame_sequence.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_chart.h"

// Animations as the window shows them on a display of a given size, each
// frame cut to a part of that display (the whole display, or the practice
// cell with a small margin: what a slide or a chat message needs).

// What an animation file shows: the window's "动画演示" or its "逐笔显示".
enum class AnimationMode { Sweep, Steps };
inline constexpr Choice<AnimationMode> AnimationModes[] = {
    {AnimationMode::Sweep, QT_TRANSLATE_NOOP("Choices", "动画演示"), "sweep"},
    {AnimationMode::Steps, QT_TRANSLATE_NOOP("Choices", "逐笔显示"), "steps"},
};
constexpr AnimationMode DefaultAnimationMode = AnimationMode::Sweep;

// The practice cell of each view on a display of the given size, with a
// margin of 10 pixels, within the display.
QRect SweepCellArea(QSize display);
QRect StepCellArea(QSize display, const ScreenScale &scale);

// With settings.strokeNames every frame has a strip under the part shown that
// names the stroke being written.
// The window's "动画演示": the grid, then the sweep at the window's pace for
// the chosen speed, in frames of 40 ms. Its last frame is the finished display.
// Empty when the display or the part shown is empty.
FrameSequence SweepFrames(const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                          const StrokeChartSettings &settings, QSize display, QRect shown, SweepSpeed speed);

// The window's "逐笔显示": the grid (and outline), then one stroke more every
// 0.8 seconds. Empty when the character has no strokes, or the display or the
// part shown is empty.
FrameSequence StepFrames(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &settings,
                         const ScreenScale &scale, QSize display, QRect shown);
