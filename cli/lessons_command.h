#pragma once

#include <QStringList>

// qinghe-cli lessons: lists the lessons of the record, or imports them from a file.
int RunLessonsCommand(const QStringList &arguments);
