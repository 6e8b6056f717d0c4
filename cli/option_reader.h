#pragma once

#include "base/choices.h"
#include "base/rgb_colour.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

// Reads the options of a verb one by one, the defaults left in place where an
// option is not given, and keeps the first complaint for the user.
class OptionReader {
public:
    OptionReader(const QCommandLineParser &parser, QString *error) : m_parser(parser), m_error(error) {}

    bool failed() const { return m_failed; }

    void number(const QString &name, int low, int high, int &target);
    void decimal(const QString &name, double low, double high, double &target);
    // The choice whose word the value is, in any case.
    template <typename List, typename Value>
    void choice(const QString &name, const List &choices, Value &target)
    {
        read(name, ChoiceByWord(choices, m_parser.value(name)), target, ChoiceWords(choices).join(QLatin1Char('|')));
    }
    // The choice the value numbers, from 0 in the list's order.
    template <typename List, typename Value>
    void numberedChoice(const QString &name, const List &choices, Value &target)
    {
        int index = ChoiceIndex(choices, target);
        number(name, 0, int(std::size(choices)) - 1, index);
        target = ChoiceAt(choices, index);
    }
    // RRGGBB in web order, as people copy colours around; a leading '#' is allowed.
    void colour(const QString &name, RgbColour &target);

private:
    template <typename T, typename U>
    void read(const QString &name, std::optional<T> value, U &target, const QString &expected)
    {
        if (m_failed || !m_parser.isSet(name))
            return;
        if (!value) {
            *m_error = QStringLiteral("--%1: expected %2, got '%3'").arg(name, expected, m_parser.value(name));
            m_failed = true;
            return;
        }
        target = U(*value);
    }

    const QCommandLineParser &m_parser;
    QString *m_error;
    bool m_failed = false;
};
