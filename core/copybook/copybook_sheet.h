#pragma once

#include "strokes/glyph_model.h"
#include "strokes/practice_grid.h"

#include <QList>
#include <QString>
#include <QStringList>

constexpr int CellsPerRow = 12;
constexpr int RowsPerPage = 15;
constexpr int RowGap = 9;
// The character size in screen pixels; in points it follows the screen.
constexpr int CopybookCharacterPixels = 46;

// "排版": single- or double-sided pages (CopybookSettings::doubleSided); the
// command line has --double-sided.
inline constexpr Choice<bool> PageSides[] = {
    {false, QT_TRANSLATE_NOOP("Choices", "单面"), nullptr},
    {true, QT_TRANSLATE_NOOP("Choices", "双面"), nullptr},
};

// How far a system font's characters may be moved, in points either way.
constexpr double MaxCharacterOffset = 30;

// The longest title the name line takes, in the window and on the command
// line alike: a line of a hundred characters is already set small enough to
// fit the page's width, and 5,000 made a 195 MB PDF.
constexpr int MaxTitleLength = 100;

// The look of the Chinese copybook, gathered from the "汉字字帖" tab's
// controls at every drawing; the defaults are the tab's and the command
// line's. Rows per character and tracing rows go up to RowsPerPage.
struct CopybookSettings {
    QString text;             // one block per UTF-16 code unit
    int rowsPerCharacter = 3; // R, "每个字"
    int tracingRows = 1;      // T, "描红"
    FrameKind frameKind = FrameKind::FieldGrid;
    FrameLineStyle frameLineStyle = FrameLineStyle::SolidOuterDashedInner;
    QString systemFamily; // empty: our own stroke font ("楷体（默认）")
    double offsetX = 0;   // points; moves a system font's characters only
    double offsetY = 0;
    RgbColour modelColour = DefaultInkColour;       // "字颜色"; also the page number
    RgbColour tracingColour = DefaultTracingColour; // "描红色"
    RgbColour frameColour = DefaultGridColour;      // "框颜色"
    bool model = true;                              // "首字范"
    bool pageNumbers = true;                        // "显示页码"
    bool doubleSided = false;                       // "双面"
    ScreenScale scale;                              // the screen the character size follows

    // What school copybooks add to the plain sheet; all off, the sheet is
    // the plain one to the pixel.
    bool pinyin = false;          // "拼音": a four-line band with the pinyin above every cell row
    bool orderRow = false;        // "笔顺": the character built up stroke by stroke at the head of its block
    bool strokeNames = false;     // "显示笔画名称": the names under the order row's cells
    bool radicalColoured = false; // "部首着色": the order row's radical strokes in radicalColour
    RgbColour radicalColour = DefaultRadicalColour;
    bool nameLine = false; // "姓名行": 姓名 班级 日期 at the top of every page
    QString title;         // with the name line: the lesson's title above it
    bool words = false;    // "词语练习": a word per block instead of a character
    // The words of the text as the lengths of its runs of characters; empty:
    // the text is one run.
    QList<int> wordLengths;
    // The pinyin of every character of the text in its context; empty: read
    // from the text alone.
    QStringList readings;
};

// Pages a text of textLength characters needs at R rows per character:
// Ceil(textLength × R / 15), or the rows per page given.
int CopybookPageCount(qint64 textLength, int rowsPerCharacter, int rowsPerPage = RowsPerPage);

// The characters on one page, [first, end), and the rows of the first of them
// already drawn on earlier pages.
struct CopybookPageSlice {
    int first = 0;
    int end = 0;
    int carriedRows = 0;
    bool isEmpty() const { return first >= end; }
};
CopybookPageSlice CopybookPageSliceFor(int textLength, int rowsPerCharacter, int page, int rowsPerPage = RowsPerPage);

// Lengths of a page in points; the character size follows the screen, the
// edges follow the sheet.
struct CopybookMetrics {
    int characterSize = 0; // S
    int cellSide = 0;      // C
    int left = 0;          // L
    int top = 0;           // Y0
    int rowPitch() const { return cellSide + RowGap; }
};
CopybookMetrics CopybookMetricsFor(const ScreenScale &scale, qreal pageWidth, qreal pageHeight);
