#pragma once

#include "app/app_context.h"
#include "app/display_sweep_host.h"
#include "strokes/stroke_chart.h"

class DisplayImage;
class QTimer;

// The single-cell views as every window shows them in its display image; the
// window only chooses the sizes and gathers the settings.

// Writes ch into the display's picture as it is now sized, line by line with
// the event loop running. While it runs AnimationStopRequested and
// QueryFinished are false: a query arriving meanwhile asks it to stop and
// waits for its return instead of starting a second display inside it.
// onStrokeStarted, if set, hears of every stroke as it begins.
void AnimateOnDisplay(DisplayImage *image, AppContext &context, const QString &ch, const QString &digits,
                      const StrokeChartSettings &settings, SweepSpeed speed, SweepClock &clock,
                      const std::function<void(int)> &onStrokeStarted = {});

// Step k of the stroke-by-stroke view (-1 the grid), the character as high as
// the display less sideMargin pixels; the timer runs until the last stroke.
void StrokeStepOnDisplay(DisplayImage *image, AppContext &context, const QString &ch, int k,
                         const StrokeChartSettings &settings, int sideMargin, QTimer *stepTimer);
