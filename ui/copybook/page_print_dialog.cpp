#include "copybook/page_print_dialog.h"

#include "copybook/page_printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

void SetUpPagePrinter(QPrinter &printer, const QString &jobName, int pageCount)
{
    printer.setDocName(jobName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page picture is the whole sheet; the printer's own margins are its matter.
    printer.setFullPage(true);
    printer.setFromTo(1, std::max(pageCount, 1));
}

bool PrintPageFilesOn(QPrinter &printer, const QStringList &PrintPageFiles)
{
    const int count = int(PrintPageFiles.size());
    int from = 1;
    int to = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(printer.fromPage(), 1);
        to = std::min(printer.toPage(), count);
    }
    if (from > to)
        return true;
    const QStringList range = PrintPageFiles.mid(from - 1, to - from + 1);
    QStringList sheets;
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    for (int copy = 0; copy < copies; ++copy)
        sheets << range;
    return PrintPagePictures(printer, sheets, 1, int(sheets.size()));
}

bool PrintPageFilesWithDialog(QWidget *owner, const QString &jobName, const QStringList &PrintPageFiles,
                              QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPagePrinter(printer, jobName, int(PrintPageFiles.size()));
    QPrintDialog dialog(&printer, owner);
    dialog.setMinMax(1, std::max(int(PrintPageFiles.size()), 1));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!PrintPageFilesOn(printer, PrintPageFiles)) {
        *error = QStringLiteral("无法打印到“%1”。").arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                                         : printer.printerName());
        return false;
    }
    return true;
}
