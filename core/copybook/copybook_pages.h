#pragma once

#include "copybook/copybook_layout.h"
#include "pages/page_files.h"

// The Chinese copybook's pages for the shared page writers: each call draws
// one page with CopybookPageLayout and names the character that stopped it.
DrawPageFunction CopybookPageDrawer(const CopybookSettings &settings);

// What a page that stopped at a character without strokes says.
QString NoStrokeDataMessageFor(QChar ch);

// Every page of the copybook as pictures in folder, as "保存" writes them.
PageFilesResult WriteCopybookPageFiles(const FontBytes &fonts, const CopybookSettings &settings, const QString &folder,
                                       PictureType type, Resolution resolution, int threads);
