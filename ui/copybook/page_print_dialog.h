#pragma once

#include "pages/page_printing.h"

class QPrinter;
class QWidget;

// The sheet choices a printer set up by the print dialog carries: its page
// range, its page order, the odd or even pages chosen in the dialog (taken
// out of the print system's own options, so that the pages are not picked a
// second time from what the program sends), and its copies where the print
// system cannot make them itself.
SheetChoices TakeSheetChoices(QPrinter &printer);

// Prints the page pictures of a job (index = page − 1) on a printer set up
// by the print dialog. Printing to a file writes the PDF through the checked
// write: an existing file is replaced whole or not at all. False, with the
// reason in *error, when the printer or the file failed.
bool PrintPagePicturesOn(QPrinter &printer, const QList<QByteArray> &pictures, QString *error);

// The system's print dialog (printer, copies, page range, odd or even pages,
// last page first; "打印到文件" gives a PDF) for a job of page pictures
// already in memory, then the printing. False when the user cancelled or the
// printing failed (*error says why).
bool PrintPagePicturesWithDialog(QWidget *owner, const QString &jobName, const QList<QByteArray> &pictures,
                                 QString *error);

// The A4, full-sheet printer every copybook job prints on.
void SetUpPagePrinter(QPrinter &printer, const QString &jobName, int pageCount);
