#pragma once

#include "pages/page_files.h"

class QPdfWriter;

// Writes pageCount A4 pages as one PDF through the one checked write routine.
// Every page is drawn by drawPage on the PDF's own painter, so characters and
// grids stay vector paths and keep sharp at any size. The file is committed
// only when every page was drawn whole: a page that stops is listed in
// *failures and the old file stays. False, with the reason in *error, when
// the file was not written.
bool WritePagePdf(const QString &path, const StrokeFontSet &fonts, int pageCount, const DrawPageFunction &drawPage,
                  const QString &title, QList<PageFailure> *failures, QString *error);

// A4 in points, as the PDF measures it: 210 × 297 mm.
QSizeF A4SheetPoints();

// Sets a PDF writer up for the program's pages: A4 without margins, with the
// title given and the program as its creator.
void PrepareA4Pdf(QPdfWriter &writer, const QString &title);
// The reason given when the PDF's painter fails, in the message language.
QString PdfNotMadeMessage();
