// The generated character information as the program reads it: stroke names,
// readings in context, radicals and stroke counts, from the embedded tables.

#include "characterinfo/character_info.h"
#include "tests/test_programs.h"
#include "embedded/embedded_data.h"

#include <QFile>
#include <QTest>

#include <algorithm>

class TestCharacterInfo : public QObject {
    Q_OBJECT

private slots:
    void everyStrokeHasAName();
    void strokeNamesAgreeWithinFamilies();
    void strokeNames_data();
    void strokeNames();
    void readingsInContext_data();
    void readingsInContext();
    void textbookTones_data();
    void textbookTones();
    void yiAndBuInAWordOfTheTable();
    void readingOfACharacterInItsText_data();
    void readingOfACharacterInItsText();
    void fullToneOfACharacterAlone_data();
    void fullToneOfACharacterAlone();
    void singleCharacterReadings();
    void pinyinTextPassesOtherCharactersThrough();
    void radicals_data();
    void radicals();
    void displayLines();
    void longestWordWins();
    void lessonWordsReadInThemselves();
    void lessonWordsRanked_data();
    void lessonWordsRanked();
    void lessonWordsOfEveryCharacter();
};

void TestCharacterInfo::everyStrokeHasAName()
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    QVERIFY(table.size() >= 6763);
    const QStringList known =
        QStringLiteral("横 提 竖 撇 点 捺 横折 横撇 横钩 横折钩 横折提 横折弯 横折弯钩 横撇弯钩 横折折 横折折撇 "
                       "横折折折 横折折折钩 横斜钩 竖提 竖折 竖弯 竖钩 竖弯钩 竖折撇 竖折折 竖折折钩 撇折 撇点 斜钩 "
                       "卧钩 弯钩")
            .split(QLatin1Char(' '));
    const CharacterInfo *zhong = table.find(U'中');
    QVERIFY(zhong);
    for (char32_t code = 0x4E00; code <= 0x9FFF; ++code) {
        const CharacterInfo *info = table.find(code);
        if (!info)
            continue;
        QCOMPARE(info->strokeNames.size(), info->strokeCount);
        QVERIFY2(!info->readings.isEmpty(), qPrintable(info->character));
        QVERIFY2(!info->radical.isEmpty(), qPrintable(info->character));
        for (const QString &name : info->strokeNames)
            QVERIFY2(known.contains(name), qPrintable(info->character + QLatin1Char(' ') + name));
    }
}

// tests/data/stroke_families (written by tools/make_character_info.py): per
// component of a reviewed family in a character, the strokes that belong to
// it and the forms the family allows there. The same stroke of a component
// carries the same name wherever the component keeps its form; names are
// compared as a set, as the generator's check does, so a component whose
// strokes are interleaved with others still compares.
void TestCharacterInfo::strokeNamesAgreeWithinFamilies()
{
    QFile file(QStringLiteral(QINGHE_TEST_DATA "/stroke_families"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    const auto sorted = [](QStringList names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    int members = 0;
    int strokes = 0;
    QStringList inconsistent;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 5);
        const CharacterInfo *info = table.find(fields[0]);
        QVERIFY2(info, qPrintable(fields[0]));
        QStringList names;
        for (const QString &number : fields[3].split(QLatin1Char(' '))) {
            const int index = number.toInt() - 1;
            QVERIFY2(index >= 0 && index < info->strokeNames.size(), qPrintable(line));
            names += info->strokeNames.at(index);
        }
        bool agrees = false;
        for (const QString &form : fields[4].split(QStringLiteral(" | ")))
            agrees = agrees || sorted(form.split(QLatin1Char(' '))) == sorted(names);
        if (!agrees)
            inconsistent += line + QStringLiteral(": ") + names.join(QLatin1Char(' '));
        ++members;
        strokes += int(names.size());
    }
    qInfo("stroke families: %d members, %d strokes, %d inconsistent", members, strokes, int(inconsistent.size()));
    QVERIFY(members > 1000);
    QVERIFY2(inconsistent.isEmpty(), qPrintable(inconsistent.join(QLatin1Char('\n'))));
}

void TestCharacterInfo::strokeNames_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("names");
    // Together these show every name a stroke can have.
    QTest::newRow("中") << "中"
                        << "竖 横折 横 竖";
    QTest::newRow("九") << "九"
                        << "撇 横折弯钩";
    QTest::newRow("心") << "心"
                        << "点 卧钩 点 点";
    QTest::newRow("我") << "我"
                        << "撇 横 竖钩 提 斜钩 撇 点";
    QTest::newRow("马") << "马"
                        << "横折 竖折折钩 提";
    QTest::newRow("人") << "人"
                        << "撇 捺";
    QTest::newRow("一") << "一"
                        << "横";
    QTest::newRow("口") << "口"
                        << "竖 横折 横";
    QTest::newRow("又") << "又"
                        << "横撇 捺";
    QTest::newRow("冗") << "冗"
                        << "点 横钩 撇 横折弯钩";
    QTest::newRow("月") << "月"
                        << "撇 横折钩 横 横";
    QTest::newRow("语") << "语"
                        << "点 横折提 横 竖 横折 横 竖 横折 横";
    QTest::newRow("朵") << "朵"
                        << "撇 横折弯 横 竖 撇 捺";
    QTest::newRow("队") << "队"
                        << "横撇弯钩 竖 撇 捺";
    QTest::newRow("凹") << "凹"
                        << "竖 横折折 竖 横折 横";
    QTest::newRow("及") << "及"
                        << "撇 横折折撇 捺";
    QTest::newRow("凸") << "凸"
                        << "竖 横 竖 横折折折 横";
    QTest::newRow("乃") << "乃"
                        << "横折折折钩 撇";
    QTest::newRow("飞") << "飞"
                        << "横斜钩 撇 点";
    QTest::newRow("长") << "长"
                        << "撇 横 竖提 捺";
    QTest::newRow("山") << "山"
                        << "竖 竖折 竖";
    QTest::newRow("四") << "四"
                        << "竖 横折 撇 竖弯 横";
    QTest::newRow("小") << "小"
                        << "竖钩 撇 点";
    QTest::newRow("七") << "七"
                        << "横 竖弯钩";
    QTest::newRow("专") << "专"
                        << "横 横 竖折撇 点";
    QTest::newRow("么") << "么"
                        << "撇 撇折 点";
    QTest::newRow("女") << "女"
                        << "撇点 撇 横";
    QTest::newRow("戈") << "戈"
                        << "横 斜钩 撇 点";
    QTest::newRow("家") << "家"
                        << "点 点 横钩 横 撇 弯钩 撇 撇 撇 捺";
    QTest::newRow("狗") << "狗"
                        << "撇 弯钩 撇 撇 横折钩 竖 横折 横";
    QTest::newRow("还") << "还"
                        << "横 撇 竖 点 点 横折折撇 捺";
    QTest::newRow("妈") << "妈"
                        << "撇点 撇 提 横折 竖折折钩 提";
    // Short steep strokes and small turns that only the neighbours or the
    // stroke's end tell apart: the 撇 of 小 in 尔, 忄's first 点, 㐅's 点, the
    // 横撇 of 今 and 子, the 横钩 of 宀, the 弯钩 of 子 and 了.
    QTest::newRow("你") << "你"
                        << "撇 竖 撇 横钩 竖钩 撇 点";
    QTest::newRow("怕") << "怕"
                        << "点 点 竖 撇 竖 横折 横 横";
    QTest::newRow("风") << "风"
                        << "撇 横斜钩 撇 点";
    QTest::newRow("区") << "区"
                        << "横 撇 点 竖折";
    QTest::newRow("今") << "今"
                        << "撇 捺 点 横撇";
    QTest::newRow("食") << "食"
                        << "撇 捺 点 横折 横 横 竖提 撇 点";
    QTest::newRow("宝") << "宝"
                        << "点 点 横钩 横 横 竖 横 点";
    QTest::newRow("字") << "字"
                        << "点 点 横钩 横撇 弯钩 横";
    QTest::newRow("了") << "了"
                        << "横撇 弯钩";
    QTest::newRow("子") << "子"
                        << "横撇 弯钩 横";
    QTest::newRow("矛") << "矛"
                        << "横撇 点 横钩 竖钩 撇";
    QTest::newRow("欠") << "欠"
                        << "撇 横钩 撇 捺";
    QTest::newRow("少") << "少"
                        << "竖 撇 点 撇";
    QTest::newRow("光") << "光"
                        << "竖 点 撇 横 撇 竖弯钩";
    QTest::newRow("酉") << "酉"
                        << "横 竖 横折 撇 竖弯 横 横";
    QTest::newRow("皿") << "皿"
                        << "竖 横折 竖 竖 横";
    QTest::newRow("京") << "京"
                        << "点 横 竖 横折 横 竖钩 撇 点";
    QTest::newRow("尖") << "尖"
                        << "竖 撇 点 横 撇 捺";
    QTest::newRow("烈") << "烈"
                        << "横 撇 横撇 点 竖 竖钩 点 点 点 点";
    QTest::newRow("母") << "母"
                        << "竖折 横折钩 点 横 点";
    QTest::newRow("峰") << "峰"
                        << "竖 竖折 竖 撇 横撇 捺 横 横 横 竖";
    QTest::newRow("建") << "建"
                        << "横折 横 横 横 横 竖 横折折撇 捺";
    QTest::newRow("饣") << "饣"
                        << "撇 横钩 竖提";
}

void TestCharacterInfo::strokeNames()
{
    QFETCH(QString, character);
    QFETCH(QString, names);
    const CharacterInfo *info = CharacterInfoTable::embedded().find(character);
    QVERIFY(info);
    QCOMPARE(info->strokeNames.join(QLatin1Char(' ')), names);
    QCOMPARE(info->strokeCount, int(info->strokeNames.size()));
}

void TestCharacterInfo::readingsInContext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pinyin");
    QTest::newRow("银行") << "银行"
                          << "yín háng";
    QTest::newRow("行走") << "行走"
                          << "xíng zǒu";
    QTest::newRow("长大") << "长大"
                          << "zhǎng dà";
    QTest::newRow("长江") << "长江"
                          << "cháng jiāng";
    QTest::newRow("快乐") << "快乐"
                          << "kuài lè";
    QTest::newRow("音乐") << "音乐"
                          << "yīn yuè";
    QTest::newRow("了解") << "了解"
                          << "liǎo jiě";
    QTest::newRow("好了") << "好了"
                          << "hǎo le";
    QTest::newRow("还书") << "还书"
                          << "huán shū";
    QTest::newRow("还有") << "还有"
                          << "hái yǒu";
    QTest::newRow("word inside a sentence") << "我去银行取钱"
                                            << "wǒ qù yín háng qǔ qián";
}

void TestCharacterInfo::readingsInContext()
{
    QFETCH(QString, text);
    QFETCH(QString, pinyin);
    QCOMPARE(CharacterInfoTable::embedded().pinyinText(text), pinyin);
}

// The pinyin of first-grade textbooks, and the dictionary's beside it: words
// keep their neutral tones in both; only 一 and 不 differ.
void TestCharacterInfo::textbookTones_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textbook");
    QTest::addColumn<QString>("dictionary");
    const auto both = [](const char *text, const char *pinyin) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(pinyin) << QString::fromUtf8(pinyin);
    };
    both("妈妈", "mā ma");
    both("爸爸", "bà ba");
    both("哥哥", "gē ge");
    both("朋友", "péng you");
    both("东西", "dōng xi");
    both("眼睛", "yǎn jing");
    both("时候", "shí hou");
    both("喜欢", "xǐ huan");
    both("告诉", "gào su");
    both("衣服", "yī fu");
    both("豆腐", "dòu fu");
    both("月亮", "yuè liang");
    both("石头", "shí tou");
    both("影子", "yǐng zi");
    both("一", "yī");
    both("不", "bù");
    both("第一", "dì yī");
    both("十一", "shí yī");
    both("一二三", "yī èr sān");
    both("一月", "yī yuè");
    both("不好", "bù hǎo");
    const auto changed = [](const char *text, const char *textbook, const char *dictionary) {
        QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(textbook) << QString::fromUtf8(dictionary);
    };
    changed("一个", "yí gè", "yī gè");
    changed("一起", "yì qǐ", "yī qǐ");
    changed("一样", "yí yàng", "yī yàng");
    changed("一天", "yì tiān", "yī tiān");
    changed("一年", "yì nián", "yī nián");
    changed("不是", "bú shì", "bù shì");
    changed("不要", "bú yào", "bù yào");
    changed("一百", "yì bǎi", "yī bǎi");
    changed("一万", "yí wàn", "yī wàn");
    // 一 at a phrase's end stays yī; the next word starts afresh.
    changed("说一不二", "shuō yī bù èr", "shuō yī bù èr");
    changed("十一个", "shí yī gè", "shí yī gè");
    changed("一个一个", "yí gè yí gè", "yī gè yī gè");
    changed("我不去。一", "wǒ bú qù 。 yī", "wǒ bù qù 。 yī");
    changed("妈妈朋友一个不是", "mā ma péng you yí gè bú shì", "mā ma péng you yī gè bù shì");
}

void TestCharacterInfo::textbookTones()
{
    QFETCH(QString, text);
    QFETCH(QString, textbook);
    QFETCH(QString, dictionary);
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    QCOMPARE(table.pinyinText(text), textbook);
    QCOMPARE(table.pinyinText(text, PinyinTones::Dictionary), dictionary);
}

void TestCharacterInfo::yiAndBuInAWordOfTheTable()
{
    // A word of the table says how its 一 and 不 are read; the rule reads the rest.
    const CharacterInfoTable table =
        CharacterInfoTable::parse("一\t1\t一\tyī\t横\n不\t4\t一\tbù\t横 撇 竖 点\n月\t4\t月\tyuè\t撇 横折钩 横 横\n"
                                  "觉\t9\t见\tjué jiào\t点 点 撇 点 横钩 竖 横折 撇 竖弯钩\n",
                                  "一月\tyī yuè\n一觉\tyí jiào\n不觉\tbù jué\n");
    QCOMPARE(table.pinyinText(QStringLiteral("一月")), QStringLiteral("yī yuè"));
    QCOMPARE(table.pinyinText(QStringLiteral("一觉")), QStringLiteral("yí jiào"));
    QCOMPARE(table.pinyinText(QStringLiteral("不觉")), QStringLiteral("bù jué"));
    QCOMPARE(table.pinyinText(QStringLiteral("不月")), QStringLiteral("bú yuè"));
    QCOMPARE(table.pinyinText(QStringLiteral("一觉"), PinyinTones::Dictionary), QStringLiteral("yī jiào"));
}

// The window's line reads the shown character in the word it stands in.
void TestCharacterInfo::readingOfACharacterInItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reading");
    QTest::newRow("长大") << "长大" << 0 << "长"
                          << "zhǎng";
    QTest::newRow("长 alone") << "长" << 0 << "长"
                              << "cháng";
    QTest::newRow("银行") << "银行" << 1 << "行"
                          << "háng";
    QTest::newRow("睡着") << "我睡着了" << 2 << "着"
                          << "zháo";
    QTest::newRow("了解") << "了解" << 0 << "了"
                          << "liǎo";
    QTest::newRow("重新") << "重新" << 0 << "重"
                          << "chóng";
    QTest::newRow("大夫") << "大夫" << 0 << "大"
                          << "dài";
    QTest::newRow("影子") << "影子" << 1 << "子"
                          << "zi";
    QTest::newRow("一个") << "一个" << 0 << "一"
                          << "yí";
    QTest::newRow("in a long lesson") << QString(2000, u'中') + QStringLiteral("，我长大了") << 2002 << "长"
                                      << "zhǎng";
    QTest::newRow("after a surrogate pair") << QStringLiteral("\U00020000银行") << 3 << "行"
                                            << "háng";
    // The text changed since the query: the character keeps its customary reading.
    QTest::newRow("place holds another character") << "银行" << 0 << "行"
                                                   << "xíng";
    QTest::newRow("no place") << "" << -1 << "行"
                              << "xíng";
}

void TestCharacterInfo::readingOfACharacterInItsText()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, shown);
    QFETCH(QString, reading);
    const CharacterInfo *info = CharacterInfoTable::embedded().find(shown);
    QVERIFY(info);
    const QString line = CharacterLine(shown, 0, true, CharacterInText{text, index});
    QCOMPARE(line, CharacterSummaryLine(*info, reading) + QStringLiteral("　　") + StrokeNameLine(*info, 0));
    QVERIFY(line.startsWith(shown + u' ' + reading + u' '));
}

void TestCharacterInfo::fullToneOfACharacterAlone_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("alone");
    QTest::newRow("影子's 子") << "子"
                               << "zi"
                               << "zǐ";
    QTest::newRow("妈妈's second 妈") << "妈"
                                      << "ma"
                                      << "mā";
    QTest::newRow("朋友's 友") << "友"
                               << "you"
                               << "yǒu";
    QTest::newRow("长大's 长 keeps zhǎng") << "长"
                                           << "zhǎng"
                                           << "zhǎng";
    QTest::newRow("一个's 一") << "一"
                               << "yí"
                               << "yī";
    QTest::newRow("不是's 不") << "不"
                               << "bú"
                               << "bù";
}

void TestCharacterInfo::fullToneOfACharacterAlone()
{
    QFETCH(QString, character);
    QFETCH(QString, reading);
    QFETCH(QString, alone);
    QCOMPARE(CharacterInfoTable::embedded().fullToneReading(character, reading), alone);
}

void TestCharacterInfo::singleCharacterReadings()
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    QCOMPARE(table.find(U'中')->readings, QStringList({"zhōng", "zhòng"}));
    QCOMPARE(table.find(U'行')->readings.first(), QStringLiteral("xíng"));
    QVERIFY(table.find(U'行')->readings.contains(QStringLiteral("háng")));
    QCOMPARE(table.find(U'长')->readings, QStringList({"cháng", "zhǎng"}));
    QCOMPARE(table.find(U'绿')->readings.first(), QStringLiteral("lǜ"));
    // A character alone takes its full tone, not the neutral one of a word.
    QCOMPARE(table.find(U'地')->readings.first(), QStringLiteral("dì"));
    // The side forms carry the tone of the character they stand for.
    QCOMPARE(table.find(U'忄')->readings, QStringList({"xīn"}));
    QCOMPARE(table.find(U'氵')->readings, QStringList({"shuǐ"}));
}

void TestCharacterInfo::pinyinTextPassesOtherCharactersThrough()
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    QCOMPARE(table.pinyinText(QStringLiteral("中国，ABC 1 年")), QStringLiteral("zhōng guó ，ABC 1 nián"));
    QCOMPARE(table.readingsInContext(QStringLiteral("a中")), QStringList({QString(), "zhōng"}));
    QCOMPARE(table.pinyinText(QString()), QString());
}

void TestCharacterInfo::radicals_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("radical");
    QTest::addColumn<QString>("kangxi");
    QTest::addColumn<int>("strokes");
    QTest::newRow("中") << "中"
                        << "丨"
                        << "丨" << 4;
    QTest::newRow("你") << "你"
                        << "亻"
                        << "人" << 7;
    QTest::newRow("江") << "江"
                        << "氵"
                        << "水" << 6;
    QTest::newRow("语") << "语"
                        << "讠"
                        << "讠" << 9;
    QTest::newRow("妈") << "妈"
                        << "女"
                        << "女" << 6;
    QTest::newRow("想") << "想"
                        << "心"
                        << "心" << 13;
    QTest::newRow("草") << "草"
                        << "艹"
                        << "艸" << 9;
    QTest::newRow("打") << "打"
                        << "扌"
                        << "手" << 5;
    QTest::newRow("明") << "明"
                        << "日"
                        << "日" << 8;
    QTest::newRow("钱") << "钱"
                        << "钅"
                        << "钅" << 10;
    QTest::newRow("情") << "情"
                        << "忄"
                        << "心" << 11;
    QTest::newRow("还") << "还"
                        << "辶"
                        << "辵" << 7;
    QTest::newRow("家") << "家"
                        << "宀"
                        << "宀" << 10;
    QTest::newRow("马 is its own radical") << "马"
                                           << "马"
                                           << "马" << 3;
    // The school radical by 部首归部 (left, top, outside), the Kangxi one beside it.
    QTest::newRow("同 outside") << "同"
                                << "冂"
                                << "口" << 6;
    QTest::newRow("和 left") << "和"
                             << "禾"
                             << "口" << 8;
    QTest::newRow("分 top") << "分"
                            << "八"
                            << "刀" << 4;
    QTest::newRow("全 top") << "全"
                            << "人"
                            << "入" << 6;
    QTest::newRow("合 top") << "合"
                            << "人"
                            << "口" << 6;
    QTest::newRow("前 top") << "前"
                            << "丷"
                            << "刀" << 9;
    QTest::newRow("字 top") << "字"
                            << "宀"
                            << "子" << 6;
    // Never a form outside the mainland radicals (㸦, or 飠 the traditional one).
    QTest::newRow("牙 is its own radical") << "牙"
                                           << "牙"
                                           << "牙" << 4;
    QTest::newRow("食 is its own radical") << "食"
                                           << "食"
                                           << "食" << 9;
    QTest::newRow("餐") << "餐"
                        << "食"
                        << "食" << 16;
}

void TestCharacterInfo::radicals()
{
    QFETCH(QString, character);
    QFETCH(QString, radical);
    QFETCH(QString, kangxi);
    QFETCH(int, strokes);
    const CharacterInfo *info = CharacterInfoTable::embedded().find(character);
    QVERIFY(info);
    QCOMPARE(info->radical, radical);
    QCOMPARE(info->kangxiRadical, kangxi);
    QCOMPARE(info->strokeCount, strokes);
}

void TestCharacterInfo::displayLines()
{
    const CharacterInfo *zhong = CharacterInfoTable::embedded().find(U'中');
    QCOMPARE(CharacterSummaryLine(*zhong), QStringLiteral("中 zhōng 部首：丨 笔画：4"));
    QCOMPARE(StrokeNameLine(*zhong, 2), QStringLiteral("第3笔：横"));
    QCOMPARE(StrokeNameLine(*zhong, 4), QString());
    QCOMPARE(StrokeNameLine(*zhong, -1), QString());
}

void TestCharacterInfo::longestWordWins()
{
    // A small table of its own: the longer word decides, and a word never
    // reaches past the text.
    const CharacterInfoTable table =
        CharacterInfoTable::parse("长\t4\t长\tcháng zhǎng\t撇 横 竖提 捺\n大\t3\t大\tdà dài\t横 撇 捺\n"
                                  "夫\t4\t大\tfū fú\t横 横 撇 捺\n",
                                  "长大\tzhǎng dà\n大夫\tdài fu\n长大夫\tcháng dài fu\n");
    QCOMPARE(table.pinyinText(QStringLiteral("长大夫")), QStringLiteral("cháng dài fu"));
    QCOMPARE(table.pinyinText(QStringLiteral("长大")), QStringLiteral("zhǎng dà"));
    QCOMPARE(table.pinyinText(QStringLiteral("大夫长")), QStringLiteral("dài fu cháng"));
    QCOMPARE(table.pinyinText(QStringLiteral("夫长")), QStringLiteral("fū cháng"));
}

void TestCharacterInfo::lessonWordsReadInThemselves()
{
    // Each word takes its own reading from the word table, and 一 and 不 their
    // textbook tones; a line for a character the table lacks is passed over.
    const CharacterInfoTable table = CharacterInfoTable::parse(
        "长\t4\t长\tcháng zhǎng\t撇 横 竖提 捺\n大\t3\t大\tdà dài\t横 撇 捺\n一\t1\t一\tyī\t横\n"
        "下\t3\t一\txià\t横 竖 点\n",
        "长大\tzhǎng dà\n", "长\t长大 长长\n一\t一下\n龘\t龘龘\n");
    const QList<LessonWord> chang = table.lessonWords(*table.find(U'长'));
    QCOMPARE(chang.size(), 2);
    QCOMPARE(chang[0].word, QStringLiteral("长大"));
    QCOMPARE(chang[0].pinyin, QStringLiteral("zhǎng dà"));
    QCOMPARE(chang[1].pinyin, QStringLiteral("cháng cháng"));
    QCOMPARE(table.lessonWords(*table.find(U'一')).first().pinyin, QStringLiteral("yí xià"));
    QVERIFY(table.find(U'大')->words.isEmpty());
    QCOMPARE(LessonWordsLine(*table.find(U'长')), QStringLiteral("组词：长大 长长"));
    QCOMPARE(LessonWordsLine(*table.find(U'大')), QString());
}

void TestCharacterInfo::lessonWordsRanked_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("before"); // the more frequent word
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("afterPinyin");
    QTest::newRow("学") << "学"
                        << "学生"
                        << "学习"
                        << "xué xí";
    QTest::newRow("一") << "一"
                        << "一下"
                        << "一起"
                        << "yì qǐ";
    QTest::newRow("行") << "行"
                        << "进行"
                        << "银行"
                        << "yín háng";
    QTest::newRow("长") << "长"
                        << "长期"
                        << "长大"
                        << "zhǎng dà";
    QTest::newRow("了") << "了"
                        << "为了"
                        << "了解"
                        << "liǎo jiě";
}

void TestCharacterInfo::lessonWordsRanked()
{
    QFETCH(QString, character);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, afterPinyin);
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    const QList<LessonWord> words = table.lessonWords(*table.find(character));
    const auto at = [&](const QString &word) {
        return std::find_if(words.begin(), words.end(), [&](const LessonWord &w) { return w.word == word; });
    };
    QVERIFY(at(before) != words.end());
    QVERIFY(at(after) != words.end());
    QVERIFY(at(before) < at(after));
    QCOMPARE(at(after)->pinyin, afterPinyin);
}

// Every character's words: at most five, each holding the character, none
// twice, none of the reviewed removals (tools/word_removals.tsv), each of
// supported characters read with a syllable per character; most of the 3,500
// level-1 characters have three (docs/words.md lists those that have fewer).
void TestCharacterInfo::lessonWordsOfEveryCharacter()
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    QString error;
    const std::optional<EmbeddedData> data = LoadTextResources(QStringLiteral("kt6763"), &error);
    QVERIFY2(data, qPrintable(error));
    const CharacterTables &tables = data->tables;
    const QStringList removed = QStringLiteral("哈尔滨 厦门 哈萨克 小姐 打情骂俏 碎尸万段").split(QLatin1Char(' '));
    int levelOneWithThree = 0;
    for (const char32_t ch : tables.supportedCharacters.toUcs4()) {
        const CharacterInfo *info = table.find(ch);
        QVERIFY(info);
        QVERIFY2(info->words.size() <= 5, qPrintable(info->character));
        QCOMPARE(QSet<QString>(info->words.begin(), info->words.end()).size(), info->words.size());
        for (const LessonWord &word : table.lessonWords(*info)) {
            QVERIFY2(word.word.contains(info->character) && !removed.contains(word.word), qPrintable(word.word));
            QCOMPARE(word.pinyin.split(QLatin1Char(' ')).size(), word.word.toUcs4().size());
            for (const char32_t part : word.word.toUcs4())
                QVERIFY2(tables.isSupported(QString::fromUcs4(&part, 1)), qPrintable(word.word));
        }
        if (tables.levelOf(ch) == 1 && info->words.size() >= 3)
            ++levelOneWithThree;
    }
    QVERIFY2(levelOneWithThree >= 2500, qPrintable(QString::number(levelOneWithThree)));
}

QINGHE_TEST(test_character_info, TestCharacterInfo, TestApplication::Core)
#include "test_character_info.moc"
