#pragma once

class QLineEdit;

// The most characters a text box of the program takes. Qt's default of
// 32,767 cut a pasted lesson text off without a word. Not more: Qt's line
// edit copies a pasted text once per character it inserts, so a paste of a
// million characters held the window for 48 seconds; one of 100,000 takes
// about half a second.
constexpr int MaxTextLength = 100'000;

// Lets `edit` hold up to `limit` characters. Whatever would take it beyond
// (a paste, a drop, a typed character) is cut at the limit, from the end of
// what was inserted, and the user is told how much was kept.
void LimitTextLength(QLineEdit *edit, int limit = MaxTextLength);
