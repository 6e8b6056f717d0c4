#include "cli/chars_file.h"

#include <QFile>
#include <QStringDecoder>
#include <cstdio>

std::optional<QString> ReadCharsFile(const QString &name, QString *error)
{
    const bool fromInput = name == QLatin1String("-");
    QFile file(fromInput ? QString() : name);
    const bool opened = fromInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened) {
        *error = QStringLiteral("--chars-file: cannot read %1: %2").arg(name, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Stateless: a character cut off at the end is an error like any other
    // bad byte, not a part kept back for more input that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("--chars-file: %1 is not UTF-8 text").arg(name);
        return std::nullopt;
    }
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return text;
}
