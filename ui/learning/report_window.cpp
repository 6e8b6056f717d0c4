#include "learning/report_window.h"

#include "record/report_drawing.h"
#include "widgets/message_box.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

// What the window shows, drawn at the widget's size.
class ReportPicture : public QWidget {
public:
    explicit ReportPicture(const std::function<void(QPainter &, const QRectF &)> &draw) : m_draw(draw)
    {
        setMinimumSize(480, 360);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_draw)
            m_draw(painter, rect());
        else
            painter.fillRect(rect(), Qt::white);
    }

private:
    const std::function<void(QPainter &, const QRectF &)> &m_draw;
};

ReportWindow::ReportWindow(QWidget *parent) : QDialog(parent), m_picture(new ReportPicture(m_drawPicture))
{
    setWindowTitle(tr("学习报告"));
    m_picture->setObjectName(QStringLiteral("reportPicture"));
    auto *pdfButton = new QPushButton(tr("保存为PDF"));
    pdfButton->setObjectName(QStringLiteral("reportPdfButton"));
    auto *printButton = new QPushButton(tr("打印"));
    printButton->setObjectName(QStringLiteral("reportPrintButton"));
    auto *closeButton = new QPushButton(tr("关闭"));
    connect(pdfButton, &QPushButton::clicked, this, &ReportWindow::choosePdf);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pdfButton);
    buttons->addWidget(printButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

void ReportWindow::showReport(const QString &learner, const LearnerReport &report)
{
    setWindowTitle(tr("学习报告"));
    m_fileName = tr("%1-学习报告.pdf").arg(learner);
    m_drawPicture = [learner, report](QPainter &painter, const QRectF &area) {
        DrawLearnerReport(painter, area, learner, report);
    };
    // As wide as the printable part of the page and two thirds as high as wide.
    m_drawPage = [learner, report](QPainter &painter, const QRectF &page, int) {
        DrawLearnerReport(painter, QRectF(page.topLeft(), QSizeF(page.width(), page.width() * 2 / 3)), learner, report);
    };
    m_pageCount = 1;
    m_picture->update();
}

void ReportWindow::showClassOverview(const QString &className, const QList<ClassOverviewRow> &rows)
{
    setWindowTitle(tr("班级概览"));
    m_fileName = className.isEmpty() ? tr("班级概览.pdf") : tr("%1-班级概览.pdf").arg(className);
    m_drawPicture = [className, rows](QPainter &painter, const QRectF &area) {
        DrawClassOverview(painter, area, className, rows);
    };
    m_drawPage = [className, rows](QPainter &painter, const QRectF &page, int number) {
        DrawClassOverview(painter, page, className,
                          rows.mid(number * ClassOverviewRowsPerPage, ClassOverviewRowsPerPage));
    };
    m_pageCount = qMax<int>(1, (rows.size() + ClassOverviewRowsPerPage - 1) / ClassOverviewRowsPerPage);
    m_picture->update();
}

void ReportWindow::drawPages(QPagedPaintDevice &device) const
{
    if (!m_drawPage)
        return;
    QPainter painter(&device);
    const QRect page = painter.viewport();
    for (int number = 0; number < m_pageCount; ++number) {
        if (number > 0)
            device.newPage();
        m_drawPage(painter, QRectF(0, 0, page.width(), page.height()), number);
    }
}

bool ReportWindow::savePdf(const QString &path) const
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    drawPages(writer);
    return QFileInfo(path).size() > 0;
}

void ReportWindow::choosePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("保存为PDF"), m_fileName, QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty() && !savePdf(path))
        ShowMessage(this, tr("无法写入 %1").arg(path));
}

void ReportWindow::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        drawPages(printer);
}
