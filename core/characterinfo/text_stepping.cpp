#include "characterinfo/text_stepping.h"

#include <QChar>
#include <algorithm>

int CharacterLengthAt(const QString &text, int position)
{
    if (position + 1 < text.size() && text.at(position).isHighSurrogate() && text.at(position + 1).isLowSurrogate())
        return 2;
    return 1;
}

bool IsCharacterToLearn(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return false;
    const char32_t codePoint = CharacterLengthAt(text, position) == 2
                                   ? QChar::surrogateToUcs4(text.at(position), text.at(position + 1))
                                   : text.at(position).unicode();
    return QChar::script(codePoint) == QChar::Script_Han;
}

std::optional<int> FirstCharacterToLearn(const QString &text, int position)
{
    for (int at = std::max(position, 0); at < text.size(); at += CharacterLengthAt(text, at)) {
        if (IsCharacterToLearn(text, at))
            return at;
    }
    return std::nullopt;
}

std::optional<int> StepToCharacterToLearn(const QString &text, int position, int direction)
{
    if (direction > 0)
        return FirstCharacterToLearn(text, position + CharacterLengthAt(text, position));
    for (int at = position - 1; at >= 0; --at) {
        if (text.at(at).isLowSurrogate() && at > 0 && text.at(at - 1).isHighSurrogate())
            --at;
        if (IsCharacterToLearn(text, at))
            return at;
    }
    return std::nullopt;
}
