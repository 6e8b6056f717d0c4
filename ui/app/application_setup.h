#pragma once

#include <QString>
#include <QStringList>

class QApplication;

// Makes Simplified Chinese (China) the default locale, the interface's own
// language. Qt allows this only while the process has a single thread, so the
// program does it first thing.
void UseChineseLocale();

// The language the window speaks for a user who prefers `preferredLanguages`
// (QLocale::uiLanguages(), best first): the first of them that the program
// has a translation for (translations/qinghe_LANG.ts, "en"), unless a Chinese
// one comes before it; an empty string for Chinese, the language the texts
// are written in. So Chinese stays under every locale that has no
// translation, and a Chinese user's later choices never win.
QString InterfaceLanguageFor(const QStringList &preferredLanguages);

// What the window program sets on the application before any window exists:
// its name (not a display name, which would be appended to every window
// title), and the translations of the system locale's interface language
// (InterfaceLanguageFor). In Chinese that is Qt's own Chinese translation,
// so that the standard dialogs (colours, files, folders, printing) and
// buttons speak the interface's language whatever the system's; in another
// language the program's own translation, and Qt's where it has one. False
// when a translation could not be loaded; those texts then stay as written
// and nothing else changes. Expects UseChineseLocale() to have been called.
bool ConfigureApplication(QApplication &app);
bool ConfigureApplication(QApplication &app, const QString &language);
