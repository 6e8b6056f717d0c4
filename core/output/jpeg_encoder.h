#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes picture as a baseline JPEG of quality 75 with its density recorded:
// the very bytes Qt's own jpeg writer makes of it at its defaults, through the
// same libjpeg, but handed the picture's 32-bit rows as they lie (libjpeg-turbo
// reads B, G, R and a byte it skips) instead of copying every row to 24 bits
// first, which took a third of the writer's time. The pictures of this program
// are opaque when written as JPEG; like Qt's writer, it ignores alpha. Other
// formats than the 32-bit ones go through Qt's writer. False with *error set
// when the device refused the bytes (an empty reason then: the device's own
// error says more) or libjpeg failed.
bool WriteJpeg(const QImage &picture, QIODevice &device, QString *error);
