#pragma once

#include "lettercopybook/letter_pages.h"
#include "output/picture_file.h"

// The A4 page bitmap of a resolution: 794 × 1123, 2480 × 3508 or 4961 × 7016 pixels.
QSize A4PagePixels(Resolution resolution);

// Page `page` of the copybook drawn into a new A4 picture of the chosen type
// and resolution, its layout in points the same as on the screen (scale);
// null with *error set when the picture cannot be allocated.
QImage RenderLetterPagePicture(const StrokeFontSet &fonts, const LetterCopybookSettings &settings, int page,
                               PictureType type, Resolution resolution, const ScreenScale &scale, QString *error);
