#pragma once

#include <QString>
#include <optional>

// The text of a --chars-file option: UTF-8, from standard input for "-",
// line breaks dropped so a long list can be kept one line at a time, at most
// MaxInputBytes (cli/input_file.h). A byte
// that is not UTF-8 anywhere, also a last character cut off part-way, makes
// the whole file unusable: nullopt with the reason in *error.
std::optional<QString> ReadCharsFile(const QString &name, QString *error);
