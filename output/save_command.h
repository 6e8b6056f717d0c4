#pragma once

#include <QString>
#include <functional>

class QWidget;
class StrokeTab;
struct AppContext;

// Asks for the name of a file to write, offering suggestedName when there is
// one; the name filter's patterns follow its description and are hidden.
// withExtension fixes the chosen name's extension; an existing file is only
// replaced after the user agrees. Empty when the user cancels or declines to
// overwrite.
QString AskSaveFileName(QWidget &owner, const QString &filter,
                        const std::function<QString(const QString &)> &withExtension,
                        const QString &suggestedName = {});

// "保存": asks for a file name and writes the stroke chart of the selected
// character as a picture of the chosen type and resolution.
void btn2Click(StrokeTab &tab, AppContext &context);

// "保存动画": the same for the animation of the selected character as an
// animated GIF: the sweep of "动画演示", or the steps of "逐笔显示" when that
// view is chosen, at the size of the display.
void SaveAnimationClick(StrokeTab &tab, AppContext &context);
