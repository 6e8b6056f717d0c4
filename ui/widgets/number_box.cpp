#include "widgets/number_box.h"

#include "widgets/message_box.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

NumberBox::NumberBox(const QString &caption, int minimum, int maximum, const QStringList &items, int initial,
                     QWidget *parent)
    : QComboBox(parent), m_caption(caption), m_minimum(minimum), m_maximum(maximum), m_value(initial)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    // No inline completion: typing "12" must not turn into "120".
    setCompleter(nullptr);
    // Only digits get into the box, typed or pasted. One expression for all
    // boxes: each copy would be compiled again on its first use.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    lineEdit()->setValidator(new QRegularExpressionValidator(digits, this));
    setMinimumContentsLength(4);
    setValue(initial);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberBox::applyTyped);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &NumberBox::finishEditing);
    connect(this, &QComboBox::textActivated, this, &NumberBox::applyTyped);
}

void NumberBox::setValue(int value)
{
    m_value = value;
    const QString text = QString::number(value);
    // The list opens on the value shown, not on its first item.
    const int index = findText(text);
    if (index >= 0)
        setCurrentIndex(index);
    setEditText(text);
}

void NumberBox::setMaximum(int maximum)
{
    m_maximum = std::max(maximum, m_minimum);
    if (m_value > m_maximum)
        setValue(m_maximum);
}

QString NumberBox::rangeMessage() const
{
    return RangeMessage(m_caption, m_minimum, m_maximum);
}

QString NumberBox::RangeMessage(const QString &caption, int minimum, int maximum)
{
    return tr("“%1”必须是%2到%3之间的整数，请重新输入。").arg(caption).arg(minimum).arg(maximum);
}

int NumberBox::typedValue(const QString &text) const
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= m_minimum && value <= m_maximum ? value : -1;
}

void NumberBox::applyTyped(const QString &text)
{
    const int value = typedValue(text);
    if (value < 0 || value == m_value)
        return;
    m_value = value;
    emit valueChanged(value);
}

void NumberBox::finishEditing()
{
    if (typedValue(currentText()) == m_value)
        return;
    // Undone before the message appears: the box loses the focus to the
    // message, and that must not report the same text a second time.
    setValue(m_value);
    ShowMessage(this, rangeMessage());
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The list opening, or another window being activated, is not the
    // user leaving the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        finishEditing();
}
