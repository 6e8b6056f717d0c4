#include "embedded/font_checksums.h"

#include "base/file_error.h"

#include <QtEndian>
#include <algorithm>
#include <vector>

namespace {

constexpr quint32 WholeFontSum = 0xB1B0AFBA;
constexpr qsizetype OffsetTableSize = 12;
constexpr qsizetype DirectoryEntrySize = 16;
constexpr qsizetype AdjustmentOffset = 8; // of checkSumAdjustment inside the head table

quint32 wordAt(const uchar *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

// The sum of the big-endian words of [begin, end); a last partial word is
// padded with zeros, as the format pads every table.
quint32 wordSum(const uchar *begin, const uchar *end)
{
    quint32 sum = 0;
    const qsizetype whole = (end - begin) / 4 * 4;
    for (const uchar *p = begin; p < begin + whole; p += 4)
        sum += wordAt(p);
    if (begin + whole < end) {
        uchar last[4] = {0, 0, 0, 0};
        std::copy(begin + whole, end, last);
        sum += wordAt(last);
    }
    return sum;
}

struct Table {
    quint32 tag;
    quint32 checksum;
    qsizetype offset;
    qsizetype length;
};

QString tagName(quint32 tag)
{
    QString name;
    for (int shift = 24; shift >= 0; shift -= 8)
        name += QChar(char((tag >> shift) & 0xFF));
    return name;
}

} // namespace

bool FontChecksumsHold(QByteArrayView font, QString *why)
{
    const auto *bytes = reinterpret_cast<const uchar *>(font.data());
    const qsizetype size = font.size();
    if (size < OffsetTableSize) {
        *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "文件太短"), QStringLiteral("the file is too short"));
        return false;
    }
    const int tableCount = qFromBigEndian<quint16>(bytes + 4);
    const qsizetype directoryEnd = OffsetTableSize + tableCount * DirectoryEntrySize;
    if (tableCount == 0 || directoryEnd > size) {
        *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "表目录不完整"),
                                 QStringLiteral("the table directory is incomplete"));
        return false;
    }
    std::vector<Table> tables;
    tables.reserve(tableCount);
    for (int i = 0; i < tableCount; ++i) {
        const uchar *entry = bytes + OffsetTableSize + i * DirectoryEntrySize;
        const Table table{wordAt(entry), wordAt(entry + 4), wordAt(entry + 8), wordAt(entry + 12)};
        if (table.offset < directoryEnd || table.offset % 4 != 0 || table.length > size - table.offset) {
            *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "表“%1”超出了文件"),
                                     QStringLiteral("table '%1' runs past the end of the file"))
                       .arg(tagName(table.tag));
            return false;
        }
        tables.push_back(table);
    }

    // Tables are summed in file order, and so are the bytes between them, so
    // that every byte counts once towards the whole font's sum.
    std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.offset < b.offset; });
    quint32 fileSum = wordSum(bytes, bytes + directoryEnd);
    qsizetype summedTo = directoryEnd;
    bool headSeen = false;
    for (const Table &table : tables) {
        const qsizetype paddedEnd = std::min(size, table.offset + (table.length + 3) / 4 * 4);
        if (table.offset < summedTo) {
            *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "表“%1”与其他表重叠"),
                                     QStringLiteral("table '%1' overlaps another table"))
                       .arg(tagName(table.tag));
            return false;
        }
        fileSum += wordSum(bytes + summedTo, bytes + table.offset);
        const quint32 tableSum = wordSum(bytes + table.offset, bytes + paddedEnd);
        fileSum += tableSum;
        quint32 expected = table.checksum;
        if (table.tag == 0x68656164) { // 'head': its own sum is taken with checkSumAdjustment as 0
            if (table.length < AdjustmentOffset + 4) {
                *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "head表太短"),
                                         QStringLiteral("the head table is too short"));
                return false;
            }
            expected += wordAt(bytes + table.offset + AdjustmentOffset);
            headSeen = true;
        }
        if (tableSum != expected) {
            *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "表“%1”的校验和不符"),
                                     QStringLiteral("the checksum of table '%1' does not match"))
                       .arg(tagName(table.tag));
            return false;
        }
        summedTo = paddedEnd;
    }
    fileSum += wordSum(bytes + summedTo, bytes + size);
    if (!headSeen || fileSum != WholeFontSum) {
        *why = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "整个文件的校验和不符"),
                                 QStringLiteral("the checksum of the whole file does not match"));
        return false;
    }
    return true;
}
