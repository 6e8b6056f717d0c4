#include "voice/voice_plan.h"

#include "characterinfo/character_info.h"
#include "voice/voice_pack.h"

#include <algorithm>

namespace {

// A neutral tone is short and light; the set has no neutral recordings (its
// fifth-tone files are copies of the first tone), so the first tone's clip is
// said more softly.
constexpr double NeutralToneGain = 0.6;

void addReading(const VoicePack &voice, const QString &reading, VoicePlan &plan)
{
    const QString key = SyllableKey(reading);
    if (voice.has(key)) {
        plan.pieces.append({key, 1.0});
        return;
    }
    if (key.endsWith(QLatin1Char('5'))) {
        const QString fullTone = key.chopped(1) + QLatin1Char('1');
        if (voice.has(fullTone)) {
            plan.pieces.append({fullTone, NeutralToneGain});
            return;
        }
    }
    plan.missing.append(reading);
}

} // namespace

VoicePlan PlanCharacterVoice(const CharacterInfoTable &table, const VoicePack &voice, const QString &text, int position)
{
    VoicePlan plan;
    const QStringList readings = table.readingsInContext(text);
    if (position < 0 || position >= readings.size() || readings.at(position).isEmpty())
        return plan;
    addReading(voice, readings.at(position), plan);
    return plan;
}

VoicePlan PlanTextVoice(const CharacterInfoTable &table, const VoicePack &voice, const QString &text)
{
    VoicePlan plan;
    const QList<uint> codes = text.toUcs4();
    const QStringList readings = table.readingsInContext(text);
    qsizetype at = 0;
    while (at < codes.size()) {
        qsizetype wordLength = 0;
        for (qsizetype length = std::min<qsizetype>(voice.longestWord(), codes.size() - at); length >= 2; --length) {
            const QString word = QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData() + at), length);
            if (voice.has(word)) {
                plan.pieces.append({word, 1.0});
                wordLength = length;
                break;
            }
        }
        if (wordLength > 0) {
            at += wordLength;
            continue;
        }
        if (!readings.at(at).isEmpty())
            addReading(voice, readings.at(at), plan);
        ++at;
    }
    return plan;
}
