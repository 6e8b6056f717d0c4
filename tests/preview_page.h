#pragma once

#include "copybook/copybook_layout.h"
#include "tests/test_support.h"

#include <QImage>
#include <QPainter>

// A copybook page as the preview sheet of a 96 pixels-per-inch screen shows
// it, drawn at Zoom pixels per point so that whole points land on whole
// pixels, for tests that find the cells by their ink.
namespace PreviewPage {

constexpr qreal Width = 794 * 0.75;
constexpr qreal Height = 1123 * 0.75;
constexpr int Zoom = 2;

// The text without grid or page numbers, in colours that tell the cells
// apart: model red, tracing green, grid blue.
inline CopybookSettings ColouredSettings(const QString &text, int rows, int tracing)
{
    CopybookSettings settings;
    settings.text = text;
    settings.rowsPerCharacter = rows;
    settings.tracingRows = tracing;
    settings.frameKind = FrameKind::None;
    settings.pageNumbers = false;
    settings.modelColour = RgbColour(0xFF0000);
    settings.tracingColour = RgbColour(0x00FF00);
    settings.frameColour = RgbColour(0x0000FF);
    settings.scale = At96;
    return settings;
}

struct Drawn {
    QImage picture;
    CopybookPageOutcome outcome;
};

inline Drawn Draw(const CopybookSettings &settings, int page, QImage::Format format)
{
    QImage picture(QSize(int(Width * Zoom) + 1, int(Height * Zoom) + 1), format);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(Zoom, Zoom);
    const CopybookPageOutcome outcome = CopybookPageLayout(painter, TestFonts(), settings, Width, Height, page);
    painter.end();
    return {picture, outcome};
}

} // namespace PreviewPage
