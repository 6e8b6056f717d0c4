#include "app/app_context.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/remembered_settings.h"
#include "app/stroke_tab.h"
#include "copybook/copybook_tab.h"
#include "learning/learning_tab.h"
#include "lettercopybook/letter_tab.h"
#include "widgets/font_list.h"
#include "widgets/tab_page_on_first_use.h"
#include "tests/control_lookup.h"
#include "tests/modal_watcher.h"
#include "tests/test_programs.h"
#include "tests/test_support.h"
#include "widgets/colour_panel.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Where the window keeps its settings: under the test program's own folder (tests/test_main.cpp).
QString SettingsFileName()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("qinghe"), QStringLiteral("qinghe"))
        .fileName();
}

void WriteSettingsFile(const QByteArray &contents)
{
    QFile file(SettingsFileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// Every field of the tab's settings, as the file writes it, so that a
// difference names the setting.
QStringList Described(const StrokeTabSettings &s)
{
    const StrokeChartSettings &c = s.chart;
    return {QStringLiteral("query ") + ChoiceWord(QueryTypes, s.queryType),
            QStringLiteral("speed ") + ChoiceWord(SweepSpeeds, s.speed),
            QStringLiteral("split ") + ChoiceWord(SplitModes, c.splitMode),
            QStringLiteral("colours %1 %2 %3")
                .arg(c.mainColour.hexName(), c.tracingColour.hexName(), c.frameColour.hexName()),
            QStringLiteral("frame ") + ChoiceWord(FrameKinds, c.frameKind) + QLatin1Char(' ')
                + ChoiceWord(FrameLineStyles, c.frameLineStyle),
            QStringLiteral("gaps %1 %2").arg(c.horizontalGap).arg(c.verticalGap),
            QStringLiteral("size %1 per row %2").arg(c.characterSize).arg(c.cellsPerRow),
            QStringLiteral("outline %1 names %2").arg(c.outline).arg(c.strokeNames),
            QStringLiteral("radical %1 %2").arg(c.radicalColoured).arg(c.radicalColour.hexName()),
            QStringLiteral("order numbers %1").arg(c.orderNumbers),
            QStringLiteral("picture ") + ChoiceWord(PictureTypes, s.pictureType) + QLatin1Char(' ')
                + ChoiceWord(Resolutions, s.resolution),
            QStringLiteral("practice ") + ChoiceWord(Leniencies, s.leniency)
                + QStringLiteral(" guide %1").arg(s.guide)};
}

// The copybook's settings the file keeps, each named.
QStringList Described(const CopybookSettings &s)
{
    return {QStringLiteral("rows %1 tracing %2").arg(s.rowsPerCharacter).arg(s.tracingRows),
            QStringLiteral("frame ") + ChoiceWord(FrameKinds, s.frameKind) + QLatin1Char(' ')
                + ChoiceWord(FrameLineStyles, s.frameLineStyle),
            QStringLiteral("font '%1' at %2,%3").arg(s.systemFamily).arg(s.offsetX).arg(s.offsetY),
            QStringLiteral("colours %1 %2 %3")
                .arg(s.modelColour.hexName(), s.tracingColour.hexName(), s.frameColour.hexName()),
            QStringLiteral("model %1 page numbers %2").arg(s.model).arg(s.pageNumbers),
            QStringLiteral("pinyin %1 order %2 names %3 words %4")
                .arg(s.pinyin)
                .arg(s.orderRow)
                .arg(s.strokeNames)
                .arg(s.words),
            QStringLiteral("name line %1 title '%2'").arg(s.nameLine).arg(s.title)};
}

// The letter tab's settings the file keeps (all but the text), and its zoom.
QStringList Described(const LetterCopybookSettings &s, PreviewZoom zoom)
{
    return {QStringLiteral("kind ") + ChoiceWord(LetterKinds, s.kind) + QStringLiteral(" digits ")
                + ChoiceWord(DigitsPerCell, s.digitPairs),
            QStringLiteral("rows %1 tracing %2").arg(s.rowsPerUnit).arg(s.tracingRows),
            QStringLiteral("model %1 page numbers %2").arg(s.firstModel).arg(s.pageNumbers),
            QStringLiteral("colours %1 %2 %3")
                .arg(s.modelColour.hexName(), s.tracingColour.hexName(), s.lineColour.hexName()),
            QStringLiteral("zoom ") + ChoiceWord(PreviewZooms, zoom)};
}

QStringList Described(const CopybookPageChoices &s)
{
    return {QStringLiteral("page kind ") + ChoiceWord(CopybookPageKinds, s.kind),
            QStringLiteral("cards %1").arg(s.cardsPerPage), QStringLiteral("zoom ") + ChoiceWord(PreviewZooms, s.zoom)};
}

LetterCopybookTab *LetterTabOf(const MainWindow &window)
{
    return ContentOf<LetterCopybookTab>(Find<TabPageOnFirstUse>(window, "letterCopybookPage"));
}

QStringList LetterDescribed(const MainWindow &window)
{
    return Described(LetterTabOf(window)->settings(), LetterTabOf(window)->previewZoom());
}

CopybookTab *CopybookOf(const MainWindow &window)
{
    return ContentOf<CopybookTab>(Find<TabPageOnFirstUse>(window, "copybookPage"));
}

StrokeTabSettings SettingsOf(const MainWindow &window)
{
    return Find<StrokeTab>(window, "strokeTab")->settings();
}

// Every stroke-tab setting away from its default, through the controls.
void ChangeEveryControl(const MainWindow &window)
{
    Find<RadioGroup>(window, "queryTypeGroup")->setIndex(ChoiceIndex(QueryTypes, QueryType::StrokeByStroke));
    Find<RadioGroup>(window, "speedGroup")->setIndex(ChoiceIndex(SweepSpeeds, SweepSpeed::Fast));
    Find<RadioGroup>(window, "splitModeGroup")->setIndex(ChoiceIndex(SplitModes, SplitMode::Trace));
    Find<ColourPanel>(window, "characterColourPanel")->setColour(RgbColour(0x123456));
    Find<ColourPanel>(window, "tracingColourPanel")->setColour(RgbColour(0xFFEEDD));
    Find<ColourPanel>(window, "frameColourPanel")->setColour(RgbColour(0x00FF00));
    Find<QComboBox>(window, "frameKindList")->setCurrentIndex(ChoiceIndex(FrameKinds, FrameKind::RiceGrid));
    Find<QComboBox>(window, "frameLineStyleList")
        ->setCurrentIndex(ChoiceIndex(FrameLineStyles, FrameLineStyle::AllDashed));
    Find<QComboBox>(window, "horizontalGapList")->setCurrentIndex(3);
    Find<QComboBox>(window, "verticalGapList")->setCurrentIndex(0);
    Find<NumberBox>(window, "characterSizeBox")->setValue(120);
    Find<NumberBox>(window, "cellsPerRowBox")->setValue(5);
    Find<QCheckBox>(window, "outlineCheck")->setChecked(true);
    Find<QCheckBox>(window, "strokeNamesCheck")->setChecked(true);
    Find<QCheckBox>(window, "radicalCheck")->setChecked(true);
    Find<ColourPanel>(window, "radicalColourPanel")->setColour(RgbColour(0x0000AA));
    Find<QCheckBox>(window, "orderNumbersCheck")->setChecked(true);
    Find<RadioGroup>(window, "pictureTypeGroup")->setIndex(ChoiceIndex(PictureTypes, PictureType::Png));
    Find<RadioGroup>(window, "resolutionGroup")->setIndex(ChoiceIndex(Resolutions, Resolution::Dpi600));
    Find<QComboBox>(window, "leniencyBox")->setCurrentIndex(ChoiceIndex(Leniencies, Leniency::Strict));
    Find<QCheckBox>(window, "guideBox")->setChecked(true);
}

// Every copybook setting the file keeps away from its default.
void ChangeEveryCopybookControl(const CopybookTab &tab)
{
    Find<QComboBox>(tab, "rowsPerCharacterList")->setCurrentIndex(4);
    Find<QComboBox>(tab, "tracingRowsList")->setCurrentIndex(3);
    Find<QComboBox>(tab, "frameKindList")->setCurrentIndex(ChoiceIndex(FrameKinds, FrameKind::None));
    Find<QComboBox>(tab, "frameLineStyleList")->setCurrentIndex(ChoiceIndex(FrameLineStyles, FrameLineStyle::AllSolid));
    auto *fonts = Find<FontList>(tab, "fontList");
    if (fonts->count() > 1)
        fonts->setCurrentIndex(1);
    Find<QLineEdit>(tab, "horizontalOffsetField")->setText(QStringLiteral("-2.5"));
    Find<QLineEdit>(tab, "verticalOffsetField")->setText(QStringLiteral("4"));
    Find<ColourPanel>(tab, "modelColourPanel")->setColour(RgbColour(0x0000FF));
    Find<ColourPanel>(tab, "tracingColourPanel")->setColour(RgbColour(0xFF8080));
    Find<ColourPanel>(tab, "frameColourPanel")->setColour(RgbColour(0x008000));
    Find<QCheckBox>(tab, "modelCheck")->setChecked(false);
    Find<QCheckBox>(tab, "pageNumbersCheck")->setChecked(false);
    Find<QCheckBox>(tab, "pinyinCheck")->setChecked(true);
    Find<QCheckBox>(tab, "orderRowCheck")->setChecked(true);
    Find<QCheckBox>(tab, "strokeNamesCheck")->setChecked(true);
    Find<QCheckBox>(tab, "wordsCheck")->setChecked(true);
    Find<QCheckBox>(tab, "nameLineCheck")->setChecked(true);
    Find<QLineEdit>(tab, "titleBox")->setText(QStringLiteral("第一单元 生字"));
}

// The copybook's page kind, cards and zoom, and every letter-tab setting, away from their defaults.
void ChangeEveryPageChoice(const MainWindow &window)
{
    const CopybookTab &copybook = *CopybookOf(window);
    Find<QComboBox>(copybook, "pageKindList")->setCurrentIndex(ChoiceIndex(CopybookPageKinds, CopybookPageKind::Cards));
    Find<QComboBox>(copybook, "cardCountList")->setCurrentIndex(ChoiceIndex(CardCounts, 6));
    Find<QComboBox>(copybook, "zoomList")->setCurrentIndex(ChoiceIndex(PreviewZooms, PreviewZoom::WholePage));
    // Opened as a user opens it, so that it keeps its letters while showing digits.
    Find<QTabWidget>(window, "tabs")->setCurrentWidget(Find<TabPageOnFirstUse>(window, "letterCopybookPage"));
    const LetterCopybookTab &letters = *LetterTabOf(window);
    auto *kinds = Find<RadioGroup>(letters, "kindGroup");
    kinds->button(ChoiceIndex(LetterKinds, LetterKind::Digits))->click();
    Find<RadioGroup>(letters, "digitCountGroup")->button(ChoiceIndex(DigitsPerCell, true))->click();
    Find<QComboBox>(letters, "rowsPerUnitList")->setCurrentIndex(6);
    Find<QComboBox>(letters, "tracingRowsList")->setCurrentIndex(4);
    Find<QCheckBox>(letters, "modelCheck")->setChecked(false);
    Find<QCheckBox>(letters, "pageNumbersCheck")->setChecked(false);
    Find<ColourPanel>(letters, "modelColourPanel")->setColour(RgbColour(0x102030));
    Find<ColourPanel>(letters, "tracingColourPanel")->setColour(RgbColour(0xFFC0C0));
    Find<ColourPanel>(letters, "frameColourPanel")->setColour(RgbColour(0x00A000));
    Find<QComboBox>(letters, "zoomList")->setCurrentIndex(ChoiceIndex(PreviewZooms, PreviewZoom::PageWidth));
}

} // namespace

class TestRememberedSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;

private slots:
    void initTestCase()
    {
        UseChineseLocale();
        QVERIFY(ConfigureApplication(*qApp));
        context = std::make_unique<AppContext>(
            AppContext{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()});
        // Never the user's own settings file.
        QVERIFY(QStandardPaths::isTestModeEnabled());
        QVERIFY(!SettingsFileName().startsWith(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)));
    }

    // Each test starts as at the very first run.
    void init() { QFile::remove(SettingsFileName()); }

    void firstRunShowsTheDefaults()
    {
        MainWindow window(*context);
        QCOMPARE(Described(SettingsOf(window)), Described(StrokeTabSettings()));
        QCOMPARE(Find<QTabWidget>(window, "tabs")->currentIndex(), 0);
    }

    void everySettingTheTabAndTheWindowSurviveARestart()
    {
        StrokeTabSettings changed;
        {
            MainWindow window(*context);
            ChangeEveryControl(window);
            changed = SettingsOf(window);
            Find<QTabWidget>(window, "tabs")->setCurrentIndex(2);
            window.resize(1100, 700);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.close();
        }
        const QStringList before = Described(changed);
        for (const QString &line : Described(StrokeTabSettings()))
            QVERIFY2(!before.contains(line), qPrintable(QStringLiteral("not changed by the test: ") + line));

        MainWindow again(*context);
        QCOMPARE(Described(SettingsOf(again)), before);
        QCOMPARE(Find<QTabWidget>(again, "tabs")->currentIndex(), 2);
        QCOMPARE(again.size(), QSize(1100, 700));
        // Kept as the command line's words, never as places in a list.
        const QSettings file(SettingsFileName(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("strokes/frame")).toString(), QStringLiteral("mi"));
        QCOMPARE(file.value(QStringLiteral("strokes/speed")).toString(), QStringLiteral("fast"));
        QCOMPARE(file.value(QStringLiteral("strokes/colour")).toString(), QStringLiteral("123456"));
        QCOMPARE(file.value(QStringLiteral("window/tab")).toString(), QStringLiteral("copybook"));
    }

    // The learner recorded when the window closed is recorded again at the next start, by name.
    void theCurrentLearnerSurvivesARestart()
    {
        QTemporaryDir folder;
        qputenv("QINGHE_DATA", folder.filePath(QStringLiteral("record.sqlite")).toUtf8());
        {
            MainWindow window(*context);
            window.show();
            auto *page = Find<TabPageOnFirstUse>(window, "learningPage");
            auto *tab = ContentOf<LearningTab>(page);
            Find<QLineEdit>(*tab, "learnerNameEdit")->setText(QStringLiteral("小明"));
            Find<QPushButton>(*tab, "addLearnerButton")->click();
            QCOMPARE(tab->currentLearner(), QStringLiteral("小明"));
            window.close();
        }
        QCOMPARE(
            QSettings(SettingsFileName(), QSettings::IniFormat).value(QStringLiteral("learning/learner")).toString(),
            QStringLiteral("小明"));
        {
            MainWindow again(*context);
            auto *page = Find<TabPageOnFirstUse>(again, "learningPage");
            QVERIFY(page->built()); // recorded from the start, before the tab is opened
            QCOMPARE(ContentOf<LearningTab>(page)->currentLearner(), QStringLiteral("小明"));
            QCOMPARE(Find<QTabWidget>(again, "tabs")->tabText(4), QStringLiteral("学习记录·小明"));
        }
        qunsetenv("QINGHE_DATA");
        // Without a learner remembered the record is not even opened at start.
        QFile::remove(SettingsFileName());
        MainWindow fresh(*context);
        QVERIFY(!Find<TabPageOnFirstUse>(fresh, "learningPage")->built());
    }

    void theCopybooksSettingsSurviveARestart()
    {
        CopybookSettings changed;
        bool fontsToChoose = false; // the system has a font besides the program's own
        {
            MainWindow window(*context);
            fontsToChoose = Find<FontList>(*CopybookOf(window), "fontList")->count() > 1;
            ChangeEveryCopybookControl(*CopybookOf(window));
            changed = CopybookOf(window)->readSettings();
            window.close();
        }
        const QStringList before = Described(changed);
        const QStringList defaults = Described(CopybookSettings());
        for (int line = 0; line < before.size(); ++line)
            if (line != 2 || fontsToChoose)
                QVERIFY2(before[line] != defaults[line],
                         qPrintable(QStringLiteral("not changed by the test: ") + before[line]));
        {
            // A run that never opens the tab keeps what was remembered.
            MainWindow untouched(*context);
            untouched.close();
        }
        MainWindow again(*context);
        QCOMPARE(Described(CopybookOf(again)->readSettings()), before);
        const QSettings file(SettingsFileName(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("copybook/frame")).toString(), QStringLiteral("none"));
        QCOMPARE(file.value(QStringLiteral("copybook/title")).toString(), QStringLiteral("第一单元 生字"));
    }

    void thePageChoicesZoomsAndTheLetterTabSurviveARestart()
    {
        QStringList letters;
        QStringList pages;
        {
            MainWindow window(*context);
            ChangeEveryPageChoice(window);
            letters = LetterDescribed(window);
            pages = Described(CopybookOf(window)->pageChoices());
            window.close();
        }
        const QStringList letterDefaults = Described(LetterCopybookSettings(), DefaultPreviewZoom);
        for (int line = 0; line < letters.size(); ++line)
            QVERIFY2(letters[line] != letterDefaults[line],
                     qPrintable(QStringLiteral("not changed by the test: ") + letters[line]));
        const QStringList pageDefaults = Described(CopybookPageChoices());
        for (int line = 0; line < pages.size(); ++line)
            QVERIFY2(pages[line] != pageDefaults[line],
                     qPrintable(QStringLiteral("not changed by the test: ") + pages[line]));
        {
            // A run that never opens the tabs keeps what was remembered.
            MainWindow untouched(*context);
            untouched.close();
        }
        MainWindow again(*context);
        QCOMPARE(LetterDescribed(again), letters);
        QCOMPARE(Described(CopybookOf(again)->pageChoices()), pages);
        // The digits bring their own text, and the cards their list.
        QCOMPARE(Find<QLineEdit>(*LetterTabOf(again), "textBox")->text(), QStringLiteral("0123456789"));
        QVERIFY(Find<QComboBox>(*CopybookOf(again), "cardCountList")->isEnabled());
        const QSettings file(SettingsFileName(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("copybook/zoom")).toString(), QStringLiteral("page"));
        QCOMPARE(file.value(QStringLiteral("copybook/pageKind")).toString(), QStringLiteral("cards"));
        QCOMPARE(file.value(QStringLiteral("copybook/cardsPerPage")).toString(), QStringLiteral("6"));
        QCOMPARE(file.value(QStringLiteral("letters/zoom")).toString(), QStringLiteral("width"));
        QCOMPARE(file.value(QStringLiteral("letters/kind")).toString(), QStringLiteral("digits"));
        QCOMPARE(file.value(QStringLiteral("letters/digits")).toString(), QStringLiteral("2"));
    }

    void pageAndLetterValuesOutOfRangeFallBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("zoom as a list's place") << "copybook/zoom"
                                                << "0";
        QTest::newRow("zoom as its caption") << "letters/zoom"
                                             << "页宽";
        QTest::newRow("unknown page kind") << "copybook/pageKind"
                                           << "poster";
        QTest::newRow("cards not offered") << "copybook/cardsPerPage"
                                           << "5";
        QTest::newRow("unknown letter kind") << "letters/kind"
                                             << "roman";
        QTest::newRow("three digits a cell") << "letters/digits"
                                             << "3";
        QTest::newRow("letter rows too many") << "letters/rows"
                                              << "16";
        QTest::newRow("letter rows zero") << "letters/rows"
                                          << "0";
        QTest::newRow("tracing rows below zero") << "letters/tracingRows"
                                                 << "-1";
        QTest::newRow("flag as a number") << "letters/model"
                                          << "0";
        QTest::newRow("colour too short") << "letters/lineColour"
                                          << "fff";
    }

    void pageAndLetterValuesOutOfRangeFallBack()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        {
            QSettings file(SettingsFileName(), QSettings::IniFormat);
            file.setValue(QStringLiteral("format"), QStringLiteral("qinghe-settings-1"));
            file.setValue(key, value);
        }
        MainWindow window(*context);
        QCOMPARE(LetterDescribed(window), Described(LetterCopybookSettings(), DefaultPreviewZoom));
        QCOMPARE(Described(CopybookOf(window)->pageChoices()), Described(CopybookPageChoices()));
    }

    void copybookValuesOutOfRangeFallBack()
    {
        {
            QSettings file(SettingsFileName(), QSettings::IniFormat);
            file.setValue(QStringLiteral("format"), QStringLiteral("qinghe-settings-1"));
            file.setValue(QStringLiteral("copybook/rows"), QStringLiteral("16"));
            file.setValue(QStringLiteral("copybook/tracingRows"), QStringLiteral("-1"));
            file.setValue(QStringLiteral("copybook/offsetX"), QStringLiteral("31"));
            file.setValue(QStringLiteral("copybook/offsetY"), QStringLiteral("nan"));
            file.setValue(QStringLiteral("copybook/frame"), QStringLiteral("9"));
            file.setValue(QStringLiteral("copybook/model"), QStringLiteral("1"));
            file.setValue(QStringLiteral("copybook/font"), QStringLiteral("No Such Font Family"));
            file.setValue(QStringLiteral("copybook/title"), QString(150, QChar(0x5B57)));
        }
        const CopybookSettings read = RememberedSettings().copybookTab();
        QCOMPARE(read.title.size(), MaxTitleLength);
        MainWindow window(*context);
        CopybookSettings expected;
        QCOMPARE(Described(CopybookOf(window)->readSettings()), Described(expected));
    }

    void valuesOutOfRangeOrNotUnderstoodFallBackToTheirDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("size too large") << "strokes/size"
                                        << "5000";
        QTest::newRow("size zero") << "strokes/size"
                                   << "0";
        QTest::newRow("per row not a number") << "strokes/perRow"
                                              << "eight";
        QTest::newRow("gap below zero") << "strokes/hgap"
                                        << "-1";
        QTest::newRow("gap too wide") << "strokes/vgap"
                                      << "11";
        QTest::newRow("unknown speed") << "strokes/speed"
                                       << "warp";
        QTest::newRow("a list's place, not its word") << "strokes/frame"
                                                      << "2";
        QTest::newRow("colour not hexadecimal") << "strokes/colour"
                                                << "zz0000";
        QTest::newRow("colour too long") << "strokes/frameColour"
                                         << "1234567";
        QTest::newRow("flag neither true nor false") << "strokes/outline"
                                                     << "maybe";
        QTest::newRow("unknown leniency") << "practice/leniency"
                                          << "lax";
        QTest::newRow("unknown tab") << "window/tab"
                                     << "settings";
        QTest::newRow("geometry garbage") << "window/geometry"
                                          << "bm90IGEgZ2VvbWV0cnk=";
    }

    void valuesOutOfRangeOrNotUnderstoodFallBackToTheirDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        {
            QSettings file(SettingsFileName(), QSettings::IniFormat);
            file.setValue(QStringLiteral("format"), QStringLiteral("qinghe-settings-1"));
            file.setValue(QStringLiteral("strokes/perRow"), QStringLiteral("3")); // a good value beside it is kept
            file.setValue(key, value);
        }
        StrokeTabSettings expected;
        if (key != QLatin1String("strokes/perRow"))
            expected.chart.cellsPerRow = 3;
        const RememberedSettings remembered;
        QVERIFY(remembered.problem().isEmpty());
        QCOMPARE(Described(remembered.strokeTab()), Described(expected));

        MainWindow window(*context);
        QCOMPARE(Described(SettingsOf(window)), Described(expected));
        QCOMPARE(Find<QTabWidget>(window, "tabs")->currentIndex(), 0);
        QCOMPARE(window.size(), QSize(994, 572));
    }

    void aDamagedOrForeignFileIsIgnoredWithANote_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[=\x01\n\x80\x81=\n", 14);
        QTest::newRow("another program's settings") << QByteArray("[strokes]\nsize=120\nspeed=fast\n");
        QTest::newRow("a later format") << QByteArray("[General]\nformat=qinghe-settings-9\n[strokes]\nsize=120\n");
        QTest::newRow("a lone bracket") << QByteArray("[");
    }

    void aDamagedOrForeignFileIsIgnoredWithANote()
    {
        QFETCH(QByteArray, contents);
        WriteSettingsFile(contents);
        {
            const RememberedSettings remembered;
            QVERIFY(!remembered.problem().isEmpty());
            QVERIFY(!remembered.problem().contains(QLatin1Char('\n')));
            QVERIFY2(remembered.problem().contains(SettingsFileName()), qPrintable(remembered.problem()));
            QCOMPARE(Described(remembered.strokeTab()), Described(StrokeTabSettings()));
        }
        {
            MainWindow window(*context);
            QCOMPARE(Described(SettingsOf(window)), Described(StrokeTabSettings()));
            Find<NumberBox>(window, "cellsPerRowBox")->setValue(4);
            window.close();
        }
        // The file is then replaced by one of this program's own, read at the next start.
        const RememberedSettings rewritten;
        QVERIFY2(rewritten.problem().isEmpty(), qPrintable(rewritten.problem()));
        QCOMPARE(rewritten.strokeTab().chart.cellsPerRow, 4);
        QCOMPARE(rewritten.strokeTab().chart.characterSize, StrokeChartSettings().characterSize);
    }

    void restoringTheDefaultsResetsEveryControlAndTheFile()
    {
        {
            MainWindow window(*context);
            ChangeEveryControl(window);
            ChangeEveryCopybookControl(*CopybookOf(window));
            ChangeEveryPageChoice(window);
            window.resize(1200, 720);
            auto *button = Find<QPushButton>(window, "defaultsButton");
            QCOMPARE(ButtonCaption(button), QStringLiteral("恢复默认设置"));
            {
                // Cancel changes nothing.
                ModalWatcher cancel([](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->reject(); });
                button->click();
                QCOMPARE(cancel.texts.size(), 1);
            }
            const StrokeTabSettings kept = SettingsOf(window);
            QVERIFY(Described(kept) != Described(StrokeTabSettings()));
            ModalWatcher confirm;
            button->click();
            QCOMPARE(confirm.texts.size(), 1);
            QCOMPARE(Described(SettingsOf(window)), Described(StrokeTabSettings()));
            QCOMPARE(Described(CopybookOf(window)->readSettings()), Described(CopybookSettings()));
            QCOMPARE(Described(CopybookOf(window)->pageChoices()), Described(CopybookPageChoices()));
            QCOMPARE(LetterDescribed(window), Described(LetterCopybookSettings(), DefaultPreviewZoom));
            QCOMPARE(Find<QLineEdit>(*LetterTabOf(window), "textBox")->text(), LetterCopybookSettings().text);
            QCOMPARE(window.size(), QSize(994, 572));
            window.close();
        }
        MainWindow again(*context);
        QCOMPARE(Described(SettingsOf(again)), Described(StrokeTabSettings()));
        QCOMPARE(Described(CopybookOf(again)->readSettings()), Described(CopybookSettings()));
        QCOMPARE(LetterDescribed(again), Described(LetterCopybookSettings(), DefaultPreviewZoom));
    }
};

QINGHE_TEST(test_remembered_settings, TestRememberedSettings, TestApplication::Widgets)
#include "test_remembered_settings.moc"
