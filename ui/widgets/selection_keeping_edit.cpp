#include "widgets/selection_keeping_edit.h"

SelectionKeepingEdit::SelectionKeepingEdit(QWidget *parent) : QLineEdit(parent)
{
    // Qt drops the selection on leaving the box (partly later, from queued
    // events): only what happens while the box has the focus is the user's.
    const auto follow = [this] {
        if (hasFocus())
            keepCurrentSelection();
    };
    connect(this, &QLineEdit::selectionChanged, this, follow);
    connect(this, &QLineEdit::cursorPositionChanged, this, follow);
    // New text starts without a selection, whoever put it there.
    connect(this, &QLineEdit::textChanged, this, &SelectionKeepingEdit::keepCurrentSelection);
}

void SelectionKeepingEdit::select(int start, int length)
{
    setSelection(start, length);
    keepCurrentSelection();
}

void SelectionKeepingEdit::keepCurrentSelection()
{
    m_start = hasSelectedText() ? selectionStart() : cursorPosition();
    m_length = selectionLength();
}
