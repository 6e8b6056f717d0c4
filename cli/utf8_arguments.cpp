#include "cli/utf8_arguments.h"

#include <QStringDecoder>

std::optional<QString> ArgumentNotUtf8(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(QByteArrayView(argv[i]));
        if (decoder.hasError())
            return QStringLiteral("argument %1 ('%2') is not UTF-8 text").arg(i).arg(text);
    }
    return std::nullopt;
}
