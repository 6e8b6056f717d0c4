#pragma once

#include <QStringList>

// qinghe-cli export (--all | --chars TEXT) -o DIR: one stroke-chart picture per character.
int RunExportCommand(const QStringList &arguments);
