#include "voice/voice_pack.h"

#include "embedded/embedded_data.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 89> ImaSteps = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> ImaIndexChange = {-1, -1, -1, -1, 2, 4, 6, 8};

quint32 readWord(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

} // namespace

const VoicePack &VoicePack::embedded()
{
    static const VoicePack pack = parse(EmbeddedResource(QStringLiteral("voice")));
    return pack;
}

VoicePack VoicePack::parse(const QByteArray &bytes)
{
    VoicePack pack;
    constexpr qsizetype HeaderSize = 16;
    if (bytes.size() < HeaderSize || !bytes.startsWith("QHV1") || readWord(bytes, 4) != quint32(SampleRate))
        return pack;
    const quint32 count = readWord(bytes, 8);
    const quint32 indexSize = readWord(bytes, 12);
    if (indexSize > quint32(bytes.size() - HeaderSize))
        return pack;
    pack.m_dataStart = HeaderSize + indexSize;
    const qsizetype dataSize = bytes.size() - pack.m_dataStart;
    const QStringList lines =
        QString::fromUtf8(bytes.constData() + HeaderSize, indexSize).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (quint32(lines.size()) != count)
        return pack;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool offsetOk = false;
        bool countOk = false;
        Clip clip;
        if (fields.size() == 3) {
            clip.offset = fields[1].toLongLong(&offsetOk);
            clip.sampleCount = fields[2].toInt(&countOk);
        }
        // A clip is its first sample and a nibble for every further one.
        const qsizetype clipBytes = 2 + qsizetype(clip.sampleCount) / 2;
        if (!offsetOk || !countOk || clip.sampleCount < 1 || clip.offset < 0 || clip.offset + clipBytes > dataSize)
            return VoicePack();
        pack.m_clips.insert(fields[0], clip);
        if (!fields[0].back().isDigit())
            pack.m_longestWord = std::max(pack.m_longestWord, int(fields[0].toUcs4().size()));
    }
    pack.m_bytes = bytes;
    return pack;
}

QList<qint16> VoicePack::samples(const QString &key) const
{
    const auto found = m_clips.constFind(key);
    if (found == m_clips.constEnd())
        return {};
    const auto *clip = reinterpret_cast<const uchar *>(m_bytes.constData() + m_dataStart + found->offset);
    QList<qint16> out;
    out.reserve(found->sampleCount);
    int predicted = qint16(clip[0] | clip[1] << 8);
    int index = 0;
    out.append(qint16(predicted));
    for (int i = 0; i + 1 < found->sampleCount; ++i) {
        const int code = (clip[2 + i / 2] >> (4 * (i % 2))) & 15;
        const int step = ImaSteps[index];
        int delta = step >> 3;
        if (code & 4)
            delta += step;
        if (code & 2)
            delta += step >> 1;
        if (code & 1)
            delta += step >> 2;
        predicted = std::clamp(code & 8 ? predicted - delta : predicted + delta, -32768, 32767);
        index = std::clamp(index + ImaIndexChange[code & 7], 0, 88);
        out.append(qint16(predicted));
    }
    return out;
}

QString SyllableKey(const QString &reading)
{
    int tone = 5;
    QString letters;
    for (const QChar ch : reading.normalized(QString::NormalizationForm_D).toLower()) {
        switch (ch.unicode()) {
        case 0x0304: tone = 1; break;
        case 0x0301: tone = 2; break;
        case 0x030C: tone = 3; break;
        case 0x0300: tone = 4; break;
        case 0x0308:
            if (!letters.isEmpty())
                letters.back() = QLatin1Char('v');
            break;
        default: letters += ch;
        }
    }
    return letters + QString::number(tone);
}
