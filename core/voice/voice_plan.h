#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CharacterInfoTable;
class VoicePack;

// One clip of what is said, with how loud it is played.
struct VoicePiece {
    QString key;       // the clip's name in the voice pack
    double gain = 1.0; // below 1 for a neutral tone, said with a full tone's clip
};

// What the voice says for a text, clip by clip. Where a reading has no
// recording, nothing is said and missing names the readings without one.
struct VoicePlan {
    QList<VoicePiece> pieces;
    QStringList missing; // "zhǎng": readings with no recording, in order

    bool playable() const { return missing.isEmpty() && !pieces.isEmpty(); }
};

// The character at position (counted in characters, from 0) as it is read in
// text: 长 in 长大 says zhǎng.
VoicePlan PlanCharacterVoice(const CharacterInfoTable &table, const VoicePack &voice, const QString &text,
                             int position);
// The whole text: from each place on, the longest word the voice has read
// whole; elsewhere each character's syllable, with its reading in context.
// Characters without a reading (punctuation, letters) are passed over.
VoicePlan PlanTextVoice(const CharacterInfoTable &table, const VoicePack &voice, const QString &text);
