#pragma once

#include "base/choices.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class ColourPanel;
class QAbstractButton;
class QGroupBox;
class QObject;
class QWidget;

// Small builders the tabs lay out their controls with.

// A list to choose from, not to type into.
QComboBox *FixedList(const QStringList &items, int current);
// The numbers from..to as list items, each written through `pattern`.
QStringList NumberItems(int from, int to, const QString &pattern = QStringLiteral("%1"));
// A list of the captions of one of the core's lists of choices, the given
// value chosen, and the value chosen in it.
template <typename List, typename Value>
QComboBox *ChoiceList(const List &choices, Value current)
{
    return FixedList(ChoiceCaptions(choices), ChoiceIndex(choices, current));
}
template <typename List>
auto ChosenValue(const List &choices, const QComboBox *list)
{
    return ChoiceAt(choices, list->currentIndex());
}
// A control with its caption on the left; the caption, without its colon,
// also names the control for screen readers (a colour swatch has no text of
// its own to be read by).
QWidget *Labelled(const QString &label, QWidget *control);
// Controls side by side in a titled box.
QGroupBox *ControlGroup(const QString &title, const QList<QWidget *> &controls);
// Asks for a new colour for the swatch, starting from its own; a cancelled
// dialog leaves it as it was.
void AskColour(QWidget *parent, ColourPanel *panel);
// Shows the button's access key (Alt+key) in its caption the way Chinese
// programs write it, "保存(&S)"; a caption in Latin letters that holds the
// letter marks it in place instead, "&Save". The plain caption stays the
// button's accessible name, so screen readers and scripts still find "保存".
// A shortcut the button already has (Ctrl+S) is kept beside the access key.
void ShowAccessKey(QAbstractButton *button, QChar key);
// The caption with its access key marked, as ShowAccessKey writes it.
QString WithAccessKey(const QString &caption, QChar key);
// Gives each control the object name it is found by (QObject::findChild):
// the tests drive a window through these names, never through its members.
void NameObjects(std::initializer_list<std::pair<QObject *, const char *>> names);
