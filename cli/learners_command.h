#pragma once

#include <QStringList>

// qinghe-cli learners: lists, adds, renames and removes the learners of the record.
int RunLearnersCommand(const QStringList &arguments);
