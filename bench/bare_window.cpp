// The floor for the start-up benchmark: a bare Qt window shown maximised and
// closed as soon as it is up.
#include <QApplication>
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
    window.showMaximized();
    QTimer::singleShot(0, &app, [&] {
        std::printf("ready after %lld ms\n", static_cast<long long>(clock.elapsed()));
        app.quit();
    });
    return app.exec();
}
