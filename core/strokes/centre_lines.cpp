#include "strokes/centre_lines.h"

#include "embedded/embedded_data.h"

#include <QtEndian>

namespace {

constexpr qsizetype HeaderSize = 10;
constexpr qsizetype IndexEntrySize = 8;
constexpr quint16 FormatVersion = 1;

quint32 u32At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16At(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint8 u8At(const QByteArray &bytes, qsizetype at)
{
    return quint8(bytes.at(at));
}

// The end of the record at offset, or -1 when it runs past the bytes or holds
// an empty stroke.
qsizetype recordEnd(const QByteArray &bytes, qsizetype offset)
{
    if (offset >= bytes.size())
        return -1;
    const int strokes = u8At(bytes, offset);
    qsizetype at = offset + 1;
    for (int s = 0; s < strokes; ++s) {
        if (at >= bytes.size())
            return -1;
        const int points = u8At(bytes, at);
        at += 1 + 4 * qsizetype(points);
        if (points < 2 || at > bytes.size())
            return -1;
    }
    return strokes > 0 ? at : -1;
}

} // namespace

bool CentreLineTable::read(const QByteArray &bytes, CentreLineTable *table, QString *error)
{
    const auto fail = [error](const char *why) {
        if (error)
            *error = QString::fromLatin1(why);
        return false;
    };
    if (bytes.size() < HeaderSize || !bytes.startsWith("QHCL"))
        return fail("not a centre-line table");
    if (u16At(bytes, 4) != FormatVersion)
        return fail("unknown centre-line table version");
    const quint32 count = u32At(bytes, 6);
    if (count == 0 || HeaderSize + IndexEntrySize * qsizetype(count) > bytes.size())
        return fail("the index runs past the end");
    quint32 previousCode = 0;
    for (quint32 n = 0; n < count; ++n) {
        const qsizetype entry = HeaderSize + IndexEntrySize * n;
        const quint32 code = u32At(bytes, entry);
        if (n > 0 && code <= previousCode)
            return fail("the index is not in ascending code order");
        if (recordEnd(bytes, u32At(bytes, entry + 4)) < 0)
            return fail("a record runs past the end");
        previousCode = code;
    }
    table->m_bytes = bytes;
    table->m_count = int(count);
    return true;
}

qsizetype CentreLineTable::recordOffset(QChar ch) const
{
    int low = 0, high = m_count - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const qsizetype entry = HeaderSize + IndexEntrySize * middle;
        const quint32 code = u32At(m_bytes, entry);
        if (code == ch.unicode())
            return u32At(m_bytes, entry + 4);
        if (code < ch.unicode())
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

QString CentreLineTable::characters() const
{
    QString result;
    result.reserve(m_count);
    for (int n = 0; n < m_count; ++n)
        result.append(QChar(char16_t(u32At(m_bytes, HeaderSize + IndexEntrySize * n))));
    return result;
}

QList<StrokeLine> CentreLineTable::strokesOf(QChar ch) const
{
    QList<StrokeLine> strokes;
    const qsizetype offset = recordOffset(ch);
    if (offset < 0)
        return strokes;
    const int count = u8At(m_bytes, offset);
    qsizetype at = offset + 1;
    strokes.reserve(count);
    for (int s = 0; s < count; ++s) {
        const int points = u8At(m_bytes, at++);
        StrokeLine line;
        line.reserve(points);
        for (int p = 0; p < points; ++p, at += 4)
            line.append(QPointF(u16At(m_bytes, at), u16At(m_bytes, at + 2)));
        strokes.append(line);
    }
    return strokes;
}

const CentreLineTable *ProgramCentreLines(QString *error)
{
    static const QString name = QStringLiteral("centre_lines");
    static QString failure;
    static const CentreLineTable *table = [] {
        bool found = false;
        const QByteArray bytes = EmbeddedResource(name, &found);
        auto *read = new CentreLineTable;
        QString why;
        if (!found) {
            failure = ResourceMissingMessage(name);
        } else if (!CentreLineTable::read(bytes, read, &why)) {
            failure = ResourceDamagedMessage(name, why);
        } else {
            return static_cast<const CentreLineTable *>(read);
        }
        delete read;
        return static_cast<const CentreLineTable *>(nullptr);
    }();
    if (!table && error)
        *error = failure;
    return table;
}
