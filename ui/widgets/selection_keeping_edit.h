#pragma once

#include <QLineEdit>

// A one-line box that keeps its selection while another control has the
// focus. The query, previous and next commands read "the selected character"
// after a button click has taken the focus; a plain Qt line edit drops its
// selection then, and every click would show the first character again.
// The commands therefore read and set the kept selection, which follows the
// user's own selecting while the box has the focus and stays as it was left
// while it has not.
class SelectionKeepingEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SelectionKeepingEdit(QWidget *parent = nullptr);

    // Start of the kept selection (the caret when nothing is selected) and its length.
    int keptStart() const { return m_start; }
    int keptLength() const { return m_length; }
    bool hasKeptSelection() const { return m_length > 0; }
    // Selects, and keeps the selection also while the box has no focus.
    void select(int start, int length);

private:
    void keepCurrentSelection();

    int m_start = 0;
    int m_length = 0;
};
