#include "copybook/page_print_dialog.h"

#include "pages/page_pdf.h"
#include "output/checked_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <algorithm>

namespace {

// Where Qt's print dialog leaves the options for the CUPS job: a list of
// names and values, one after the other.
const auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The dialog's "odd/even pages" as CUPS would apply it: to the pages of the
// job as it is sent, counted from the first. The dialog has already turned
// the user's choice round for a range starting at an even page, so that it
// still means page numbers; the page numbers are what is kept here. The
// option is taken out, or the print system would pick again from the
// pages the program sends, which are then no longer the document's.
SheetChoices::PageSet takePageSet(QPrinter &printer)
{
    QPrintEngine *engine = printer.printEngine();
    QStringList options = engine->property(CupsOptions).toStringList();
    const qsizetype at = options.indexOf(QStringLiteral("page-set"));
    if (at < 0 || at % 2 != 0 || at + 1 >= options.size())
        return SheetChoices::PageSet::All;
    const QString value = options.at(at + 1);
    options.remove(at, 2);
    engine->setProperty(CupsOptions, options);
    const bool firstIsOdd = printer.printRange() != QPrinter::PageRange || printer.fromPage() % 2 == 1;
    if (value == QLatin1String("odd"))
        return firstIsOdd ? SheetChoices::PageSet::Odd : SheetChoices::PageSet::Even;
    if (value == QLatin1String("even"))
        return firstIsOdd ? SheetChoices::PageSet::Even : SheetChoices::PageSet::Odd;
    return SheetChoices::PageSet::All;
}

} // namespace

void SetUpPagePrinter(QPrinter &printer, const QString &jobName, int pageCount)
{
    printer.setDocName(jobName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The page picture is the whole sheet; the printer's own margins are its matter.
    printer.setFullPage(true);
    printer.setFromTo(1, std::max(pageCount, 1));
}

SheetChoices TakeSheetChoices(QPrinter &printer)
{
    SheetChoices choices;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        choices.fromPage = printer.fromPage();
        choices.toPage = std::max(printer.toPage(), printer.fromPage());
    }
    choices.pageSet = takePageSet(printer);
    choices.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    choices.copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    choices.collate = printer.collateCopies();
    return choices;
}

bool PrintPagePicturesOn(QPrinter &printer, const QList<QByteArray> &pictures, QString *error)
{
    const QList<int> order = PrintedPageOrder(int(pictures.size()), TakeSheetChoices(printer));
    if (order.isEmpty())
        return true; // nothing in the range: no empty job for the printer
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (file.isEmpty()) {
        if (PrintPagePictures(printer, pictures, order))
            return true;
        *error = QCoreApplication::translate("PagePrintDialog", "无法打印到“%1”。").arg(printer.printerName());
        return false;
    }
    // Printing to a file is one more file the program writes: through the
    // checked write, never the printer's own file, which is cut short on a
    // full disk and replaces the old one all the same.
    QString reason;
    const bool written = WriteFileChecked(
        file,
        [&](QIODevice &device, QString *bodyError) {
            QPdfWriter writer(&device);
            writer.setResolution(printer.resolution());
            PrepareA4Pdf(writer, printer.docName());
            if (PrintPagePictures(writer, pictures, order))
                return true;
            *bodyError = PdfNotMadeMessage();
            return false;
        },
        &reason);
    if (!written)
        *error = QCoreApplication::translate("PagePrintDialog", "没有打印到文件：%1\n%2")
                     .arg(QDir::toNativeSeparators(file), reason);
    return written;
}

bool PrintPagePicturesWithDialog(QWidget *owner, const QString &jobName, const QList<QByteArray> &pictures,
                                 QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPagePrinter(printer, jobName, int(pictures.size()));
    QPrintDialog dialog(&printer, owner);
    dialog.setMinMax(1, std::max(int(pictures.size()), 1));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintPagePicturesOn(printer, pictures, error);
}
