#pragma once

#include "base/choices.h"
#include "strokes/glyph_model.h"

#include <QList>
#include <QString>

// "字帖类型"; the command line has --digits instead of a word.
enum class LetterKind { Letters, Digits };
inline constexpr Choice<LetterKind> LetterKinds[] = {
    {LetterKind::Letters, QT_TRANSLATE_NOOP("Choices", "英文字母"), "letters"},
    {LetterKind::Digits, QT_TRANSLATE_NOOP("Choices", "数字"), "digits"},
};

// "位数": one digit or two to a cell (LetterCopybookSettings::digitPairs); the
// command line has --pairs.
inline constexpr Choice<bool> DigitsPerCell[] = {
    {false, QT_TRANSLATE_NOOP("Choices", "1位数"), "1"},
    {true, QT_TRANSLATE_NOOP("Choices", "2位数"), "2"},
};

// Every page holds this many rows, whatever the kind.
constexpr int LetterRowsPerPage = 15;
constexpr int MaxRowsPerLetter = 15;
constexpr int MaxLetterTracingRows = 15;
// The em size in screen pixels of a letter and of a digit; in points it follows the screen.
constexpr int LetterEmPixels = 37;
constexpr int DigitEmPixels = 59;

// What the letter and digit copybook tab shows, gathered from its controls at
// each drawing; the defaults are the tab's and the command line's.
struct LetterCopybookSettings {
    QString text = QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz");
    LetterKind kind = LetterKind::Letters;
    bool digitPairs = false;                        // "2位数": two digits share a cell
    int rowsPerUnit = 3;                            // "每个字", 1…15
    int tracingRows = 1;                            // "描红", 0…15
    bool firstModel = true;                         // "首字范"
    bool pageNumbers = true;                        // "显示页码"
    RgbColour modelColour = DefaultInkColour;       // "字颜色"
    RgbColour tracingColour = DefaultTracingColour; // "描红色"
    RgbColour lineColour = DefaultGridColour;       // "线颜色"
};

// Whether a typed character may enter the text of the given kind: letters
// A–Z and a–z, or digits 0–9.
bool IsLetterCopybookCharacter(QChar ch, LetterKind kind);

// What one block of rows practises: one character of the text, or for digit
// pairs two consecutive characters, the odd last digit alone.
QStringList LetterUnits(const QString &text, LetterKind kind, bool digitPairs);
int LetterUnitCount(qsizetype textLength, LetterKind kind, bool digitPairs);

// Ceil(units × rows per unit / 15); 0 for an empty text.
int LetterPageCount(const LetterCopybookSettings &settings);

// One unit's block as far as it lies on a page.
struct LetterBlock {
    int unit = 0;           // index into the text's units
    int rows = 0;           // rows of the block on this page (r, or r − v when continued)
    int tracing = 0;        // the first `tracing` of them are tracing rows
    bool continued = false; // its first rows were on the previous page
};

// The blocks of page `page` (from 1) for unitCount units of r rows with t
// tracing rows each. Empty for a page before 1 or beyond the text.
QList<LetterBlock> LetterPageBlocks(int unitCount, int r, int t, int page);

// Where a page puts its rows, cells and glyphs, in points.
struct LetterPageMetrics {
    int em = 0;          // E
    int cellsPerRow = 0; // N
    int cellPitch = 0;
    int rowPitch = 0;
    int left = 0; // L
    int top = 0;
    QPointF glyphOffset; // letters: from a cell's left edge and row top to the glyph origin
    QPointF pageNumberOrigin;
    qreal ruleRight = 0; // right end of the letter rules
};

// Files end their rules 5 points short of the preview's.
enum class LetterSurface { Preview, File };

LetterPageMetrics LetterPageMetricsFor(LetterKind kind, QSizeF pagePoints, LetterSurface surface,
                                       const ScreenScale &scale);

// The glyph of one unit placed in the page's first cell (row 1, cell 0).
// Letters stand on the four rules from the glyph origin. Digits are centred
// in their square cell across, a pair as one; down, the digits' common
// height is centred on the cell's middle line, so that all digits share one
// baseline.
QPainterPath PlacedUnitGlyph(const StrokeFontSet &fonts, LetterKind kind, const QString &unit,
                             const LetterPageMetrics &m);

// Draws page `page` of the copybook on a painter whose unit is the point, on
// a page of pagePoints (already cleared by the caller). The em sizes follow
// the screen (scale), so a page has the same layout in points on every
// surface. The preview, the page pictures, the PDF and the command line all
// draw through here.
void DrawLetterCopybookPage(QPainter &painter, const StrokeFontSet &fonts, const LetterCopybookSettings &settings,
                            int page, QSizeF pagePoints, LetterSurface surface, const ScreenScale &scale);
