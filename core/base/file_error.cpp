#include "base/file_error.h"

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
constexpr Reason Reasons[] = {
    {ENOSPC, "磁盘空间不足", "no space left on device"},
    {EDQUOT, "磁盘配额已用完", "disk quota exceeded"},
    {EFBIG, "文件太大，超出了允许的大小", "file too large"},
    {ENOENT, "文件夹不存在", "no such folder"},
    {ENOTDIR, "路径中有一项不是文件夹", "a part of the path is not a folder"},
    {EISDIR, "这是一个文件夹，不是文件", "this is a folder, not a file"},
    {EACCES, "没有写入权限", "permission denied"},
    {EPERM, "没有写入权限", "permission denied"},
    {EROFS, "只读文件系统", "read-only file system"},
    {ENAMETOOLONG, "文件名太长", "file name too long"},
    {EIO, "读写设备出错", "input/output error"},
    {EEXIST, "文件已存在", "file exists"},
    {EMFILE, "打开的文件太多", "too many open files"},
    {ENFILE, "打开的文件太多", "too many open files"},
    {ENOMEM, "内存不足", "out of memory"},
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

QString FileErrorReason(int errorNumber, MessageLanguage in)
{
    for (const Reason &reason : Reasons)
        if (reason.errorNumber == errorNumber)
            return QString::fromUtf8(in == MessageLanguage::Chinese ? reason.chinese : reason.english);
    // A rarer fault: the system's own words, with its number for a search.
    const QString system = QString::fromLocal8Bit(std::strerror(errorNumber));
    return in == MessageLanguage::Chinese ? QStringLiteral("文件写入出错（%1，错误号%2）").arg(system).arg(errorNumber)
                                          : QStringLiteral("%1 (errno %2)").arg(system.toLower()).arg(errorNumber);
}
