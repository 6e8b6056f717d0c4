#pragma once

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

    int index() const { return m_buttons.checkedId(); }
    void setIndex(int index);
    QAbstractButton *button(int index) const { return m_buttons.button(index); }

signals:
    void clicked(int index);

private:
    // Only the chosen button is in the Tab order; a click still focuses any.
    void keepChosenInTabOrder();

    QButtonGroup m_buttons;
};
