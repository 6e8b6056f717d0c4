// The 看拼音写汉字 sheet: where the words stand, and the answer pages drawn as
// the sheet's with the words written in their cells and nothing else changed.
#include "copybook/copybook_layout.h"
#include "copybook/copybook_plan.h"
#include "copybook/dictation_sheet.h"
#include "tests/test_programs.h"
#include "tests/test_support.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

DictationSheet dictationSheetOf(const QStringList &words)
{
    DictationSheet sheet;
    sheet.title = QStringLiteral("第一课");
    sheet.words = words;
    for (const QString &word : words)
        sheet.readings << QStringList(word.size(), QStringLiteral("pīn"));
    sheet.look.scale = At96;
    return sheet;
}

QImage dictationPageImage(const DictationSheet &sheet, const DictationPlan &plan, int page)
{
    QImage image(595, 842, QImage::Format_ARGB32);
    image.fill(White);
    QPainter painter(&image);
    DrawDictationPage(painter, TestFonts(), sheet, plan, QSizeF(image.size()), page);
    return image;
}

} // namespace

class TestDictationSheet : public QObject {
    Q_OBJECT

private slots:
    void wordsStandApartAndKeepTogether_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("places"); // row, column, length of each place
        QTest::newRow("a gap between words") << QStringList{"影子", "前后"} << QList<int>{0, 0, 2, 0, 3, 2};
        QTest::newRow("a word that does not fit starts a row")
            << QStringList{"天地人你我", "他一二三四五上"} << QList<int>{0, 0, 5, 1, 0, 7};
        QTest::newRow("one longer than a row fills rows")
            << QStringList{"天地人你我他一二三四五上下口"} << QList<int>{0, 0, 12, 1, 0, 2};
    }
    void wordsStandApartAndKeepTogether()
    {
        QFETCH(QStringList, words);
        QFETCH(QList<int>, places);
        const DictationPlan plan(dictationSheetOf(words));
        QList<int> found;
        for (const DictationPlace &place : plan.places())
            found << place.row << place.column << place.length;
        QCOMPARE(found, places);
        QCOMPARE(plan.sheetPages(), 1);
        QCOMPARE(plan.pageCount(), 2);
    }

    // More rows than a page holds go on to a second sheet page, and as many answer pages follow.
    void manyWordsTakeMorePages()
    {
        const DictationPlan plan(dictationSheetOf(QStringList(4 * 30, QStringLiteral("天地"))));
        QCOMPARE(plan.places().last().row, 29);
        QVERIFY(plan.rowsPerPage() < 30);
        QCOMPARE(plan.sheetPages(), (30 + plan.rowsPerPage() - 1) / plan.rowsPerPage());
        QCOMPARE(plan.pageCount(), 2 * plan.sheetPages());
    }

    void answersAreWrittenInTheWordsCellsOnly()
    {
        const DictationSheet sheet = dictationSheetOf({QStringLiteral("影子"), QStringLiteral("前后")});
        const DictationPlan plan(sheet);
        const QImage blank = dictationPageImage(sheet, plan, 1);
        const QImage answers = dictationPageImage(sheet, plan, 2);
        const CopybookMetrics m = CopybookMetricsFor(At96, 595, 842);
        const CopybookRowMetrics rows = CopybookRowMetricsFor(plan.settings());
        const int cellsTop = m.top + rows.header() + rows.band;
        // The cells of 影子 (columns 0 and 1) and 前后 (3 and 4) in the first row.
        const auto wordCellAt = [&](int x, int y) {
            const int column = (x - m.left) / m.cellSide;
            const bool inWord = x > m.left && y > cellsTop && y < cellsTop + m.cellSide && column != 2 && column < 5;
            return inWord ? column : -1;
        };
        QList<int> blankInk(5);
        QList<int> answerInk(5);
        for (int y = cellsTop - rows.band; y < 842; ++y) {
            for (int x = 0; x < 595; ++x) {
                const int column = wordCellAt(x, y);
                if (column < 0) {
                    if (y < 800) // the page numbers differ
                        QCOMPARE(answers.pixel(x, y), blank.pixel(x, y));
                    continue;
                }
                blankInk[column] += qGray(blank.pixel(x, y)) < 80;
                answerInk[column] += qGray(answers.pixel(x, y)) < 80;
            }
        }
        QCOMPARE(blankInk, QList<int>(5));
        for (int column : {0, 1, 3, 4})
            QVERIFY2(answerInk[column] > 50, qPrintable(QString::number(answerInk[column])));
    }
};

QINGHE_TEST(test_dictation_sheet, TestDictationSheet, TestApplication::Widgets)
#include "test_dictation_sheet.moc"
