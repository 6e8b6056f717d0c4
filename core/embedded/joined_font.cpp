#include "embedded/joined_font.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Where in the program file the `size` bytes at `address` lie; none when they
// are not all part of the program itself (a library, or memory of its own).
std::optional<off_t> programFileOffsetOf(const void *address, size_t size)
{
    struct Search {
        ElfW(Addr) address;
        size_t size;
        std::optional<off_t> found;
    } search{reinterpret_cast<ElfW(Addr)>(address), size, std::nullopt};

    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) -> int {
            auto *s = static_cast<Search *>(data);
            // The program itself comes first and is listed without a name.
            if (info->dlpi_name[0] != '\0')
                return 1;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && s->address >= start
                    && s->address + s->size <= start + segment.p_filesz) {
                    s->found = off_t(segment.p_offset + (s->address - start));
                    break;
                }
            }
            return 1;
        },
        &search);
    return search.found;
}

JoinedFont mappedJoin(const QByteArray &head, const QByteArray &body)
{
    const std::optional<off_t> bodyOffset = programFileOffsetOf(body.constData(), size_t(body.size()));
    if (!bodyOffset || *bodyOffset < head.size())
        return {};
    const off_t fontOffset = *bodyOffset - head.size();
    const off_t mapOffset = fontOffset / sysconf(_SC_PAGESIZE) * sysconf(_SC_PAGESIZE);
    const size_t lead = size_t(fontOffset - mapOffset);
    const size_t length = lead + size_t(head.size() + body.size());

    // The running program's own file, even if another has since been put at its path.
    const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    void *mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, mapOffset);
    close(file);
    if (mapping == MAP_FAILED)
        return {};
    std::shared_ptr<const void> storage(mapping, [length](const void *p) { munmap(const_cast<void *>(p), length); });

    char *font = static_cast<char *>(mapping) + lead;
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
