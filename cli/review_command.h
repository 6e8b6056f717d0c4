#pragma once

#include <QStringList>

// qinghe-cli review LEARNER: today's queue, the due characters and the new ones.
int RunReviewCommand(const QStringList &arguments);
