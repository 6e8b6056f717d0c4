#pragma once

#include "strokes/glyph_model.h"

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
    // The position of the value among the names, which are the indexes of the window's lists.
    void oneOf(const QString &name, const QStringList &names, int &target);
    // RRGGBB in web order, as people copy colours around; a leading '#' is allowed.
    void colour(const QString &name, UserColour &target);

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

// The position of text (in any case) among the names, if it is one.
std::optional<int> ChoiceOf(const QString &text, const QStringList &names);
