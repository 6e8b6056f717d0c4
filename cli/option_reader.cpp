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

std::optional<RgbColour> webColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return RgbColour(match.captured(1).toUInt(nullptr, 16));
}

} // namespace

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

void OptionReader::colour(const QString &name, RgbColour &target)
{
    read(name, webColour(m_parser.value(name)), target, QStringLiteral("a colour RRGGBB"));
}
