#include "app/application_setup.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QLocale chineseLocale()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

QString ownTranslation(const QString &language)
{
    return QStringLiteral(":/translations/qinghe_%1.qm").arg(language);
}

// A translator for the application, or false when the file is not there.
bool install(QApplication &app, const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

} // namespace

void UseChineseLocale()
{
    QLocale::setDefault(chineseLocale());
}

QString InterfaceLanguageFor(const QStringList &preferredLanguages)
{
    for (const QString &name : preferredLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Chinese)
            return {};
        // "C" and languages Qt does not know are no language to look for.
        if (language == QLocale::C || language == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(language);
        if (QFile::exists(ownTranslation(code)))
            return code;
    }
    return {};
}

bool ConfigureApplication(QApplication &app)
{
    return ConfigureApplication(app, InterfaceLanguageFor(QLocale::system().uiLanguages()));
}

bool ConfigureApplication(QApplication &app, const QString &language)
{
    // The name places the work folder (~/.cache/qinghe). No display name:
    // it would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("qinghe"));
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The whole interface is Simplified Chinese, so its dialogs are too.
    if (language.isEmpty())
        return install(app, chineseLocale(), QStringLiteral("qt"), qtTranslations);
    const QLocale locale(language);
    if (!install(app, locale, QStringLiteral("qinghe"), QStringLiteral(":/translations")))
        return false;
    // Qt's own texts are written in English: other languages have theirs.
    if (locale.language() != QLocale::English)
        install(app, locale, QStringLiteral("qt"), qtTranslations);
    return true;
}
