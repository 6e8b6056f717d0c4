// The characters and words of a lesson's text, and the lesson file.
#include "record/learning_record.h"

#include <QStringDecoder>

namespace {

bool hasStrokes(QChar ch)
{
    const CentreLineTable *table = ProgramCentreLines();
    return table && table->contains(ch);
}

} // namespace

QString LessonCharacters(const QString &text)
{
    QString characters;
    for (const QChar ch : text) {
        if (hasStrokes(ch) && !characters.contains(ch))
            characters.append(ch);
    }
    return characters;
}

QStringList LessonWords(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar ch : text) {
        if (hasStrokes(ch)) {
            word.append(ch);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

std::optional<QList<Lesson>> ParseLessonFile(const QByteArray &bytes, QString *error)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("the lesson file is not UTF-8 text");
        return std::nullopt;
    }
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    QList<Lesson> lessons;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0 || line.left(tab).trimmed().isEmpty()) {
            *error = QStringLiteral("line %1: expected a title, a tab and the lesson's text").arg(i + 1);
            return std::nullopt;
        }
        lessons.append({line.left(tab).trimmed(), line.mid(tab + 1)});
    }
    return lessons;
}
