#pragma once

class QLineEdit;

// The most characters a text box of the program takes. Qt's default of
// 32,767 cut a pasted lesson text off without a word; the page writers and
// the stroke views work through texts far longer than anyone pastes.
constexpr int MaxTextLength = 1'000'000;

// Lets `edit` hold up to MaxTextLength characters. Whatever would take it
// beyond (a paste, a drop, a typed character) is cut at the limit, from the
// end of what was inserted, and the user is told how much was kept.
void LimitTextLength(QLineEdit *edit);
