// The ▶ that says the character shown: what it says in context, its
// tooltip, a reading without a recording, and a machine without sound.

#include "characterinfo/character_info.h"
#include "pinyin/voice_button.h"
#include "pinyin/voice_player.h"
#include "tests/control_lookup.h"
#include "tests/recording_voice_player.h"
#include "tests/test_programs.h"
#include "voice/voice_pack.h"
#include "voice/voice_plan.h"
#include "voice/voice_render.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

QList<qint16> spoken(const VoicePlan &plan)
{
    return RenderVoice(VoicePack::embedded(), plan);
}

} // namespace

class TestVoiceButton : public QObject {
    Q_OBJECT

private slots:
    void saysTheCharacterInContextOrTheWholeText()
    {
        RecordingVoicePlayer player;
        VoiceButton voice(player);
        voice.setCharacter(QStringLiteral("长大"), 0);
        auto *button = Find<QToolButton>(voice, "voiceButton");
        QVERIFY(button->isEnabled());
        QVERIFY2(button->toolTip().contains(QStringLiteral("zhǎng")), qPrintable(button->toolTip()));
        QVERIFY2(button->toolTip().contains(button->shortcut().toString(QKeySequence::NativeText)),
                 qPrintable(button->toolTip()));
        QTest::mouseClick(button, Qt::LeftButton);
        const CharacterInfoTable &table = CharacterInfoTable::embedded();
        QCOMPARE(player.played.size(), 1);
        QCOMPARE(player.played.first(), spoken(PlanCharacterVoice(table, VoicePack::embedded(), "长大", 0)));

        voice.setCharacter(QStringLiteral("去银行"), 1); // 银, but with Shift the whole text
        voice.say(true);
        QCOMPARE(player.played.last(), spoken(PlanTextVoice(table, VoicePack::embedded(), "去银行")));
        QVERIFY(!Find<QLabel>(voice, "voiceSilentLine")->isVisibleTo(&voice));
    }

    // 听写's plan: the word whole where the voice has it, else its syllables
    // in order with the tones they take in the word (不 and 一 change).
    void aDictatedWordIsSaidWholeOrSyllableBySyllable_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("clips");
        QTest::addColumn<QString>("readings");
        QTest::newRow("a recorded word") << "银行" << QStringList{"银行"} << "yín háng";
        QTest::newRow("不 before a fourth tone") << "不怕" << QStringList{"bu2", "pa4"} << "bú pà";
        QTest::newRow("一 before a first tone") << "一天" << QStringList{"yi4", "tian1"} << "yì tiān";
        QTest::newRow("plain syllables") << "人口" << QStringList{"ren2", "kou3"} << "rén kǒu";
    }
    void aDictatedWordIsSaidWholeOrSyllableBySyllable()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, clips);
        QFETCH(QString, readings);
        RecordingVoicePlayer player;
        VoiceButton voice(player);
        voice.setWord(word);
        auto *button = Find<QToolButton>(voice, "voiceButton");
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(),
                 QStringLiteral("朗读 %1（%2）").arg(readings, button->shortcut().toString(QKeySequence::NativeText)));
        QTest::mouseClick(button, Qt::LeftButton); // whole, without Shift
        VoicePlan plan;
        for (const QString &clip : clips)
            plan.pieces.append({clip, 1.0});
        QCOMPARE(player.played.size(), 1);
        QCOMPARE(player.played.first(), spoken(plan));
    }

    void aReadingWithoutARecordingSaysSoAndPlaysNothing()
    {
        RecordingVoicePlayer player;
        VoiceButton voice(player);
        voice.setCharacter(QStringLiteral("虐"), 0);
        auto *button = Find<QToolButton>(voice, "voiceButton");
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("没有 nüè 的录音"));
        voice.say(false);
        QVERIFY(player.played.isEmpty());

        voice.setWord(QStringLiteral("虐待"));
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("没有 nüè 的录音"));
        voice.say(true);
        QVERIFY(player.played.isEmpty());

        voice.setCharacter(QString(), -1); // nothing shown
        QVERIFY(!button->isEnabled());
        voice.say(false);
        QVERIFY(player.played.isEmpty());
    }

    void noSoundOutputIsOneLineNeverABox()
    {
        RecordingVoicePlayer player;
        player.soundOutput = false;
        VoiceButton voice(player);
        voice.show();
        voice.setCharacter(QStringLiteral("中"), 0);
        auto *silentLine = Find<QLabel>(voice, "voiceSilentLine");
        QVERIFY(!silentLine->isVisible());
        const int windows = QApplication::topLevelWidgets().size();
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(Find<QToolButton>(voice, "voiceButton"), Qt::LeftButton);
        QCOMPARE(player.played.size(), 3);
        QVERIFY(silentLine->isVisible());
        QCOMPARE(silentLine->text(), QStringLiteral("这台电脑没有可用的声音输出设备，听不到读音。"));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
};

QINGHE_TEST(test_voice_button, TestVoiceButton, TestApplication::Widgets)
#include "test_voice_button.moc"
