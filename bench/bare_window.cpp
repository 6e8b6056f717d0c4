// The floor for the start-up benchmark: a bare Qt window shown maximised and
// closed as soon as it is up. With --chinese-label it shows one line of
// Chinese, which costs the loading of a Chinese system font, as any window
// with a Chinese caption pays.
#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    if (app.arguments().contains(QStringLiteral("--chinese-label")))
        window.setCentralWidget(new QLabel(QStringLiteral("请输入汉字：")));
    window.showMaximized();
    QTimer::singleShot(0, &app, [&] {
        std::printf("ready after %lld ms\n", static_cast<long long>(clock.elapsed()));
        app.quit();
    });
    return app.exec();
}
