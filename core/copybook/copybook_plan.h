#pragma once

#include "copybook/copybook_sheet.h"

#include <QList>
#include <QStringList>

// The order row holds cells of half the side, twice as many across.
constexpr int OrderCellsPerRow = 2 * CellsPerRow;

// The heights of the parts of a copybook page in points. The rows and the
// header share the height of the fifteen rows of the plain sheet, so pages
// with bands or an order row keep its margins.
struct CopybookRowMetrics {
    int cellSide = 0;   // C
    int band = 0;       // the pinyin band over a cell row; 0 without
    int orderCell = 0;  // the side of an order row's cells: half a cell
    int orderNames = 0; // the stroke names under them; 0 without
    int titleRow = 0;   // 0 without a title
    int nameRow = 0;    // 0 without the name line
    int content = 0;    // header and rows
    int header() const { return titleRow + nameRow > 0 ? titleRow + nameRow + RowGap : 0; }
    int practiceRow() const { return band + cellSide; }
    int orderRow() const { return orderCell + orderNames; }
};
CopybookRowMetrics CopybookRowMetricsFor(const CopybookSettings &settings);

// What one block practises: a character, or with "词语练习" a word whose
// characters stand side by side.
struct CopybookBlock {
    int first = 0;     // index in the text
    int length = 1;    // characters
    int orderRows = 0; // rows of the stroke-by-stroke cells at its head
};

// The longest word practised as one: with a model and one tracing group it
// fills a row. Longer runs are sentences and are practised character by character.
constexpr int LongestPractisedWord = CellsPerRow / 2;

// A row of the copybook: the block and the row within it, the order rows first.
struct CopybookRowPosition {
    int block = 0;
    int row = 0;
    bool operator<(const CopybookRowPosition &other) const
    {
        return block != other.block ? block < other.block : row < other.row;
    }
};

// The blocks of a copybook and where each page starts, worked out once from
// the settings; every surface draws its pages from the same plan, so the
// page count and the slicing agree everywhere.
class CopybookPlan {
public:
    explicit CopybookPlan(const CopybookSettings &settings);

    const CopybookRowMetrics &metrics() const { return m_metrics; }
    const QList<CopybookBlock> &blocks() const { return m_blocks; }
    int rowsIn(int block) const { return m_blocks[block].orderRows + m_practiceRows; }
    int pageCount() const;
    // The first row of page (from 1); for a page past the last, the end of the text.
    CopybookRowPosition pageStart(int page) const;
    // The pinyin over the character at index of the text; empty without a band.
    QString reading(int index) const { return m_readings.value(index); }
    // The order rows of the character at index, from its stroke count.
    static int OrderRowsOf(QChar ch);

private:
    CopybookRowMetrics m_metrics;
    QList<CopybookBlock> m_blocks;
    int m_practiceRows = 1;
    int m_rowsPerPage = RowsPerPage;         // pages of equal rows: no order rows
    QList<CopybookRowPosition> m_pageStarts; // pages of unequal rows
    QStringList m_readings;
};
