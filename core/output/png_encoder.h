#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Writes picture as an 8-bit RGBA PNG with its density (pHYs) recorded. The
// pictures of this program are mostly one flat background with a few flat
// colours: every row stored as its difference from the row above (the Up
// filter) and compressed by RowDeflater come out about as small as
// Qt's writer makes them, in a small part of its time. The pixels are the
// picture's own, unpremultiplied exactly as Qt's writers store them.
// False with *error set when the device refused the bytes (an empty reason
// then: the device's own error says more) or there was no memory to encode.
bool WritePng(const QImage &picture, QIODevice &device, QString *error);
