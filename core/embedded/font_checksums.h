#pragma once

#include <QByteArrayView>
#include <QString>

// Whether a TrueType font is whole as its own checksums describe it: every
// table lies inside the file, every table matches the checksum the table
// directory gives it, and the head table's checkSumAdjustment brings the whole
// file to the sum fonts carry for this. A cut or scrambled font fails one of
// these; FreeType would open many such fonts and draw garbage. False with the
// reason otherwise. One pass over the bytes.
bool FontChecksumsHold(QByteArrayView font, QString *why);
