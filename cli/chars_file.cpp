#include "cli/chars_file.h"

#include "cli/input_file.h"

#include <QStringDecoder>

std::optional<QString> ReadCharsFile(const QString &name, QString *error)
{
    const std::optional<QByteArray> bytes = ReadInputFile(QStringLiteral("chars-file"), name, error);
    if (!bytes)
        return std::nullopt;
    // Stateless: a character cut off at the end is an error like any other
    // bad byte, not a part kept back for more input that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(*bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("--chars-file: %1 is not UTF-8 text").arg(name);
        return std::nullopt;
    }
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return text;
}
