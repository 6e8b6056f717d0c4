#include "app/display_views.h"

#include "strokes/stroke_step.h"
#include "widgets/display_image.h"

#include <QPainter>
#include <QTimer>

void AnimateOnDisplay(DisplayImage *image, AppContext &context, const QString &ch, const QString &digits,
                      const StrokeChartSettings &settings, SweepSpeed speed, SweepClock &clock,
                      const std::function<void(int)> &onStrokeStarted)
{
    context.query.AnimationStopRequested = false;
    context.query.QueryFinished = false;
    DisplaySweepHost host(image, context.query, speed, clock);
    host.onStrokeStarted = onStrokeStarted;
    SweepStrokes(image->picture(), context.fonts, ch, digits, settings, host);
}

void StrokeStepOnDisplay(DisplayImage *image, AppContext &context, const QString &ch, int k,
                         const StrokeChartSettings &settings, int sideMargin, QTimer *stepTimer)
{
    if (!image->pictureFitsWidget())
        image->clearPicture();
    const StrokeStepGeometry geometry = StrokeStepLayout(image->size(), context.scale, sideMargin);
    int offsetX = 0;
    int offsetY = 0;
    const int n = CountStrokesAndCentre(context.fonts, ch, geometry.fsize, offsetX, offsetY);
    const auto drawStep = [&](int step) {
        QPainter painter(&image->picture());
        painter.scale(context.scale.PixelsPerPoint, context.scale.PixelsPerPoint);
        DrawStrokeStepOn(painter, context.fonts, ch, step, geometry, settings);
    };
    if (k == -1)
        drawStep(-1);
    image->repaintNow();
    // The stroke filled now reaches the screen with the next step's repaint.
    if (k != -1)
        drawStep(k);
    if (k == n)
        stepTimer->stop();
    else
        stepTimer->start();
}
