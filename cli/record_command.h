#pragma once

#include <QStringList>

// qinghe-cli record: exports and imports learners as JSON, and sets whether ink is kept.
int RunRecordCommand(const QStringList &arguments);
