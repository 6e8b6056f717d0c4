#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <memory>

// While one of these lives on a thread, the pictures made there by
// NewPictureImage share one block of pixel memory, kept from one picture to
// the next and grown to the largest: a worker drawing thousands of pictures
// pays for their memory once instead of for each. A picture holds the block
// until its last copy is gone; a new picture made while an older one is still
// held gets memory of its own, so no picture ever sees another's pixels.
class KeptPictureMemory {
public:
    KeptPictureMemory();
    ~KeptPictureMemory();
    KeptPictureMemory(const KeptPictureMemory &) = delete;
    KeptPictureMemory &operator=(const KeptPictureMemory &) = delete;
};

// Pictures held at once by all workers together stay within this; a large
// 字号 at 600 dpi makes pictures of hundreds of megabytes.
constexpr qint64 ExportMemoryBudget = qint64(2) << 30;

// An uninitialised picture of size in format (a 32-bit one); null when there
// is no memory.
QImage NewPictureImage(QSize size, QImage::Format format);
