#pragma once

#include <QComboBox>

// An editable list of whole numbers ("字号", "每行个数", the copybook's
// fields) that behaves as people expect while they type: the focus stays in
// the box, every usable value is applied at once, and a value that cannot be
// used (empty, too small, too large) is reported once, with the range, when
// Enter is pressed or the box is left; the box then shows the last good value
// again. Choosing from the list applies at once.
class NumberBox : public QComboBox {
    Q_OBJECT
public:
    NumberBox(const QString &caption, int minimum, int maximum, const QStringList &items, int initial,
              QWidget *parent = nullptr);

    // The last good value: what the program uses whatever is typed meanwhile.
    int value() const { return m_value; }
    void setValue(int value);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // A new upper bound (a page count); the value shown is kept within it.
    void setMaximum(int maximum);
    // "“字号”必须是1到1000之间的整数，请重新输入。"
    QString rangeMessage() const;
    // The same wording for any field with a caption and a range.
    static QString RangeMessage(const QString &caption, int minimum, int maximum);

signals:
    // A new good value, typed or chosen.
    void valueChanged(int value);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The typed text as a value in range, or -1.
    int typedValue(const QString &text) const;
    void applyTyped(const QString &text);
    // Enter or leaving the box: a bad text is reported once and undone.
    void finishEditing();

    QString m_caption;
    int m_minimum;
    int m_maximum;
    int m_value;
};
