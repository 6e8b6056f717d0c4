#pragma once

#include <QStringList>

// qinghe-cli report LEARNER: what was learned, what is due, retention and the mistakes.
int RunReportCommand(const QStringList &arguments);
