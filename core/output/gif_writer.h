#pragma once

#include "output/frame_sequence.h"

#include <QString>

// Writes the frames as a GIF that loops for ever. The file is written next to
// its final name and renamed into place, so a failure leaves no half file.
// False, with the reason in *error, when nothing was written; an animation
// without frames is refused, as a GIF of no size would show nothing.
bool WriteGif(const FrameSequence &frames, const QString &path, QString *error);
