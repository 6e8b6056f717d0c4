#pragma once

#include <QString>

// The language of the messages the core hands back: the window speaks
// Chinese, which its translation (translations/qinghe_LANG.ts) may turn into
// another language, the command line English, as written here. One process
// has one front end, so the choice is made once at start.
enum class MessageLanguage { Chinese, English };

void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// The context of the core's messages in the window's translation. The
// Chinese wording of each is marked QT_TRANSLATE_NOOP("Core", "…") where it
// is written, so that lupdate finds it.
inline constexpr char MessageContext[] = "Core";

// Of a message's two wordings, the one in the process's language: the
// window's Chinese one as the window's translation has it, or the command
// line's English one.
QString InMessageLanguage(const char *chinese, const QString &english);

// A picture that could not be encoded for want of memory.
QString NoMemoryToSavePictureMessage();

// A file system error (an errno value) in plain words, for someone who has
// never heard of errno: "磁盘空间不足" / "no space left on device".
QString FileErrorReason(int errorNumber, MessageLanguage language);
inline QString FileErrorReason(int errorNumber)
{
    return FileErrorReason(errorNumber, CurrentMessageLanguage());
}
