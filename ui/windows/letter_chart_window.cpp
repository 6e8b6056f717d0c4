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
    // As large as the window allows, its shape kept (letters stretched wide
    // are not the letters a child should copy), centred on white.
    m_chartLabel->setAlignment(Qt::AlignCenter);
    m_chartLabel->setAutoFillBackground(true);
    QPalette white = m_chartLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_chartLabel->setPalette(white);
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
    if (m_chart.isNull())
        m_chart.loadFromData(EmbeddedResource(QStringLiteral("letter_chart.png")), "PNG");
    setWindowState(windowState() | Qt::WindowMaximized);
    fitChart();
    exec();
}

void LetterChartWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitChart();
}

void LetterChartWindow::fitChart()
{
    if (m_chart.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap fitted = m_chart.scaled(m_chartLabel->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    m_chartLabel->setPixmap(fitted);
}
