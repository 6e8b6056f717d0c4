#pragma once

#include "copybook/copybook_sheet.h"
#include "pages/page_files.h"

#include <QList>
#include <QString>
#include <QStringList>

// The 看拼音写汉字 sheet of a lesson: each word's pinyin on the copybook's
// pinyin band over empty cells for the child to write the word in, and after
// the sheet's pages the same pages with the words written in, for checking.
struct DictationSheet {
    QString title;               // the lesson's, at the head of every page
    QStringList words;           // in order; a word longer than a row is split into rows
    QList<QStringList> readings; // per word, the pinyin of each of its characters
    CopybookSettings look;       // grid, colours and screen scale; its band and name line are always on
};

// Where a word stands: its row (from 0, over all pages) and first column.
struct DictationPlace {
    int word = 0;
    int first = 0;  // index of the word's first character placed here
    int length = 0; // characters placed here
    int row = 0;
    int column = 0;
};

class DictationPlan {
public:
    explicit DictationPlan(const DictationSheet &sheet);
    // Pages of the sheet alone; the answer pages follow as many again.
    int sheetPages() const { return m_sheetPages; }
    int pageCount() const { return 2 * m_sheetPages; }
    int rowsPerPage() const { return m_rowsPerPage; }
    const QList<DictationPlace> &places() const { return m_places; }
    const CopybookSettings &settings() const { return m_settings; }

private:
    CopybookSettings m_settings;
    QList<DictationPlace> m_places;
    int m_rowsPerPage = 1;
    int m_sheetPages = 1;
};

// Draws page `page` (from 1) on a painter whose unit is the point: pages past
// sheetPages() are the answer pages. Every surface draws the sheet through here.
void DrawDictationPage(QPainter &painter, const StrokeFontSet &fonts, const DictationSheet &sheet,
                       const DictationPlan &plan, QSizeF pageSize, int page);

// The sheet's pages for the shared page writers.
DrawPageFunction DictationPageDrawer(const DictationSheet &sheet);
