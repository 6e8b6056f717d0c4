#pragma once

#include "export/stroke_picture.h"
#include "strokes/stroke_animation.h"
#include "strokes/stroke_chart.h"

#include <QSize>
#include <QString>
#include <functional>

class QWidget;
struct AppContext;

// Asks for the name of a file to write, offering suggestedName when there is
// one; the name filter's patterns follow its description and are hidden.
// withExtension fixes the chosen name's extension; an existing file is only
// replaced after the user agrees. Empty when the user cancels or declines to
// overwrite.
QString AskSaveFileName(QWidget &owner, const QString &filter,
                        const std::function<QString(const QString &)> &withExtension,
                        const QString &suggestedName = {});

// What "保存动画" saves: the animation as the display shows it.
struct AnimationSaveRequest {
    StrokeChartSettings look;
    SweepSpeed speed = SweepSpeed::Normal;
    // "逐笔显示" is chosen: one stroke every 0.8 seconds instead of the sweep.
    bool strokeByStroke = false;
    // The frames are drawn at the display's size, then cut to its practice cell.
    QSize display;
};

// "保存": asks for a file name and writes the stroke chart of ch as a picture
// of the chosen type and resolution.
void SaveChartPicture(QWidget &owner, const AppContext &context, const QString &ch, const PictureRequest &request);

// "保存动画": the same for the animation of ch as an animated GIF: the sweep
// of "动画演示", or the steps of "逐笔显示" when that view is chosen.
void SaveAnimation(QWidget &owner, const AppContext &context, const QString &ch, const AnimationSaveRequest &request);
