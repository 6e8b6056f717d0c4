// The recorded voice: its pack and decoder, what is said for a text (the
// reading in context, a word whole or its syllables), the samples rendered,
// and `qinghe-cli say`.

#include "characterinfo/character_info.h"
#include "tests/cli_run.h"
#include "tests/test_programs.h"
#include "voice/voice_pack.h"
#include "voice/voice_plan.h"
#include "voice/voice_render.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

// A pack of clips that each hold one value throughout (nibble 0 changes
// nothing at the first step size), so a rendered plan shows which clip went where.
QByteArray constantPack(const QList<std::tuple<QString, qint16, int>> &clips)
{
    QByteArray index;
    QByteArray data;
    for (const auto &[key, value, count] : clips) {
        index += QStringLiteral("%1\t%2\t%3\n").arg(key).arg(data.size()).arg(count).toUtf8();
        data.append(char(value & 0xFF));
        data.append(char((value >> 8) & 0xFF));
        data.append(QByteArray(count / 2, '\0'));
    }
    QByteArray pack("QHV1");
    for (const quint32 word : {quint32(VoicePack::SampleRate), quint32(clips.size()), quint32(index.size())}) {
        const quint32 little = qToLittleEndian(word);
        pack.append(reinterpret_cast<const char *>(&little), 4);
    }
    return pack + index + data;
}

VoicePack smallPack()
{
    return VoicePack::parse(constantPack({{"yin2", 100, 1600},
                                          {"hang2", 200, 1600},
                                          {"xing2", 300, 1600},
                                          {"zhang3", 400, 2000},
                                          {"da4", 500, 1600},
                                          {"le1", 1000, 1600},
                                          {"hao3", 700, 1600},
                                          {"银行", 800, 4000}}));
}

QStringList keysOf(const VoicePlan &plan)
{
    QStringList keys;
    for (const VoicePiece &piece : plan.pieces)
        keys << piece.key;
    return keys;
}

qint16 sampleAt(const QByteArray &wave, int index)
{
    return qFromLittleEndian<qint16>(wave.constData() + 44 + 2 * index);
}

} // namespace

class TestVoice : public QObject {
    Q_OBJECT

private slots:
    void syllableKeys_data();
    void syllableKeys();
    void packRejectsDamage();
    void imaDecoding();
    void readingInContext_data();
    void readingInContext();
    void wordOrSyllables_data();
    void wordOrSyllables();
    void renderedGapsAndNeutralTone();
    void waveFile();
    void embeddedVoice();
    void sayWritesWhatTheWindowSays();
    void sayReportsWhatIsMissing();
};

void TestVoice::syllableKeys_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("key");
    QTest::newRow("third") << "zhǎng"
                           << "zhang3";
    QTest::newRow("ü") << "lǜ"
                       << "lv4";
    QTest::newRow("üe") << "nüè"
                        << "nve4";
    QTest::newRow("neutral") << "de"
                             << "de5";
    QTest::newRow("first on a capital") << "Ā"
                                        << "a1";
}

void TestVoice::syllableKeys()
{
    QFETCH(QString, reading);
    QFETCH(QString, key);
    QCOMPARE(SyllableKey(reading), key);
}

void TestVoice::packRejectsDamage()
{
    const QByteArray good = constantPack({{"ma1", 5, 100}});
    QVERIFY(!VoicePack::parse(good).isEmpty());
    QVERIFY(VoicePack::parse(good.left(good.size() - 1)).isEmpty()); // the clip cut short
    QVERIFY(VoicePack::parse(QByteArray("QHV2") + good.mid(4)).isEmpty());
    QByteArray otherRate = good;
    otherRate[4] = char(0x22);
    QVERIFY(VoicePack::parse(otherRate).isEmpty());
    QVERIFY(VoicePack::parse(QByteArray()).isEmpty());
}

void TestVoice::imaDecoding()
{
    // 1000, then code 4 (+step 7, plus step / 8 = 0) = 1007 and the step index
    // up by 2 (step 9), then code 12 (-(9 + 1)) = 997.
    QByteArray pack = constantPack({{"ma1", 1000, 3}});
    pack[pack.size() - 1] = char(0xC4);
    const QList<qint16> samples = VoicePack::parse(pack).samples(QStringLiteral("ma1"));
    QCOMPARE(samples, (QList<qint16>{1000, 1007, 997}));
}

void TestVoice::readingInContext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    QTest::newRow("长 in 长大") << "长大" << 0 << "zhang3";
    QTest::newRow("行 in 银行") << "银行" << 1 << "hang2";
    QTest::newRow("行 in 行走") << "行走" << 0 << "xing2";
    QTest::newRow("了 in 好了: neutral, said with the first tone's clip") << "好了" << 1 << "le1";
}

void TestVoice::readingInContext()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, key);
    const VoicePlan plan = PlanCharacterVoice(CharacterInfoTable::embedded(), smallPack(), text, position);
    QVERIFY(plan.playable());
    QCOMPARE(keysOf(plan), QStringList{key});
}

void TestVoice::wordOrSyllables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("a word read whole") << "银行" << QStringList{"银行"} << QStringList{};
    QTest::newRow("no word: syllables in context") << "长大" << QStringList{"zhang3", "da4"} << QStringList{};
    QTest::newRow("word, then a syllable; punctuation passed over")
        << "银行，行" << QStringList{"银行", "xing2"} << QStringList{};
    QTest::newRow("a reading without a recording") << "长城" << QStringList{} << QStringList{"cháng", "chéng"};
}

void TestVoice::wordOrSyllables()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, missing);
    const VoicePlan plan = PlanTextVoice(CharacterInfoTable::embedded(), smallPack(), text);
    QCOMPARE(plan.missing, missing);
    QCOMPARE(plan.playable(), missing.isEmpty());
    if (missing.isEmpty())
        QCOMPARE(keysOf(plan), keys);
    QVERIFY(RenderVoice(smallPack(), plan).isEmpty() == !plan.playable());
}

void TestVoice::renderedGapsAndNeutralTone()
{
    const VoicePack pack = smallPack();
    const QList<qint16> samples = RenderVoice(pack, PlanTextVoice(CharacterInfoTable::embedded(), pack, "好了"));
    const int gap = VoicePack::SampleRate * VoiceGapMilliseconds / 1000;
    QCOMPARE(samples.size(), 1600 + gap + 1600);
    QCOMPARE(samples.first(), qint16(700));
    QCOMPARE(samples.at(1599), qint16(700));
    QCOMPARE(samples.mid(1600, gap), QList<qint16>(gap, 0));
    QCOMPARE(samples.at(1600 + gap), qint16(600)); // the neutral 了 at 0.6 of 1000
    QCOMPARE(samples.last(), qint16(600));
}

void TestVoice::waveFile()
{
    const QByteArray wave = WaveFile({1, -2, 32767}, 16000);
    QCOMPARE(wave.size(), 44 + 6);
    QCOMPARE(wave.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 4), quint32(42));
    QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 22), quint16(1)); // mono
    QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 24), quint32(16000));
    QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 34), quint16(16)); // bits
    QCOMPARE(wave.mid(36, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(wave.constData() + 40), quint32(6));
    QCOMPARE(sampleAt(wave, 1), qint16(-2));
    QCOMPARE(sampleAt(wave, 2), qint16(32767));
}

void TestVoice::embeddedVoice()
{
    const VoicePack &voice = VoicePack::embedded();
    QVERIFY(!voice.isEmpty());
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    QCOMPARE(keysOf(PlanCharacterVoice(table, voice, "长大", 0)), QStringList{"zhang3"});
    QCOMPARE(keysOf(PlanTextVoice(table, voice, "银行")), QStringList{"银行"});
    for (const QString &key : {QStringLiteral("zhang3"), QStringLiteral("银行")}) {
        const QList<qint16> samples = voice.samples(key);
        QVERIFY2(samples.size() > VoicePack::SampleRate / 5, qPrintable(key));
        double energy = 0;
        for (const qint16 s : samples)
            energy += double(s) * s;
        QVERIFY2(std::sqrt(energy / samples.size()) > 1000, qPrintable(key)); // about −20 dBFS when stored
    }
}

void TestVoice::sayWritesWhatTheWindowSays()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("银行.wav");
    const CliRun run = runCli({"say", "银行", "-o", path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.trimmed(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wave = file.readAll();
    const QList<qint16> word = VoicePack::embedded().samples("银行");
    QCOMPARE(wave, WaveFile(word, VoicePack::SampleRate));

    const QString character = folder.filePath("zhang.wav");
    QCOMPARE(runCli({"say", "长大", "--at", "1", "-o", character}).status, 0);
    QFile zhang(character);
    QVERIFY(zhang.open(QIODevice::ReadOnly));
    QCOMPARE(zhang.readAll(), WaveFile(VoicePack::embedded().samples("zhang3"), VoicePack::SampleRate));
}

void TestVoice::sayReportsWhatIsMissing()
{
    const CliRun missing = runCli({"say", "--list-missing"});
    QCOMPARE(missing.status, 0);
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    for (const QString &line : missing.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 2);
        QVERIFY2(!PlanTextVoice(table, VoicePack::embedded(), fields[0]).playable(), qPrintable(line));
    }
    QVERIFY(!missing.out.contains(QStringLiteral("长\t")));

    QTemporaryDir folder;
    const CliRun usage = runCli({"say", "长大", "--at", "3", "-o", folder.filePath("x.wav")});
    QCOMPARE(usage.status, 2);
    QVERIFY(usage.err.contains("--at"));
    QCOMPARE(runCli({"say", "，", "-o", folder.filePath("x.wav")}).status, 1);
    QVERIFY(!QFile::exists(folder.filePath("x.wav")));
}

QINGHE_TEST(test_voice, TestVoice, TestApplication::Core)
#include "test_voice.moc"
