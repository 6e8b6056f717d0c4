#pragma once

#include <QString>

class QWidget;

// A plain message with an OK button, titled with the program's name.
void ShowMessage(QWidget *parent, const QString &text);
// The OK/Cancel question with Cancel as the default button; true on OK.
bool AskOkCancel(QWidget *parent, const QString &caption, const QString &text);
