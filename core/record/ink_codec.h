#pragma once

#include "strokes/centre_lines.h"

#include <QByteArray>
#include <optional>

// A drawn stroke as kept in the record: its points rounded to whole design
// units (a 1024th of the cell, finer than any screen shows a child's ink),
// each the difference from the one before as two variable-length numbers,
// most of them one byte each.
QByteArray EncodeInk(const StrokeLine &line);
// nullopt for bytes that EncodeInk did not make.
std::optional<StrokeLine> DecodeInk(const QByteArray &bytes);
