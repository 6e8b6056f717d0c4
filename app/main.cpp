#include "app/app_context.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/message_box.h"
#include "app/program_data.h"
#include "app/work_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Loads everything the windows share; false after telling the user what is wrong.
bool FormCreate(AppContext &context)
{
    QString error;
    std::optional<ProgramData> loaded = LoadProgramData(&error);
    if (!loaded) {
        ShowMessage(nullptr, error + QStringLiteral("\n程序无法继续运行，请重新安装。"));
        return false;
    }
    context.data = std::move(loaded->data);
    context.fonts = std::move(loaded->fonts);
    context.scale = ScreenScale::fromPixelsPerInch(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    context.WorkFolder = PrepareWorkFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), &error);
    // Only printing needs the work folder; it reports the problem when it does.
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("qinghe: no graphical display here (DISPLAY is not set); "
                   "use qinghe-cli to make stroke-order pictures without a screen.\n",
                   stderr);
        return 1;
    }
    QElapsedTimer startClock;
    startClock.start();
    QApplication app(argc, argv);
    ConfigureApplication(app);

    AppContext context{EmbeddedData{}, StrokeFontSet{}, ScreenScale{}, QString{}, QueryState{}};
    if (!FormCreate(context))
        return 1;
    const int pinyinFont = QFontDatabase::addApplicationFontFromData(context.data.fonts.pinyinFont);

    MainWindow window(context);
    window.showMaximized();

    // Used by the start-up benchmark: quit as soon as the window is up.
    if (app.arguments().contains(QStringLiteral("--quit-when-ready"))) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("ready after %lld ms\n", static_cast<long long>(startClock.elapsed()));
            app.quit();
        });
    }
    const int status = app.exec();
    QFontDatabase::removeApplicationFont(pinyinFont);
    return status;
}
