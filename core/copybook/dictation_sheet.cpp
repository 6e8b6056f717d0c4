#include "copybook/dictation_sheet.h"

#include "copybook/copybook_layout.h"
#include "copybook/copybook_plan.h"
#include "copybook/school_rows.h"
#include "strokes/glyph_model.h"
#include "strokes/stroke_chart.h"
#include "strokes/text_ink.h"

#include <QPainter>
#include <algorithm>
#include <memory>

namespace {

// The sheet's settings: the look asked for, with the band and the header a
// dictation sheet always has.
CopybookSettings sheetSettings(const DictationSheet &sheet, bool answers)
{
    CopybookSettings settings = sheet.look;
    settings.pinyin = true;
    settings.orderRow = false;
    settings.nameLine = true;
    settings.title = answers ? QStringLiteral("%1（答案）").arg(sheet.title.trimmed()) : sheet.title;
    return settings;
}

} // namespace

DictationPlan::DictationPlan(const DictationSheet &sheet) : m_settings(sheetSettings(sheet, false))
{
    const CopybookRowMetrics rows = CopybookRowMetricsFor(m_settings);
    const int room = rows.content - rows.header();
    m_rowsPerPage = std::max(1, (room + RowGap) / (rows.practiceRow() + RowGap));
    // Words side by side with an empty cell between them; a word that does
    // not fit the rest of a row starts the next, one longer than a row fills rows.
    int row = 0;
    int column = 0;
    for (int w = 0; w < sheet.words.size(); ++w) {
        const int length = int(sheet.words[w].size());
        for (int first = 0; first < length; first += CellsPerRow) {
            const int placed = std::min<int>(CellsPerRow, length - first);
            if (column > 0 && column + placed > CellsPerRow) {
                ++row;
                column = 0;
            }
            m_places << DictationPlace{w, first, placed, row, column};
            column += placed + 1;
        }
    }
    const int rowsUsed = m_places.isEmpty() ? 1 : m_places.last().row + 1;
    m_sheetPages = (rowsUsed + m_rowsPerPage - 1) / m_rowsPerPage;
}

void DrawDictationPage(QPainter &painter, const StrokeFontSet &fonts, const DictationSheet &sheet,
                       const DictationPlan &plan, QSizeF pageSize, int page)
{
    const bool answers = page > plan.sheetPages();
    const int sheetPage = answers ? page - plan.sheetPages() : page;
    const CopybookSettings settings = sheetSettings(sheet, answers);
    const CopybookRowMetrics rows = CopybookRowMetricsFor(settings);
    const CopybookMetrics m = CopybookMetricsFor(settings.scale, pageSize.width(), pageSize.height());
    const QBrush ink(settings.modelColour.toQColor());
    QPen framePen = DrawingPen(settings.frameColour, 1.0);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QTransform base = painter.transform();
    DrawCopybookHeader(painter, fonts, settings, rows, QPointF(m.left, m.top), CellsPerRow * m.cellSide);
    // Only the rows that hold words: the sheet is checked word by word.
    const int firstRow = (sheetPage - 1) * plan.rowsPerPage();
    const int rowsUsed = plan.places().isEmpty() ? 0 : plan.places().last().row + 1;
    for (int r = 0; r < plan.rowsPerPage() && firstRow + r < rowsUsed; ++r) {
        const int y = m.top + rows.header() + r * (rows.practiceRow() + RowGap);
        QList<PinyinOverCell> pinyin;
        for (const DictationPlace &place : plan.places()) {
            if (place.row != firstRow + r)
                continue;
            const QString &word = sheet.words[place.word];
            for (int i = 0; i < place.length; ++i) {
                const int column = place.column + i;
                pinyin << PinyinOverCell{column, sheet.readings.value(place.word).value(place.first + i), true};
                if (!answers)
                    continue;
                const QString ch = word.mid(place.first + i, 1);
                int offsetX = 0;
                int offsetY = 0;
                if (CountStrokesAndCentre(fonts, ch, m.characterSize, offsetX, offsetY) < 1)
                    continue;
                TextInk(fonts, StrokeFontName, ch, m.characterSize,
                        QPointF(m.left + column * m.cellSide + offsetX, y + rows.band + offsetY))
                    .fill(painter, ink);
            }
        }
        DrawPinyinBand(painter, fonts, settings, rows, QPointF(m.left, y), pinyin);
        for (int c = 0; c < CellsPerRow; ++c) {
            painter.setTransform(QTransform::fromTranslate(c * m.cellSide, y + rows.band - m.top) * base);
            DrawPracticeGrid(painter, framePen, m.left, m.top, m.cellSide, settings.frameKind, settings.frameLineStyle);
        }
        painter.setTransform(base);
    }
    if (settings.pageNumbers) {
        const QPoint origin = CopybookPageNumberOrigin(pageSize.width(), pageSize.height(), page, settings.doubleSided);
        TextInk(fonts, ManuscriptFontName, QString::number(page), CopybookPageNumberSize, origin).fill(painter, ink);
    }
    painter.restore();
}

DrawPageFunction DictationPageDrawer(const DictationSheet &sheet)
{
    const auto plan = std::make_shared<const DictationPlan>(sheet);
    return [sheet, plan](QPainter &painter, const StrokeFontSet &fonts, QSizeF pageSize, int page) {
        DrawDictationPage(painter, fonts, sheet, *plan, pageSize, page);
        return QString();
    };
}
