#include "app/app_context.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "programdata/program_data.h"
#include "embedded/work_folder.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <future>

namespace {

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// What the second thread read from the program's resources, or why it failed.
struct TextResources {
    std::optional<EmbeddedData> data;
    QString error;
};

// Puts what the windows share into the context; false after telling the user
// what is wrong.
bool FormCreate(AppContext &context, TextResources resources)
{
    QString error = resources.error;
    std::optional<ProgramData> loaded;
    if (resources.data)
        loaded = MakeProgramData(std::move(*resources.data), &error);
    if (!loaded) {
        ShowMessage(nullptr, error + u'\n' + QCoreApplication::translate("Main", "程序无法继续运行，请重新安装。"));
        return false;
    }
    context.data = std::move(loaded->data);
    context.fonts = std::move(loaded->fonts);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("qinghe %s\n", QINGHE_VERSION);
        return 0;
    }
    if (!displayAvailable()) {
        std::fputs("qinghe: no graphical display here (DISPLAY is not set); "
                   "use qinghe-cli to make stroke-order pictures without a screen.\n",
                   stderr);
        return 1;
    }
    QElapsedTimer startClock;
    startClock.start();
    // Every caption is Simplified Chinese: the system's fonts are chosen for
    // that language, whatever the user's locale, or Han characters could be
    // drawn in their Japanese forms and every caption pay for a Latin font
    // with a Chinese fallback. Set before any thread reads the environment.
    if (!qEnvironmentVariableIsSet("FC_LANG"))
        qputenv("FC_LANG", "zh-cn");
    UseChineseLocale();
    // Qt takes the first thread that asks for its thread data as the main
    // one: this one asks before the second thread exists.
    QThread::currentThread();
    // The tables and font bytes are read and checked on a second thread
    // while Qt starts and the windows are built, which takes about as long.
    std::future<TextResources> reading = std::async(std::launch::async, [] {
        TextResources read;
        read.data = ReadProgramResources(&read.error);
        return read;
    });
    QApplication app(argc, argv);
    ConfigureApplication(app);

    AppContext context{EmbeddedData{}, StrokeFontSet{}, ScreenScale{}, QString{}};
    context.scale = ScreenScale::fromPixelsPerInch(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    QString folderError;
    // Only printing needs the work folder; it reports the problem when it does.
    context.WorkFolder =
        PrepareWorkFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), &folderError);
    // Building the windows reads neither the tables nor the fonts: nothing
    // of them is used before the window is shown.
    MainWindow window(context);
    if (!FormCreate(context, reading.get()))
        return 1;
    const int pinyinFont = QFontDatabase::addApplicationFontFromData(context.data.fonts.pinyinFont);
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
