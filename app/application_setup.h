#pragma once

class QApplication;

// What the window program sets on the application before any window exists:
// its name (not a display name, which would be appended to every window
// title), and Qt's own Chinese translation, so that the standard dialogs
// (colours, files, folders, printing) and buttons speak the interface's
// language whatever the system's. False when the translation could not be
// loaded; the dialogs then stay in English and nothing else changes.
bool ConfigureApplication(QApplication &app);
