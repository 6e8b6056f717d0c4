#pragma once

#include "app/app_context.h"
#include "embedded/embedded_data.h"
#include "strokes/stroke_fonts.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

// The embedded tables and fonts, loaded once per test program.
const EmbeddedData &TestData();
const StrokeFontSet &TestFonts();

// What the window program hands its tabs, on a screen of 96 pixels per inch.
AppContext TestContext();

inline const ScreenScale At96 = ScreenScale::fromPixelsPerInch(96);
constexpr QRgb White = 0xFFFFFFFF;

// A file's bytes, or none when it cannot be read.
QByteArray FileBytes(const QString &path);
// The pages of a PDF file's bytes.
int PdfPageCount(const QByteArray &pdf);
