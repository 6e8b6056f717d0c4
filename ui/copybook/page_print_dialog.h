#pragma once

#include <QStringList>

class QPrinter;
class QWidget;

// Prints the pictures of a job on a printer set up by the print dialog: its
// page range (from 1) and, where the print system cannot make copies itself,
// its copies, one A4 sheet per page picture. False when the printer failed.
bool PrintPageFilesOn(QPrinter &printer, const QStringList &PrintPageFiles);

// The system's print dialog (printer, copies, page range; "打印到文件"
// gives a PDF) for a job of page pictures, then the printing. False when the
// user cancelled or the printer failed (*error says which).
bool PrintPageFilesWithDialog(QWidget *owner, const QString &jobName, const QStringList &PrintPageFiles,
                              QString *error);

// The A4, full-sheet printer every copybook job prints on.
void SetUpPagePrinter(QPrinter &printer, const QString &jobName, int pageCount);
