#pragma once

#include "base/choices.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A titled row of radio buttons read by index. Tab brings the focus to the
// chosen button, as in any dialog, so that Space never changes the choice;
// the arrow keys move between the buttons.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &title, const QStringList &items, int checked, QWidget *parent = nullptr);
    // The captions of one of the core's lists of choices, the given value chosen.
    template <typename List, typename Value>
    static RadioGroup *ofChoices(const QString &title, const List &choices, Value checked)
    {
        return new RadioGroup(title, ChoiceCaptions(choices), ChoiceIndex(choices, checked));
    }

    int index() const { return m_buttons.checkedId(); }
    // The value chosen, for a group made of a list of choices.
    template <typename List>
    auto chosen(const List &choices) const
    {
        return ChoiceAt(choices, index());
    }
    void setIndex(int index);
    QAbstractButton *button(int index) const { return m_buttons.button(index); }

signals:
    void clicked(int index);

private:
    // Only the chosen button is in the Tab order; a click still focuses any.
    void keepChosenInTabOrder();

    QButtonGroup m_buttons;
};
