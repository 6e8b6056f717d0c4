#pragma once

#include <QString>

class QWidget;

// The folder of the last successful choice of any command that writes
// several pictures; empty until the first choice, never stored.
QString &LastFolder();

// A folder path ending in exactly one "/" (the root stays "/").
QString WithTrailingSlash(const QString &folder);

// Asks for a folder, starting at initial when it exists. Returns it with a
// trailing "/", or empty when the user cancels.
QString ChooseFolder(QWidget *owner, const QString &initial);
