#pragma once

#include <QString>
#include <optional>

// The first argument that is not UTF-8 text, described for a message
// ("argument 2 ('中\uFFFD') is not UTF-8 text"), or nullopt. Qt would turn its
// bad bytes into U+FFFD without a word, so a text, a title or a file name
// would silently be another: refused as a --chars-file that is not UTF-8 is.
std::optional<QString> ArgumentNotUtf8(int argc, char *argv[]);
