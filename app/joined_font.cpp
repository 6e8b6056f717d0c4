#include "app/joined_font.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct FilePlace {
    QByteArray path;
    off_t offset = 0;
};

// Which file of the running program holds the bytes at `address`, and where.
std::optional<FilePlace> filePlaceOf(const void *address)
{
    struct Search {
        ElfW(Addr) address;
        std::optional<FilePlace> found;
    } search{reinterpret_cast<ElfW(Addr)>(address), std::nullopt};

    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) -> int {
            auto *s = static_cast<Search *>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type != PT_LOAD || s->address < start || s->address >= start + segment.p_filesz)
                    continue;
                // The program itself is listed without a name.
                const QByteArray path = info->dlpi_name[0] ? QByteArray(info->dlpi_name) : QByteArray("/proc/self/exe");
                s->found = FilePlace{path, off_t(segment.p_offset + (s->address - start))};
                return 1;
            }
            return 0;
        },
        &search);
    return search.found;
}

JoinedFont mappedJoin(const QByteArray &head, const QByteArray &body)
{
    const std::optional<FilePlace> place = filePlaceOf(body.constData());
    if (!place || place->offset < head.size())
        return {};
    const off_t fontOffset = place->offset - head.size();
    const off_t mapOffset = fontOffset / sysconf(_SC_PAGESIZE) * sysconf(_SC_PAGESIZE);
    const size_t lead = size_t(fontOffset - mapOffset);
    const size_t length = lead + size_t(head.size() + body.size());

    const int file = open(place->path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    void *mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, mapOffset);
    close(file);
    if (mapping == MAP_FAILED)
        return {};
    std::shared_ptr<const void> storage(mapping, [length](const void *p) { munmap(const_cast<void *>(p), length); });

    char *font = static_cast<char *>(mapping) + lead;
    // The file on disk may not be the one that was loaded (a library replaced
    // while the program runs): then the mapping is of no use.
    if (std::memcmp(font + head.size(), body.constData(), size_t(body.size())) != 0)
        return {};
    std::memcpy(font, head.constData(), size_t(head.size()));
    mprotect(mapping, length, PROT_READ);
    return {QByteArray::fromRawData(font, head.size() + body.size()), storage};
}

QByteArray copiedJoin(const QByteArray &head, const QByteArray &body)
{
    QByteArray font(head.size() + body.size(), Qt::Uninitialized);
    std::memcpy(font.data(), head.constData(), size_t(head.size()));
    std::memcpy(font.data() + head.size(), body.constData(), size_t(body.size()));
    return font;
}

} // namespace

JoinedFont JoinFontParts(const QByteArray &headLine, const QByteArray &body)
{
    const qsizetype end = headLine.indexOf('\n');
    QByteArray line = end < 0 ? headLine : headLine.left(end);
    std::reverse(line.begin(), line.end());
    // Decoding skips anything outside the alphabet, such as a stray CR.
    const QByteArray head = QByteArray::fromBase64(line);
    if (JoinedFont mapped = mappedJoin(head, body); mapped.storage)
        return mapped;
    return {copiedJoin(head, body), nullptr};
}
