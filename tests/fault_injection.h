#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Real faults for the writers, made without a special file system.

// No file of this process may grow beyond `bytes` while this lives: a write
// past the limit fails with EFBIG, as a full disk fails with ENOSPC, in the
// middle of whatever was being written. The signal the kernel would send
// instead is ignored, so the failure comes back as an error.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // For a child process, between fork and exec. The signal is left at its
    // default, which would kill the child: the program must ignore it itself.
    static void applyInChild(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limited{};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = SIG_DFL;
};

// Root passes every permission check, so a fault that only permissions cause
// would not show when the tests run as root. While this lives, a root process
// acts as the ordinary user "nobody"; give() hands it the files it needs.
class OrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;

    OrdinaryUser() : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot && (::setegid(Nobody) != 0 || ::seteuid(Nobody) != 0))
            qFatal("cannot act as an ordinary user");
    }
    ~OrdinaryUser()
    {
        if (m_wasRoot && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot return to root");
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // Call before acting: makes path the ordinary user's when running as root.
    static bool give(const QString &path)
    {
        return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0;
    }

private:
    bool m_wasRoot;
};

// A folder's entries, hidden ones included: a temporary file left behind would show here.
inline QStringList EveryEntry(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

// Things that stand at a file's name without being a regular file.
enum class SpecialFile { Fifo, Device, Socket, Folder };

// Makes one at path; false where this process may not (a device node needs root).
inline bool MakeSpecialFile(SpecialFile kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::Fifo: return ::mkfifo(name.constData(), 0666) == 0;
    case SpecialFile::Device: // the same device as /dev/null
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case SpecialFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof(address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    case SpecialFile::Folder: return QDir().mkdir(path);
    }
    return false;
}

// The file type bits of what stands at path, without following a link.
inline mode_t FileTypeAt(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A shared folder as /tmp is one: sticky and open to everyone, with a link in
// it that another user (nobody) planted, pointing at one of our files. Needs
// root to give the link away; valid() says whether it could be made.
class PlantedLink {
public:
    PlantedLink(const QString &sharedFolder, const QString &linkName, const QString &target)
        : m_link(sharedFolder + QLatin1Char('/') + linkName)
    {
        const QByteArray folder = QFile::encodeName(sharedFolder);
        const QByteArray link = QFile::encodeName(m_link);
        m_valid = ::chmod(folder.constData(), 01777) == 0
                  && ::symlink(QFile::encodeName(target).constData(), link.constData()) == 0
                  && ::lchown(link.constData(), OrdinaryUser::Nobody, OrdinaryUser::Nobody) == 0
                  && OrdinaryUser::Nobody != ::geteuid();
    }
    bool valid() const { return m_valid; }
    const QString &path() const { return m_link; }

private:
    QString m_link;
    bool m_valid = false;
};

// A small file system of its own (tmpfs) at a folder, holding one file, then
// made read-only: the fault "read-only file system", as on a write-protected
// stick. Needs the right to mount (root); valid() says whether it could be
// made. Unmounted again when this goes.
class ReadOnlyFileSystem {
public:
    ReadOnlyFileSystem(const QString &folder, const QString &fileName, const QByteArray &content)
        : m_folder(QFile::encodeName(folder))
    {
        if (::mount("qinghe-test", m_folder.constData(), "tmpfs", 0, "size=1m") != 0)
            return;
        m_mounted = true;
        QFile file(folder + QLatin1Char('/') + fileName);
        m_valid = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        file.close();
        m_valid = m_valid && ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    ReadOnlyFileSystem(const ReadOnlyFileSystem &) = delete;
    ReadOnlyFileSystem &operator=(const ReadOnlyFileSystem &) = delete;
    bool valid() const { return m_valid; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    bool m_valid = false;
};
