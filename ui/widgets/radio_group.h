#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A titled row of radio buttons read by index.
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
    QButtonGroup m_buttons;
};
