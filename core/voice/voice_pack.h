#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The recorded voice (resources/voice, written by tools/make_voice.py from
// audio-cmn): clips of syllables, named by their letters and tone number
// ("zhang3", ü as v), and of words read whole ("银行"), each stored as 16 kHz
// IMA ADPCM so that the program decodes them itself and needs no codec.
class VoicePack {
public:
    static constexpr int SampleRate = 16000;

    // The program's own voice, read once from its embedded resources.
    static const VoicePack &embedded();
    // A pack from its bytes; an empty pack when they are not one.
    static VoicePack parse(const QByteArray &bytes);

    bool isEmpty() const { return m_clips.isEmpty(); }
    bool has(const QString &key) const { return m_clips.contains(key); }
    // The clip's samples, 16-bit mono at SampleRate; empty when there is none.
    QList<qint16> samples(const QString &key) const;
    // The most characters of a word with a clip of its own.
    int longestWord() const { return m_longestWord; }

private:
    struct Clip {
        qsizetype offset = 0;
        int sampleCount = 0;
    };
    QByteArray m_bytes;
    qsizetype m_dataStart = 0;
    QHash<QString, Clip> m_clips;
    int m_longestWord = 0;
};

// The name of a reading's syllable clip: "zhǎng" -> "zhang3", "lǜ" -> "lv4",
// a neutral tone "de" -> "de5".
QString SyllableKey(const QString &reading);
