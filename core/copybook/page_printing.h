#pragma once

#include <QStringList>

class QPagedPaintDevice;

// Prints one sheet per page picture of the list (index = page − 1), from
// page fromPage to toPage (both from 1, included): each picture fills the
// sheet, centred and keeping its shape; a file that is missing or cannot be
// read gives an empty sheet. The device must be set up for whole A4 sheets
// without margins (a printer in full-page mode, a PDF writer). False when
// the device could not be painted on.
bool PrintPagePictures(QPagedPaintDevice &sheets, const QStringList &files, int fromPage, int toPage);
