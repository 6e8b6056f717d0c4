#include "windows/letter_chart_window.h"

#include "embedded/embedded_data.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

LetterChartWindow::LetterChartWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("英文字母书写顺序图"));
    m_chartLabel = new QLabel;
    m_chartLabel->setObjectName(QStringLiteral("chartLabel"));
    // Filled edge to edge, shape not kept: the chart is meant to be read from
    // the back of a classroom on whatever screen there is.
    m_chartLabel->setScaledContents(true);
    // Without this the picture's own size would be the window's smallest size.
    m_chartLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chartLabel);
    resize(784, 562);
}

void LetterChartWindow::showChart()
{
    // Decoded when first asked for: the window is made with the main window,
    // and the picture would cost its start-up a tenth of a second.
    if (m_chartLabel->pixmap().isNull()) {
        QPixmap chart;
        chart.loadFromData(EmbeddedResource(QStringLiteral("letter_chart.png")), "PNG");
        m_chartLabel->setPixmap(chart);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}
