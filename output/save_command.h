#pragma once

class StrokeTab;
struct AppContext;

// "保存": asks for a file name and writes the stroke chart of the selected
// character as a picture of the chosen type and resolution.
void btn2Click(StrokeTab &tab, AppContext &context);

// "保存动画": the same for the animation of the selected character as an
// animated GIF: the sweep of "动画演示", or the steps of "逐笔显示" when that
// view is chosen, at the size of the display.
void SaveAnimationClick(StrokeTab &tab, AppContext &context);
