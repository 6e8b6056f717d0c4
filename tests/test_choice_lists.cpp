#include "copybook/character_cards.h"
#include "copybook/copybook_layout.h"
#include "export/animation_frames.h"
#include "export/export_engine.h"
#include "lettercopybook/letter_pages.h"
#include "practice/stroke_matcher.h"
#include "tests/test_programs.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <span>

// The manual page, the bash completion and the README's table of picture
// options are written by hand; these tests hold them to the core's lists of
// choices, limits and defaults, so that a new grid kind or a changed default
// cannot leave them behind.
namespace {

QString sourceFile(const char *name)
{
    QFile file(QStringLiteral(QINGHE_SOURCE_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The manual page writes every hyphen as \-.
QString manualText(QString text)
{
    return text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
}

struct ListedOption {
    const char *option;
    QStringList words;
};

// A row of the README's table: "| `--frame` | `none` 无, `tian` 田字格, `mi` 米字格 | `tian` |".
template <typename List, typename Value>
QString readmeRow(const char *option, const List &choices, Value defaultValue)
{
    QStringList values;
    for (const auto &choice : choices) {
        const QString word = QString::fromUtf8(choice.word);
        const QString caption = ChoiceCaption(choice);
        values << (caption == word ? QStringLiteral("`%1`").arg(word) : QStringLiteral("`%1` %2").arg(word, caption));
    }
    return QStringLiteral("| `--%1` | %2 | `%3` |")
        .arg(QLatin1String(option), values.join(QStringLiteral(", ")), ChoiceWord(choices, defaultValue));
}

// A list of its own, so that a new grid kind changes none of these cases.
constexpr Choice<int> Grids[] = {{0, "无", "none"}, {1, "田字格", "tian", "田"}, {2, "米字格", "mi", "米"}};

// Every option of the command line whose value is one of a core list.
QList<ListedOption> listedOptions()
{
    return {
        {"type", ChoiceWords(PictureTypes)},   {"dpi", ChoiceWords(Resolutions)},
        {"frame", ChoiceWords(FrameKinds)},    {"line-style", ChoiceWords(FrameLineStyles)},
        {"split", ChoiceWords(SplitModes)},    {"name", ChoiceWords(ExportNamings)},
        {"mode", ChoiceWords(AnimationModes)}, {"speed", ChoiceWords(SweepSpeeds)},
        {"leniency", ChoiceWords(Leniencies)}, {"per-page", ChoiceWords(CardCounts)},
    };
}

} // namespace

class TestChoiceLists : public QObject {
    Q_OBJECT
private slots:
    void listedWords_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("words");
        for (const ListedOption &listed : listedOptions())
            QTest::newRow(listed.option) << QString::fromLatin1(listed.option) << listed.words;
    }
    void listedWords()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, words);
        const QString completion = sourceFile("packaging/qinghe-cli.bash-completion");
        const QRegularExpressionMatch offered =
            QRegularExpression(QStringLiteral(R"re(^\s*--%1\) COMPREPLY=\(\$\(compgen -W "([^"]*)")re")
                                   .arg(QRegularExpression::escape(option)),
                               QRegularExpression::MultilineOption)
                .match(completion);
        QVERIFY2(offered.hasMatch(), "the completion offers no words for the option");
        QCOMPARE(offered.captured(1).split(QLatin1Char(' ')), words);

        const QString manual = sourceFile("packaging/qinghe-cli.1");
        const QRegularExpressionMatch described =
            QRegularExpression(QStringLiteral(R"re(^\.BR %1 " ([^"]*)"$)re")
                                   .arg(QRegularExpression::escape(manualText(QStringLiteral("--") + option))),
                               QRegularExpression::MultilineOption)
                .match(manual);
        QVERIFY2(described.hasMatch(), "the manual page lists no values for the option");
        QCOMPARE(described.captured(1).split(QLatin1Char('|')), words);
    }

    // An option the completion offers words for that no core list stands behind
    // would be a list written twice.
    void completionListsOnlyCoreLists()
    {
        const QString completion = sourceFile("packaging/qinghe-cli.bash-completion");
        QVERIFY(!completion.isEmpty());
        QStringList known;
        for (const ListedOption &listed : listedOptions())
            known << QString::fromLatin1(listed.option);
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral(R"re(^\s*--([a-z-]+)\) COMPREPLY=\(\$\(compgen -W)re"),
                               QRegularExpression::MultilineOption)
                .globalMatch(completion);
        QVERIFY(it.hasNext());
        while (it.hasNext()) {
            const QString option = it.next().captured(1);
            QVERIFY2(known.contains(option), qPrintable(option));
        }
    }

    void manualDefaultsAndLimits_data()
    {
        const StrokeChartSettings chart;
        const CopybookSettings copybook;
        const LetterCopybookSettings letters;
        QTest::addColumn<QString>("phrase");
        QTest::newRow("--type")
            << QStringLiteral("picture type (default %1)").arg(ChoiceWord(PictureTypes, DefaultPictureType));
        QTest::newRow("--dpi") << QStringLiteral("resolution, recorded in the file (default %1)")
                                      .arg(ChoiceWord(Resolutions, DefaultResolution));
        QTest::newRow("--size") << QStringLiteral("to %1 (default %2)").arg(MaxCharacterSize).arg(chart.characterSize);
        QTest::newRow("--hgap") << QStringLiteral("gaps between cells and rows, 0 to %1 (default %2)")
                                       .arg(MaxCellGap)
                                       .arg(chart.horizontalGap);
        QTest::newRow("--cols")
            << QStringLiteral("cells per row, 1 to %1 (default %2)").arg(MaxCellsPerRow).arg(chart.cellsPerRow);
        QTest::newRow("--frame") << QStringLiteral("practice grid (default %1, %2)")
                                        .arg(ChoiceWord(FrameKinds, chart.frameKind),
                                             ChoiceCaption(FrameKinds[ChoiceIndex(FrameKinds, chart.frameKind)]));
        QTest::newRow("colours") << QStringLiteral("character, tracing and grid colours (default %1, %2, %3)")
                                        .arg(chart.mainColour.hexName(), chart.tracingColour.hexName(),
                                             chart.frameColour.hexName());
        QTest::newRow("--radical-color")
            << QStringLiteral("in this colour (red is %1; off unless given)").arg(chart.radicalColour.hexName());
        QTest::newRow("--numbers") << QStringLiteral(
            "each stroke's number in a small circle at its start (off unless given)");
        QTest::newRow("--speed")
            << QStringLiteral("the pace of the sweep (default %1)").arg(ChoiceWord(SweepSpeeds, DefaultSweepSpeed));
        QTest::newRow("--leniency") << QStringLiteral("how closely strokes must follow the model (default %1)")
                                           .arg(ChoiceWord(Leniencies, DefaultLeniency));
        QTest::newRow("--rows") << QStringLiteral("rows per character, 1 to %1 (default %2)")
                                       .arg(RowsPerPage)
                                       .arg(copybook.rowsPerCharacter);
        QTest::newRow("--trace") << QStringLiteral("tracing rows per character, 0 to %1 (default %2)")
                                        .arg(RowsPerPage)
                                        .arg(copybook.tracingRows);
        QTest::newRow("--dx") << QStringLiteral("(%1 to %2)").arg(-MaxCharacterOffset).arg(MaxCharacterOffset);
        QTest::newRow("--line-color")
            << QStringLiteral("rule and cell colour (default %1)").arg(letters.lineColour.hexName());
    }
    void manualDefaultsAndLimits()
    {
        QFETCH(QString, phrase);
        // The page breaks its lines where it likes: compare with single spaces.
        const QString manual = sourceFile("packaging/qinghe-cli.1").simplified();
        QVERIFY2(manual.contains(manualText(phrase)), qPrintable(phrase));
    }

    void readmeTable_data()
    {
        const StrokeChartSettings chart;
        QTest::addColumn<QString>("row");
        QTest::newRow("--type") << readmeRow("type", PictureTypes, DefaultPictureType);
        QTest::newRow("--dpi") << readmeRow("dpi", Resolutions, DefaultResolution);
        QTest::newRow("--frame") << readmeRow("frame", FrameKinds, chart.frameKind);
        QTest::newRow("--line-style") << readmeRow("line-style", FrameLineStyles, chart.frameLineStyle);
        QTest::newRow("--split") << readmeRow("split", SplitModes, chart.splitMode);
        QTest::newRow("--size") << QStringLiteral("to %1 | `%2` |").arg(MaxCharacterSize).arg(chart.characterSize);
        QTest::newRow("--hgap")
            << QStringLiteral("| `--hgap`, `--vgap` | gaps, 0 to %1 | `%2` |").arg(MaxCellGap).arg(chart.horizontalGap);
        QTest::newRow("--cols") << QStringLiteral("| `--cols` | cells per row, 1 to %1 | `%2` |")
                                       .arg(MaxCellsPerRow)
                                       .arg(chart.cellsPerRow);
        QTest::newRow("colours") << QStringLiteral("| `RRGGBB` | `%1`, `%2`, `%3` |")
                                        .arg(chart.mainColour.hexName(), chart.tracingColour.hexName(),
                                             chart.frameColour.hexName());
    }
    void readmeTable()
    {
        QFETCH(QString, row);
        QVERIFY2(sourceFile("README.md").contains(row), qPrintable(row));
    }

    void describedForTheHelp_data()
    {
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("expected");
        QTest::newRow("notes") << DescribeChoices(Grids) << QStringLiteral("none, tian (田) or mi (米)");
        QTest::newRow("default marked") << DescribeChoices(Grids, std::optional(1))
                                        << QStringLiteral("none, tian (田) (default) or mi (米)");
        QTest::newRow("two") << DescribeChoices(std::span(Grids, 2)) << QStringLiteral("none or tian (田)");
        QTest::newRow("one") << DescribeChoices(std::span(Grids, 1)) << QStringLiteral("none");
    }
    void describedForTheHelp()
    {
        QFETCH(QString, described);
        QFETCH(QString, expected);
        QCOMPARE(described, expected);
    }

    void wordsInAnyCase()
    {
        QCOMPARE(ChoiceByWord(FrameKinds, QStringLiteral("MI")), std::optional(FrameKind::RiceGrid));
        QCOMPARE(ChoiceByWord(PictureTypes, QStringLiteral("Png")), std::optional(PictureType::Png));
        QCOMPARE(ChoiceByWord(SplitModes, QStringLiteral("trac")), std::nullopt);
        QCOMPARE(ChoiceIndex(FrameKinds, FrameKind(7)), -1);
    }
};

QINGHE_TEST(test_choice_lists, TestChoiceLists, TestApplication::Core)
#include "test_choice_lists.moc"
