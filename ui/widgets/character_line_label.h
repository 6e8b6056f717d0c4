#pragma once

#include <QString>

class QLabel;

// Shows line on label, followed by the words of 组词 of ch where the label
// has room for them; where it has not, the words become the label's tooltip.
void ShowCharacterLineWithWords(QLabel *label, const QString &line, const QString &ch);
