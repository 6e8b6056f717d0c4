#pragma once

class StrokeTab;
struct AppContext;

// "保存": asks for a file name and writes the stroke chart of the selected
// character as a picture of the chosen type and resolution.
void btn2Click(StrokeTab &tab, AppContext &context);
