#include "windows/letter_chart_window.h"

#include "app/embedded_data.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

LetterChartWindow::LetterChartWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("英文字母书写顺序图"));
    img1 = new QLabel;
    // Filled edge to edge, shape not kept: the chart is meant to be read from
    // the back of a classroom on whatever screen there is.
    img1->setScaledContents(true);
    // Without this the picture's own size would be the window's smallest size.
    img1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(img1);
    resize(784, 562);
}

void LetterChartWindow::showChart()
{
    // Decoded when first asked for: the window is made with the main window,
    // and the picture would cost its start-up a tenth of a second.
    if (img1->pixmap().isNull()) {
        QPixmap chart;
        chart.loadFromData(EmbeddedResource(QStringLiteral("letter_chart.png")), "PNG");
        img1->setPixmap(chart);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}
