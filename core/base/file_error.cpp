#include "base/file_error.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

std::atomic<MessageLanguage> language{MessageLanguage::Chinese};

struct Reason {
    int errorNumber;
    const char *chinese;
    const char *english;
};

// The faults a user can do something about, in the words a user would use.
// The Chinese wording goes through the window's translation.
constexpr Reason Reasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("Core", "磁盘空间不足"), "no space left on device"},
    {EDQUOT, QT_TRANSLATE_NOOP("Core", "磁盘配额已用完"), "disk quota exceeded"},
    {EFBIG, QT_TRANSLATE_NOOP("Core", "文件太大，超出了允许的大小"), "file too large"},
    {ENOENT, QT_TRANSLATE_NOOP("Core", "文件夹不存在"), "no such folder"},
    {ENOTDIR, QT_TRANSLATE_NOOP("Core", "路径中有一项不是文件夹"), "a part of the path is not a folder"},
    {EISDIR, QT_TRANSLATE_NOOP("Core", "这是一个文件夹，不是文件"), "this is a folder, not a file"},
    {EACCES, QT_TRANSLATE_NOOP("Core", "没有写入权限"), "permission denied"},
    {EPERM, QT_TRANSLATE_NOOP("Core", "没有写入权限"), "permission denied"},
    {EROFS, QT_TRANSLATE_NOOP("Core", "只读文件系统"), "read-only file system"},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Core", "文件名太长"), "file name too long"},
    {EIO, QT_TRANSLATE_NOOP("Core", "读写设备出错"), "input/output error"},
    {EEXIST, QT_TRANSLATE_NOOP("Core", "文件已存在"), "file exists"},
    {EMFILE, QT_TRANSLATE_NOOP("Core", "打开的文件太多"), "too many open files"},
    {ENFILE, QT_TRANSLATE_NOOP("Core", "打开的文件太多"), "too many open files"},
    {ENOMEM, QT_TRANSLATE_NOOP("Core", "内存不足"), "out of memory"},
};

} // namespace

void SetMessageLanguage(MessageLanguage chosen)
{
    language = chosen;
}

MessageLanguage CurrentMessageLanguage()
{
    return language;
}

QString NoMemoryToSavePictureMessage()
{
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "内存不足，无法保存图片。"),
                             QStringLiteral("not enough memory to save the picture"));
}

QString InMessageLanguage(const char *chinese, const QString &english)
{
    return language == MessageLanguage::Chinese ? QCoreApplication::translate(MessageContext, chinese) : english;
}

QString FileErrorReason(int errorNumber, MessageLanguage in)
{
    for (const Reason &reason : Reasons)
        if (reason.errorNumber == errorNumber)
            return in == MessageLanguage::Chinese ? QCoreApplication::translate(MessageContext, reason.chinese)
                                                  : QString::fromUtf8(reason.english);
    // A rarer fault: the system's own words, with its number for a search.
    const QString system = QString::fromLocal8Bit(std::strerror(errorNumber));
    return in == MessageLanguage::Chinese
               ? QCoreApplication::translate("Core", "文件写入出错（%1，错误号%2）").arg(system).arg(errorNumber)
               : QStringLiteral("%1 (errno %2)").arg(system.toLower()).arg(errorNumber);
}
