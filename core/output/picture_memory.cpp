#include "output/picture_memory.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr size_t HugePage = size_t(2) << 20;

// Pixel memory of the size of a picture or more. Blocks of megabytes are
// aligned and advised to be backed by huge pages: a fresh 300-dpi chart or a
// 600-dpi page costs a page fault every 4 kB on first touch otherwise, which
// took as long as drawing the page, and two threads faulting at once wait for
// each other in the kernel.
struct FreeLargeBlock {
    void operator()(unsigned char *block) const { std::free(block); }
};
using LargeBlock = std::unique_ptr<unsigned char[], FreeLargeBlock>;

// Null when there is no memory.
LargeBlock AllocateLargeBlock(size_t bytes)
{
    if (bytes < HugePage)
        return LargeBlock(static_cast<unsigned char *>(std::malloc(std::max<size_t>(bytes, 1))));
    const size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
    auto *block = static_cast<unsigned char *>(std::aligned_alloc(HugePage, rounded));
    if (block)
        ::madvise(block, rounded, MADV_HUGEPAGE); // only advice: without it the block works all the same
    return LargeBlock(block);
}

struct KeptBlock {
    LargeBlock memory;
    size_t capacity = 0;
    // Whether a picture still uses the block; cleared by the last copy of
    // that picture, on whichever thread it ends.
    std::atomic<bool> lent{false};
};

struct ThreadKeep {
    int scopes = 0; // KeptPictureMemory alive on this thread
    std::shared_ptr<KeptBlock> block;
};

ThreadKeep &threadKeep()
{
    thread_local ThreadKeep keep;
    return keep;
}

void giveBack(void *info)
{
    auto *holder = static_cast<std::shared_ptr<KeptBlock> *>(info);
    (*holder)->lent = false;
    delete holder;
}

} // namespace

KeptPictureMemory::KeptPictureMemory()
{
    ++threadKeep().scopes;
}

KeptPictureMemory::~KeptPictureMemory()
{
    ThreadKeep &keep = threadKeep();
    if (--keep.scopes == 0)
        keep.block.reset(); // a picture still out keeps the block until it ends
}

QImage NewPictureImage(QSize size, QImage::Format format)
{
    ThreadKeep &keep = threadKeep();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    if (keep.scopes == 0 || size.isEmpty())
        return QImage(size, format);
    if (keep.block && keep.block->lent)
        return QImage(size, format);
    if (!keep.block || keep.block->capacity < bytes) {
        keep.block.reset(); // the old block's memory goes before the larger one is asked for
        auto block = std::make_shared<KeptBlock>();
        block->memory = AllocateLargeBlock(bytes);
        if (!block->memory)
            return QImage(size, format);
        block->capacity = bytes;
        keep.block = std::move(block);
    }
    keep.block->lent = true;
    return QImage(keep.block->memory.get(), size.width(), size.height(), bytesPerLine, format, giveBack,
                  new std::shared_ptr<KeptBlock>(keep.block));
}
