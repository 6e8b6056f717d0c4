#include "cli/option_reader.h"

#include <QRegularExpression>
#include <cmath>

namespace {

std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(const QString &text, double low, double high)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<UserColour> webColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return UserColourFromRgb(0xFF000000u | match.captured(1).toUInt(nullptr, 16));
}

} // namespace

std::optional<int> ChoiceOf(const QString &text, const QStringList &names)
{
    const qsizetype index = names.indexOf(text.toLower());
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

void OptionReader::number(const QString &name, int low, int high, int &target)
{
    read(name, wholeNumber(m_parser.value(name), low, high), target,
         QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
}

void OptionReader::decimal(const QString &name, double low, double high, double &target)
{
    read(name, decimalNumber(m_parser.value(name), low, high), target,
         QStringLiteral("a number from %1 to %2").arg(low).arg(high));
}

void OptionReader::oneOf(const QString &name, const QStringList &names, int &target)
{
    read(name, ChoiceOf(m_parser.value(name), names), target, names.join(QLatin1Char('|')));
}

void OptionReader::colour(const QString &name, UserColour &target)
{
    read(name, webColour(m_parser.value(name)), target, QStringLiteral("a colour RRGGBB"));
}
