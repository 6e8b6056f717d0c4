#include "copybook/copybook_plan.h"

#include "characterinfo/character_info.h"
#include "strokes/stroke_chart.h"

#include <algorithm>

CopybookRowMetrics CopybookRowMetricsFor(const CopybookSettings &settings)
{
    CopybookRowMetrics m;
    m.cellSide = CopybookMetricsFor(settings.scale, 0, 0).cellSide;
    m.content = RowsPerPage * m.cellSide + (RowsPerPage - 1) * RowGap;
    if (settings.pinyin)
        m.band = m.cellSide / 2;
    if (settings.orderRow) {
        m.orderCell = m.cellSide / 2;
        if (settings.strokeNames)
            m.orderNames = StrokeNameRow(m.orderCell);
    }
    if (settings.nameLine) {
        m.nameRow = m.cellSide * 2 / 3;
        if (!settings.title.trimmed().isEmpty())
            m.titleRow = m.cellSide * 3 / 4;
    }
    return m;
}

namespace {

QList<CopybookBlock> blocksOf(const CopybookSettings &settings)
{
    QList<int> lengths;
    const qsizetype size = settings.text.size();
    qsizetype covered = 0;
    for (int length : settings.wordLengths)
        covered += length;
    if (settings.words && covered == size) {
        for (int length : settings.wordLengths) {
            if (length <= LongestPractisedWord)
                lengths << length;
            else
                lengths.append(QList<int>(length, 1));
        }
    } else {
        lengths = QList<int>(size, 1);
    }
    QList<CopybookBlock> blocks;
    blocks.reserve(lengths.size());
    int first = 0;
    for (int length : lengths) {
        CopybookBlock block{first, length, 0};
        if (settings.orderRow) {
            for (int i = first; i < first + length; ++i)
                block.orderRows += CopybookPlan::OrderRowsOf(settings.text.at(i));
        }
        blocks << block;
        first += length;
    }
    return blocks;
}

// A character practised in a block of its own is read as it is alone: over
// the block of 子 stands zǐ, though the text says 影子 yǐng zi; over the word
// 影子 in "词语练习" stands yǐng zi.
void giveFullTonesToCharacterBlocks(const QString &text, const QList<CopybookBlock> &blocks, QStringList &readings)
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    for (const CopybookBlock &block : blocks) {
        if (block.length == 1 && block.first < readings.size())
            readings[block.first] = table.fullToneReading(text.mid(block.first, 1), readings[block.first]);
    }
}

} // namespace

int CopybookPlan::OrderRowsOf(QChar ch)
{
    const CharacterInfo *info = CharacterInfoTable::embedded().find(char32_t(ch.unicode()));
    const int strokes = info ? info->strokeCount : 0;
    return std::max(1, (strokes + OrderCellsPerRow - 1) / OrderCellsPerRow);
}

CopybookPlan::CopybookPlan(const CopybookSettings &settings)
    : m_metrics(CopybookRowMetricsFor(settings))
    , m_blocks(blocksOf(settings))
    , m_practiceRows(std::clamp(settings.rowsPerCharacter, 1, RowsPerPage))
{
    if (settings.pinyin) {
        m_readings = settings.readings.size() == settings.text.size()
                         ? settings.readings
                         : CharacterInfoTable::embedded().readingsInContext(settings.text);
        giveFullTonesToCharacterBlocks(settings.text, m_blocks, m_readings);
    }
    const int room = m_metrics.content - m_metrics.header();
    if (!settings.orderRow) {
        m_rowsPerPage = std::max(1, (room + RowGap) / (m_metrics.practiceRow() + RowGap));
        return;
    }
    // Order rows differ from block to block: the rows are laid down one by
    // one, each page taking what fits.
    m_pageStarts << CopybookRowPosition{};
    int used = 0;
    for (int block = 0; block < m_blocks.size(); ++block) {
        const int orderRows = m_blocks[block].orderRows;
        for (int row = 0; row < rowsIn(block); ++row) {
            const int height = row < orderRows ? m_metrics.orderRow() : m_metrics.practiceRow();
            // The order rows stay with the block's first cell row: a page
            // never ends with a character built up but not yet practised.
            const int kept = row == 0 && orderRows > 0
                                 ? orderRows * (m_metrics.orderRow() + RowGap) + m_metrics.practiceRow()
                                 : height;
            if (used > 0 && used + RowGap + kept > room) {
                m_pageStarts << CopybookRowPosition{block, row};
                used = height;
            } else {
                used += (used > 0 ? RowGap : 0) + height;
            }
        }
    }
    if (m_blocks.isEmpty())
        m_pageStarts.clear();
}

int CopybookPlan::pageCount() const
{
    if (!m_pageStarts.isEmpty())
        return int(m_pageStarts.size());
    return CopybookPageCount(m_blocks.size(), m_practiceRows, m_rowsPerPage);
}

CopybookRowPosition CopybookPlan::pageStart(int page) const
{
    const CopybookRowPosition end{int(m_blocks.size()), 0};
    if (page < 1)
        return CopybookRowPosition{};
    if (!m_pageStarts.isEmpty())
        return page <= m_pageStarts.size() ? m_pageStarts[page - 1] : end;
    const CopybookPageSlice slice = CopybookPageSliceFor(int(m_blocks.size()), m_practiceRows, page, m_rowsPerPage);
    return slice.isEmpty() ? end : CopybookRowPosition{slice.first, slice.carriedRows};
}
