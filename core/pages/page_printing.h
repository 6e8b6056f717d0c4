#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class QPagedPaintDevice;

// What a print dialog chose about the sheets that come out: the range, odd or
// even page numbers only, the order, and the copies the program makes itself
// (1 where the print system makes them).
struct SheetChoices {
    enum class PageSet { All, Odd, Even };
    int fromPage = 1;
    int toPage = 0; // 0: the last page
    PageSet pageSet = PageSet::All;
    bool lastPageFirst = false;
    int copies = 1;
    bool collate = true; // each copy whole, rather than every page repeated in place
};

// The pages (from 1) in the order their sheets are printed.
QList<int> PrintedPageOrder(int pageCount, const SheetChoices &choices);

// The encoded page pictures of a job, read into memory at once (index =
// page − 1), so that nothing that happens to the files afterwards can change
// what is printed. A file that is missing or cannot be read gives an empty
// entry, which prints as an empty sheet.
QList<QByteArray> ReadPagePictureFiles(const QStringList &files);

// Prints one sheet for each page of `order` (from 1): its picture fills the
// sheet, centred and keeping its shape. The device must be set up for whole
// A4 sheets without margins (a printer in full-page mode, a PDF writer).
// False when the device could not be painted on.
bool PrintPagePictures(QPagedPaintDevice &sheets, const QList<QByteArray> &pictures, const QList<int> &order);
