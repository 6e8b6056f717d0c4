#include "embedded/embedded_data.h"
#include "embedded/joined_font.h"
#include "base/file_error.h"
#include "embedded/font_checksums.h"
#include "strokes/glyph_model.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QStringDecoder>
#include <QtEndian>
#include <QtTest>

Q_DECLARE_METATYPE(MessageLanguage)

class TestEmbeddedData : public QObject {
    Q_OBJECT
private slots:
    void characterListIsGb2312InCodePointOrder()
    {
        const QByteArray raw = EmbeddedResource(QStringLiteral("kt6763"));
        QCOMPARE(raw.size(), 13526);
        QVERIFY(!raw.contains('\n') && !raw.startsWith("\xEF\xBB\xBF"));
        const QString &chars = TestData().tables.gb2312Characters;
        QCOMPARE(chars.size(), 6763);
        QCOMPARE(chars.front(), QChar(0x4E00));
        QCOMPARE(chars.back(), QChar(0x9FA0));
        QCOMPARE(QStringDecoder("GBK").decode(raw), chars);
    }

    // The characters of 通用规范汉字表 beyond GB2312 come in files of their
    // own; the program supports both sets as one.
    void addedCharactersOfTheGeneralTable()
    {
        const CharacterTables &tables = TestData().tables;
        const QByteArray raw = EmbeddedResource(QStringLiteral("tygf_dh"));
        QCOMPARE(raw.count("\r\n"), 210);
        QCOMPARE(tables.supportedCharacters.size(), 6763 + 210);
        QVERIFY(std::is_sorted(tables.supportedCharacters.begin(), tables.supportedCharacters.end()));
        // Those the data has only in a traditional-style form are left out
        // (tools/unsupported_characters.tsv): 艹 in four strokes, old 鬼.
        for (const QChar ch : QStringLiteral("苧茀蒐魆"))
            QVERIFY2(!tables.supportedCharacters.contains(ch), qPrintable(QString(ch)));
        QVERIFY(std::adjacent_find(tables.supportedCharacters.begin(), tables.supportedCharacters.end())
                == tables.supportedCharacters.end());
        for (const QString &ch :
             {QStringLiteral("啰"), QStringLiteral("瞭"), QStringLiteral("㬎"), QStringLiteral("玃")}) {
            QVERIFY2(tables.isSupported(ch) && !tables.gb2312Characters.contains(ch), qPrintable(ch));
            QVERIFY2(!tables.digitsFor(ch.front()).isEmpty(), qPrintable(ch));
        }
        QVERIFY(!tables.isSupported(QStringLiteral("龘"))); // in neither set
    }

    // Levels 1-3 of 通用规范汉字表 (2013), from Unihan's kTGH; 0 outside it.
    void levelsOfTheGeneralTable()
    {
        const CharacterTables &tables = TestData().tables;
        QCOMPARE(tables.levels.size(), 8105);
        QCOMPARE(tables.levelOf(U'中'), 1);
        QCOMPARE(tables.levelOf(U'啰'), 1);
        QCOMPARE(tables.levelOf(U'瞭'), 1);
        QCOMPARE(tables.levelOf(U'㬎'), 3);
        QCOMPARE(tables.levelOf(U'乂'), 2);
        QCOMPARE(tables.levelOf(U'丨'), 0); // a GB2312 component, not in the table
        QCOMPARE(tables.levelOf(U'A'), 0);
        const QString level1 = tables.tongyongCharacters(1);
        QCOMPARE(level1.size(), 3500);
        QVERIFY(level1.contains(QStringLiteral("啰")) && level1.contains(QStringLiteral("瞭")));
        QVERIFY(std::is_sorted(level1.begin(), level1.end()));
        QCOMPARE(tables.tongyongCharacters(2).size(), 3500 + 2866);
        QCOMPARE(tables.tongyongCharacters(3).size(), 3500 + 2866 + 482);
    }

    void resourceNamesIgnoreCase()
    {
        bool found = false;
        QCOMPARE(EmbeddedResource(QStringLiteral("KT6763"), &found).size(), 13526);
        QVERIFY(found);
        EmbeddedResource(QStringLiteral("pingyinok"), &found);
        QVERIFY(found);
        EmbeddedResource(QStringLiteral("no-such-resource"), &found);
        QVERIFY(!found);
    }

    void strokeTableLinesAndLayout()
    {
        const QByteArray raw = EmbeddedResource(QStringLiteral("dh6763"));
        QVERIFY(
            raw.startsWith("\xD2\xBB|1\r\n\xB6\xA1|123\r\n\xC6\xDF|1214\r\n\xCD\xF2|11232\r\n")); // 一 丁 七 万 in GBK
        QVERIFY(raw.endsWith("\r\n"));
        QCOMPARE(raw.count("\r\n"), 6763);
        QCOMPARE(raw.count('\n'), 6763);
        const CharacterTables &tables = TestData().tables;
        QCOMPARE(tables.pieceDirections.size(), 6763 + 210);
        for (QChar ch : tables.supportedCharacters) {
            const QString digits = tables.digitsFor(ch);
            QVERIFY2(digits.size() >= 1 && digits.size() <= 34, qPrintable(QString(ch)));
        }
    }

    // The animation sweeps one digit per piece: the table and the font must agree everywhere.
    void everyCharacterHasStrokesAndOneDigitPerPiece()
    {
        const CharacterTables &tables = TestData().tables;
        for (QChar c : tables.supportedCharacters) {
            const QString ch(c);
            int offsetX = 0;
            int offsetY = 0;
            QVERIFY2(CountStrokesAndCentre(TestFonts(), ch, 64, offsetX, offsetY) >= 1, qPrintable(ch));
            const int pieces = StrokeIterator(CharacterPath(TestFonts(), AnimationFontName, ch, 64, {})).count();
            QVERIFY2(pieces == tables.digitsFor(c).size(), qPrintable(ch));
        }
    }

    // Both fonts draw a character with the same extent and placement.
    void animationFontMatchesStrokeFontExtent()
    {
        for (const QString &ch :
             {QStringLiteral("一"), QStringLiteral("丁"), QStringLiteral("国"), QStringLiteral("赢")}) {
            const QRectF strokes = CharacterPath(TestFonts(), StrokeFontName, ch, 1024, {}).boundingRect();
            const QRectF pieces = CharacterPath(TestFonts(), AnimationFontName, ch, 1024, {}).boundingRect();
            QVERIFY2(qAbs(strokes.left() - pieces.left()) < 2 && qAbs(strokes.right() - pieces.right()) < 2
                         && qAbs(strokes.top() - pieces.top()) < 2 && qAbs(strokes.bottom() - pieces.bottom()) < 2,
                     qPrintable(ch));
        }
    }

    void headAndBodyRebuildTheFont()
    {
        const QByteArray font = QByteArray("\x00\x01\x00\x00 any font bytes", 19);
        QByteArray head = font.left(9).toBase64();
        std::reverse(head.begin(), head.end());
        QCOMPARE(JoinFontParts(head + "\r\n", font.mid(9)).bytes, font);
        // The embedded fonts are joined where the program file holds them,
        // and come out exactly as a plain copy of the parts does.
        const QByteArray storedHead = EmbeddedResource(QStringLiteral("kesucode"));
        const QByteArray storedBody = EmbeddedResource(QStringLiteral("kesuall"));
        const JoinedFont mapped = JoinFontParts(storedHead, storedBody);
        const JoinedFont copied = JoinFontParts(storedHead, QByteArray(storedBody.constData(), storedBody.size()));
        QVERIFY(mapped.storage);
        QVERIFY(!copied.storage);
        QVERIFY(mapped.bytes == copied.bytes);
        // The stored fonts rebuild into real TrueType files.
        QVERIFY(TestData().fonts.strokeFont.startsWith(QByteArray("\x00\x01\x00\x00", 4)));
        QVERIFY(TestData().fonts.animationFont.startsWith(QByteArray("\x00\x01\x00\x00", 4)));
    }

    // In the window's Chinese and in the command line's English.
    void missingOrDamagedResourcesAreNamed_data()
    {
        QTest::addColumn<MessageLanguage>("language");
        QTest::addColumn<QString>("missingWords");
        QTest::addColumn<QString>("damagedWords");
        QTest::newRow("window") << MessageLanguage::Chinese << QStringLiteral("找不到内置资源“kt9999”")
                                << QStringLiteral("内置字体“KESU_KaiTi_DH”已损坏");
        QTest::newRow("command line") << MessageLanguage::English
                                      << QStringLiteral("built-in resource 'kt9999' is missing")
                                      << QStringLiteral("built-in font 'KESU_KaiTi_DH' is damaged");
    }

    void missingOrDamagedResourcesAreNamed()
    {
        QFETCH(MessageLanguage, language);
        QFETCH(QString, missingWords);
        QFETCH(QString, damagedWords);
        SetMessageLanguage(language);
        QString error;
        const bool loaded = LoadTextResources(QStringLiteral("kt9999"), &error).has_value();
        FontBytes damaged = TestData().fonts;
        damaged.animationFont.truncate(200);
        QString fontError;
        const bool created = StrokeFontSet::create(damaged, &fontError).has_value();
        SetMessageLanguage(MessageLanguage::Chinese);

        QVERIFY(!loaded);
        QVERIFY2(error.contains(missingWords), qPrintable(error));
        QVERIFY(!created);
        QVERIFY2(fontError.contains(damagedWords), qPrintable(fontError));
    }

    // Cut or scrambled fonts are caught by their own checksums before
    // anything draws with them.
    void damagedFontsAreCaught_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("stroke font") << TestData().fonts.strokeFont;
        QTest::newRow("animation font") << TestData().fonts.animationFont;
        QTest::newRow("added stroke font") << TestData().fonts.addedStrokeFont;
        QTest::newRow("added animation font") << TestData().fonts.addedAnimationFont;
        QTest::newRow("manuscript font") << TestData().fonts.manuscriptFont;
        QTest::newRow("pinyin font") << TestData().fonts.pinyinFont;
    }

    void damagedFontsAreCaught()
    {
        QFETCH(QByteArray, font);
        QString why;
        QVERIFY2(FontChecksumsHold(font, &why), qPrintable(why));
        constexpr int Variants = 60;
        for (int k = 1; k <= Variants; ++k) {
            const qsizetype at = font.size() * k / (Variants + 1);
            QVERIFY2(!FontChecksumsHold(QByteArrayView(font).first(at), &why), qPrintable(QString::number(at)));
            QByteArray scrambled = font;
            scrambled[at] = char(scrambled[at] ^ 0x5A);
            QVERIFY2(!FontChecksumsHold(scrambled, &why), qPrintable(QString::number(at)));
            QVERIFY(!why.isEmpty());
        }
        QByteArray wrongLength = font; // the first table said to run past the end
        qToBigEndian<quint32>(quint32(font.size()), wrongLength.data() + 12 + 12);
        QVERIFY(!FontChecksumsHold(wrongLength, &why));
        QVERIFY2(why.contains(QStringLiteral("超出了文件")), qPrintable(why));
    }

    void everySupportedCharacterHasAGlyph()
    {
        QString error;
        QVERIFY(CoversEveryCharacter(TestFonts(), TestData().tables.supportedCharacters, &error));
        QVERIFY(CoversEveryCharacter(TestFonts(), QStringLiteral("啰瞭中"), &error));
        QVERIFY(!CoversEveryCharacter(TestFonts(), QStringLiteral("中\uE000"), &error));
        QVERIFY2(error.contains(StrokeFontName) && error.contains(QStringLiteral("\uE000")), qPrintable(error));
    }

    // A character beyond GB2312 is drawn from the added fonts, in the same
    // place and size as its neighbours of the first set.
    void addedCharactersAreDrawnFromTheirOwnFonts()
    {
        QCOMPARE(TestFonts().family(StrokeFontName)->glyphIndexesForString(QStringLiteral("啰")).value(0), 0u);
        QVERIFY(TestFonts().addedFamily(StrokeFontName)->glyphIndexesForString(QStringLiteral("啰")).value(0) != 0);
        QVERIFY(TestFonts().addedFamily(ManuscriptFontName) == nullptr);
        const QRectF alone = CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("啰"), 100, {}).boundingRect();
        QVERIFY(alone.width() > 50 && alone.height() > 50 && alone.right() <= 100);
        const QRectF second =
            CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("中啰"), 100, {}).boundingRect();
        QVERIFY(second.right() > 150);
        QCOMPARE(StrokeIterator(CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("啰"), 100, {})).count(), 11);
        QCOMPARE(StrokeIterator(CharacterPath(TestFonts(), StrokeFontName, QStringLiteral("瞭"), 100, {})).count(), 17);
    }

    void fontFamiliesAreRegisteredUnderTheirNames()
    {
        for (const QString &family : {StrokeFontName, AnimationFontName, ManuscriptFontName})
            QVERIFY(TestFonts().family(family) != nullptr);
        QVERIFY(TestFonts().family(QStringLiteral("SimSun")) == nullptr);
    }
};

QINGHE_TEST(test_embedded_data, TestEmbeddedData, TestApplication::Widgets)
#include "test_embedded_data.moc"
