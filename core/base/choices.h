#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <iterator>
#include <optional>

// One entry of a list of choices (a grid kind, a picture type, a speed…) as
// both front ends show it: the window's caption, marked for translation with
// QT_TRANSLATE_NOOP("Choices", …), and the command line's word. A note, where
// given, explains the word in the command line's help ("tian (田)").
//
// Every list is an array of these declared once in the core, next to its
// enumeration and in the order the window lists it; the window's lists, the
// command line's parser and help, and (checked by the tests) the manual page
// and the completion follow it.
template <typename Value>
struct Choice {
    Value value;
    const char *caption;
    const char *word;
    const char *note = nullptr;
};

// The caption of a choice in the window's language.
template <typename Value>
QString ChoiceCaption(const Choice<Value> &choice)
{
    return QCoreApplication::translate("Choices", choice.caption);
}

template <typename List>
QStringList ChoiceCaptions(const List &choices)
{
    QStringList captions;
    for (const auto &choice : choices)
        captions << ChoiceCaption(choice);
    return captions;
}

template <typename List>
QStringList ChoiceWords(const List &choices)
{
    QStringList words;
    for (const auto &choice : choices)
        words << QString::fromUtf8(choice.word);
    return words;
}

// The place of a value in its list (the window's lists are read by place);
// -1 for a value the list does not hold.
template <typename List, typename Value>
int ChoiceIndex(const List &choices, Value value)
{
    int index = 0;
    for (const auto &choice : choices) {
        if (choice.value == value)
            return index;
        ++index;
    }
    return -1;
}

// The value at a place of the list, as a window's list reports it.
template <typename List>
auto ChoiceAt(const List &choices, int index)
{
    return std::data(choices)[index].value;
}

// The command line's word of a value.
template <typename List, typename Value>
QString ChoiceWord(const List &choices, Value value)
{
    return QString::fromUtf8(std::data(choices)[ChoiceIndex(choices, value)].word);
}

// The value whose word the text is, in any case.
template <typename List>
auto ChoiceByWord(const List &choices, const QString &text) -> std::optional<decltype(std::data(choices)->value)>
{
    for (const auto &choice : choices)
        if (text.compare(QString::fromUtf8(choice.word), Qt::CaseInsensitive) == 0)
            return choice.value;
    return std::nullopt;
}

// "none, tian (田) or mi (米)": the words for the command line's help, each
// with its note, and "(default)" after the value given as the default.
template <typename List, typename Value = decltype(std::data(std::declval<List &>())->value)>
QString DescribeChoices(const List &choices, std::optional<Value> markedDefault = std::nullopt)
{
    QString text;
    const int count = int(std::size(choices));
    int index = 0;
    for (const auto &choice : choices) {
        if (index > 0)
            text += index + 1 == count ? QStringLiteral(" or ") : QStringLiteral(", ");
        text += QString::fromUtf8(choice.word);
        if (choice.note)
            text += QStringLiteral(" (%1)").arg(QString::fromUtf8(choice.note));
        if (markedDefault && choice.value == *markedDefault)
            text += QStringLiteral(" (default)");
        ++index;
    }
    return text;
}
