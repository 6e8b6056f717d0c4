#pragma once

#include <QString>

class QLabel;

// Shows line on label, followed by the words of 组词 of ch where room (the
// width the text may take) holds them; else the words become the tooltip.
void ShowCharacterLineWithWords(QLabel *label, const QString &line, const QString &ch, int room);
