#pragma once

#include <QStringList>

// qinghe-cli chart CHAR -o FILE: the stroke chart of one character as a picture file.
int RunChartCommand(const QStringList &arguments);
