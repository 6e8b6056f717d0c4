#pragma once

class QApplication;

// Makes Simplified Chinese (China) the default locale, the interface's own
// language. Qt allows this only while the process has a single thread, so the
// program does it first thing.
void UseChineseLocale();

// What the window program sets on the application before any window exists:
// its name (not a display name, which would be appended to every window
// title), and Qt's own Chinese translation, so that the standard dialogs
// (colours, files, folders, printing) and buttons speak the interface's
// language whatever the system's. False when the translation could not be
// loaded; the dialogs then stay in English and nothing else changes.
// Expects UseChineseLocale() to have been called.
bool ConfigureApplication(QApplication &app);
