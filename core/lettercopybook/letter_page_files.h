#pragma once

#include "pages/page_files.h"
#include "lettercopybook/letter_pages.h"

// The letter and digit copybook's pages for the shared page writers (page
// pictures, printing, PDF): each call draws one page with the file rules
// (rules 5 points short of the preview's), its em sizes following the screen.
DrawPageFunction LetterPageDrawer(const LetterCopybookSettings &settings, const ScreenScale &scale);

// The job's name on the printer and in the PDF: "英文字母字帖" or "数学数字字帖".
QString LetterJobName(LetterKind kind);
