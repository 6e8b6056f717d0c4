#pragma once

#include <QString>

// The language of the messages the core hands back: the window speaks
// Chinese, the command line English. One process has one front end, so the
// choice is made once at start.
enum class MessageLanguage { Chinese, English };

void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// Of a message's two wordings, the one in the process's language.
inline QString InMessageLanguage(const QString &chinese, const QString &english)
{
    return CurrentMessageLanguage() == MessageLanguage::Chinese ? chinese : english;
}

// A file system error (an errno value) in plain words, for someone who has
// never heard of errno: "磁盘空间不足" / "no space left on device".
QString FileErrorReason(int errorNumber, MessageLanguage language);
inline QString FileErrorReason(int errorNumber) { return FileErrorReason(errorNumber, CurrentMessageLanguage()); }
