#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>
#include <utility>

// A file descriptor that is closed when it goes.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~OwnedDescriptor();
    OwnedDescriptor(OwnedDescriptor &&other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    OwnedDescriptor &operator=(OwnedDescriptor &&other) noexcept;
    OwnedDescriptor(const OwnedDescriptor &) = delete;
    OwnedDescriptor &operator=(const OwnedDescriptor &) = delete;

    int get() const { return m_descriptor; }
    bool valid() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

// Where a file of a path lives, found by walking the path one part at a time
// from the root (or the working folder), each folder opened relative to the
// one before without following a link it has not looked at: what was checked
// is what is used, whatever is renamed meanwhile. A link on the way is
// followed only when it is not planted: in a sticky folder open to everyone
// (/tmp) a link is followed only when it is the user's own or the folder's
// owner's, the kernel's protected_symlinks rule, applied whether or not the
// system has it on.
struct CheckedName {
    OwnedDescriptor folder; // the folder that holds the name (opened as a path only)
    QByteArray name;        // one part, never "." or "..", never a link
    bool exists = false;    // something stands at the name; then entry describes it
    struct stat entry {};
};

// The folder and name of the file at path, links of the user's own followed to
// the end. nullopt with the reason in *error (in the process's language): a
// planted link (named when it is not the file itself), a part that is no
// folder, a folder that does not exist, or the system's own refusal.
std::optional<CheckedName> CheckFilePath(const QString &path, QString *error);

// The folder at path, opened the same way; with create, missing folders are
// made on the way, each inside the one just checked. nullopt with the reason.
std::optional<OwnedDescriptor> OpenCheckedFolder(const QString &path, bool create, QString *error);

// The reason given for a planted link: the plain one when the link is the
// file or folder asked for, else naming the link on the way.
QString PlantedLinkReason(const QString &linkOnTheWay = QString());
