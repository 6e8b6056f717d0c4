#pragma once

#include "strokes/glyph_model.h"

#include <QSize>

class QPainter;

// "少年强则国强", sized to the window, on a painter in pixels. Written in the
// system's 楷体 where it is installed, otherwise in our own Kai stroke font.
void DrawGreetingOn(QPainter &painter, const StrokeFontSet &fonts, QSize windowSize, const ScreenScale &scale);
