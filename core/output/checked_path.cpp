#include "output/checked_path.h"

#include "base/file_error.h"

#include <QFile>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

OwnedDescriptor::~OwnedDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

OwnedDescriptor &OwnedDescriptor::operator=(OwnedDescriptor &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

namespace {

// The kernel's own limit on links followed in one path.
constexpr int MaxLinksFollowed = 40;
// A folder made on the way that keeps vanishing before it can be opened is
// someone working against the walk: give up rather than loop.
constexpr int MaxFoldersMade = 100;

enum class LastPart { File, Folder, NewFolder };

// One walk along a path, part by part. Each part is opened relative to the
// folder reached so far as a path only (O_PATH), never following it
// (O_NOFOLLOW), and looked at through what was opened: a link is read from
// the same object whose owner was judged, a folder is entered as the one
// that was checked.
class PathWalk {
public:
    PathWalk(LastPart last, QString *error) : m_last(last), m_error(error) {}

    bool walk(const QByteArray &path)
    {
        if (path.isEmpty())
            return fail(ENOENT);
        if (!enter(path))
            return false;
        int foldersMade = 0;
        while (!m_pending.isEmpty()) {
            const QByteArray part = m_pending.takeFirst();
            const bool last = m_pending.isEmpty();
            const bool fileAtEnd = last && m_last == LastPart::File;
            const QByteArray here = walkedTo(part);
            if (part == "..") {
                if (fileAtEnd)
                    return fail(EISDIR);
                OwnedDescriptor up(::openat(m_folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!up.valid())
                    return fail(errno);
                m_folder = std::move(up);
                m_walked = here;
                continue;
            }
            OwnedDescriptor entry = openPart(part, !fileAtEnd);
            if (!entry.valid()) {
                const int openError = errno;
                if (openError == ENOENT && fileAtEnd) {
                    name = part;
                    return true;
                }
                if (openError == ENOENT && m_last == LastPart::NewFolder && ++foldersMade <= MaxFoldersMade) {
                    if (::mkdirat(m_folder.get(), part.constData(), 0777) != 0 && errno != EEXIST)
                        return fail(errno);
                    m_pending.prepend(part); // opened and checked as any other folder
                    continue;
                }
                return fail(openError);
            }
            struct stat info {};
            if (::fstat(entry.get(), &info) != 0)
                return fail(errno);
            if (S_ISLNK(info.st_mode)) {
                if (!follow(entry.get(), info, last, here))
                    return false;
                continue;
            }
            if (fileAtEnd) {
                name = part;
                exists = true;
                found = info;
                return true;
            }
            if (!S_ISDIR(info.st_mode)) {
                if (!last)
                    return fail(ENOTDIR);
                *m_error = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "这是一个文件，不是文件夹"),
                                             QStringLiteral("it is a file, not a folder"));
                return false;
            }
            m_folder = std::move(entry);
            m_walked = here;
        }
        // The path ended in a folder ("/", ".", "a/.."): no file to write.
        if (m_last == LastPart::File)
            return fail(EISDIR);
        return true;
    }

    OwnedDescriptor takeFolder() { return std::move(m_folder); }

    QByteArray name;
    bool exists = false;
    struct stat found {};

private:
    bool fail(int errorNumber)
    {
        *m_error = FileErrorReason(errorNumber);
        return false;
    }

    // Starts path where it starts (the root, or the folder reached so far,
    // which at first is the working folder) and puts its parts before the
    // ones still to walk.
    bool enter(const QByteArray &path)
    {
        if (path.startsWith('/') || !m_folder.valid()) {
            const bool absolute = path.startsWith('/');
            OwnedDescriptor start(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!start.valid())
                return fail(errno);
            m_folder = std::move(start);
            m_walked = absolute ? QByteArray("/") : QByteArray();
        }
        QList<QByteArray> parts;
        for (const QByteArray &part : path.split('/'))
            if (!part.isEmpty() && part != ".")
                parts << part;
        m_pending = parts + m_pending;
        return true;
    }

    // A part expected to be a folder is asked for as one first (O_DIRECTORY),
    // which lets an automounted folder be mounted as a plain walk would;
    // a link or a file at its place is then opened as what it is.
    OwnedDescriptor openPart(const QByteArray &part, bool folderExpected) const
    {
        const int flags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
        if (folderExpected) {
            OwnedDescriptor folder(::openat(m_folder.get(), part.constData(), flags | O_DIRECTORY));
            if (folder.valid() || errno != ENOTDIR)
                return folder;
        }
        return OwnedDescriptor(::openat(m_folder.get(), part.constData(), flags));
    }

    QByteArray walkedTo(const QByteArray &part) const
    {
        if (m_walked.isEmpty())
            return part;
        return m_walked.endsWith('/') ? m_walked + part : m_walked + '/' + part;
    }

    // A link another user put into a sticky folder open to everyone, and
    // not that folder's owner: following it would let that user choose
    // where our file goes.
    bool planted(const struct stat &link) const
    {
        struct stat shared {};
        if (::fstat(m_folder.get(), &shared) != 0)
            return true; // a folder that cannot be looked at cannot vouch for its links
        const bool stickyAndOpenToAll = (shared.st_mode & S_ISVTX) && (shared.st_mode & S_IWOTH);
        return stickyAndOpenToAll && link.st_uid != ::geteuid() && link.st_uid != shared.st_uid;
    }

    bool follow(int link, const struct stat &info, bool last, const QByteArray &here)
    {
        if (planted(info)) {
            *m_error = PlantedLinkReason(last ? QString() : QFile::decodeName(here));
            return false;
        }
        if (++m_linksFollowed > MaxLinksFollowed)
            return fail(ELOOP);
        // Read from the link just judged, not from its name, which may have changed meanwhile.
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(link, "", target.data(), size_t(target.size()));
        if (length < 0)
            return fail(errno);
        if (length == 0 || length >= target.size())
            return fail(ENOENT); // emptied or grown while being read
        target.truncate(length);
        return enter(target);
    }

    LastPart m_last;
    QString *m_error;
    OwnedDescriptor m_folder;
    QList<QByteArray> m_pending;
    QByteArray m_walked; // for messages: the path as walked so far
    int m_linksFollowed = 0;
};

} // namespace

std::optional<CheckedName> CheckFilePath(const QString &path, QString *error)
{
    PathWalk walk(LastPart::File, error);
    if (!walk.walk(QFile::encodeName(path)))
        return std::nullopt;
    CheckedName checked;
    checked.folder = walk.takeFolder();
    checked.name = walk.name;
    checked.exists = walk.exists;
    checked.entry = walk.found;
    return checked;
}

std::optional<OwnedDescriptor> OpenCheckedFolder(const QString &path, bool create, QString *error)
{
    PathWalk walk(create ? LastPart::NewFolder : LastPart::Folder, error);
    if (!walk.walk(QFile::encodeName(path)))
        return std::nullopt;
    return walk.takeFolder();
}

QString PlantedLinkReason(const QString &linkOnTheWay)
{
    if (linkOnTheWay.isEmpty())
        return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "这是别的用户放在共享文件夹里的链接，为了安全不写入"),
                                 QStringLiteral("a link another user put in a shared folder; not followed"));
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "%1 是别的用户放在共享文件夹里的链接，为了安全不写入"),
                             QStringLiteral("%1 is a link another user put in a shared folder; not followed"))
        .arg(linkOnTheWay);
}
