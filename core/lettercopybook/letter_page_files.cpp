#include "lettercopybook/letter_page_files.h"

DrawPageFunction LetterPageDrawer(const LetterCopybookSettings &settings, const ScreenScale &scale)
{
    return [settings, scale](QPainter &painter, const StrokeFontSet &fonts, QSizeF sheet, int page) {
        DrawLetterCopybookPage(painter, fonts, settings, page, sheet, LetterSurface::File, scale);
        return QString(); // every letter page is complete: a missing glyph just leaves its cells empty
    };
}

QString LetterJobName(LetterKind kind)
{
    return kind == LetterKind::Digits ? QStringLiteral("数学数字字帖") : QStringLiteral("英文字母字帖");
}
