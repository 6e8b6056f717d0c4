#include "app/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QLocale chineseLocale()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

} // namespace

void UseChineseLocale()
{
    QLocale::setDefault(chineseLocale());
}

bool ConfigureApplication(QApplication &app)
{
    // The name places the work folder (~/.cache/qinghe). No display name:
    // it would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("qinghe"));
    // The whole interface is Simplified Chinese, so its dialogs are too.
    auto *translator = new QTranslator(&app);
    if (!translator->load(chineseLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}
