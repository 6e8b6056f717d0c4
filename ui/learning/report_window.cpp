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

// The report drawn at the widget's size.
class ReportPicture : public QWidget {
public:
    ReportPicture(const QString &learner, const LearnerReport &report)
        : m_learner(learner)
        , m_report(report)
    {
        setMinimumSize(480, 360);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        DrawLearnerReport(painter, rect(), m_learner, m_report);
    }

private:
    const QString &m_learner;
    const LearnerReport &m_report;
};

namespace {

// The report on the printable part of one page, as wide as it is and two thirds as high as wide.
void drawOnPage(QPagedPaintDevice &device, const QString &learner, const LearnerReport &report)
{
    QPainter painter(&device);
    const QRect page = painter.viewport();
    DrawLearnerReport(painter, QRectF(0, 0, page.width(), page.width() * 2 / 3.0), learner, report);
}

} // namespace

ReportWindow::ReportWindow(QWidget *parent)
    : QDialog(parent)
    , m_picture(new ReportPicture(m_learner, m_report))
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
    m_learner = learner;
    m_report = report;
    m_picture->update();
}

bool ReportWindow::savePdf(const QString &path) const
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    drawOnPage(writer, m_learner, m_report);
    return QFileInfo(path).size() > 0;
}

void ReportWindow::choosePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("保存学习报告"),
                                                      m_learner + QStringLiteral("-学习报告.pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty() && !savePdf(path))
        ShowMessage(this, tr("无法写入 %1").arg(path));
}

void ReportWindow::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        drawOnPage(printer, m_learner, m_report);
}
