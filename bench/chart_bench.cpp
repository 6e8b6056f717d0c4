// How long one redraw of the stroke chart takes: every setting change redraws
// the whole chart, so this must stay far below a screen frame.
#include "app/app_context.h"
#include "app/stroke_tab.h"
#include "bench/bench_data.h"
#include "widgets/display_image.h"
#include "widgets/number_box.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ProgramData program = LoadProgramDataOrExit();
    AppContext context{program.data, program.fonts, ScreenScale::fromPixelsPerInch(96), QString()};
    StrokeTab tab(context);
    tab.resize(1280, 760);
    tab.show();
    QCoreApplication::processEvents();

    // The tab's controls by their names, as the tests find them.
    auto *input = tab.findChild<QLineEdit *>(QStringLiteral("inputBox"));
    auto *query = tab.findChild<QPushButton *>(QStringLiteral("queryButton"));
    auto *sizeBox = tab.findChild<NumberBox *>(QStringLiteral("characterSizeBox"));
    const auto *display = tab.findChild<QWidget *>(QStringLiteral("display"));
    const auto *displayPanel = tab.findChild<QWidget *>(QStringLiteral("displayPanel"));
    const QString character = QStringLiteral("罐"); // 23 strokes
    input->setText(character);
    std::printf("chart query of %s (%d px visible width), median of 50 runs:\n", qPrintable(character),
                displayPanel->width());
    for (const char *size : {"72", "150"}) {
        sizeBox->setValue(QString::fromLatin1(size).toInt());
        std::vector<double> samples;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer clock;
            clock.start();
            query->click();
            samples.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("  字号 %-4s %7.2f ms  (image %dx%d)\n", size, medianMs(samples), display->width(),
                    display->height());
    }
    return 0;
}
