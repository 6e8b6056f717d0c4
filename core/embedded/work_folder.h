#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The private folder where page pictures wait for the printer. It lies in the
// user's own cache location, readable only by the user, and is never a link:
// a shared temporary folder would let another local user read a child's pages
// or plant a link there. Returns the folder with a trailing "/", or empty with
// *error set when it cannot be made safe.
QString PrepareWorkFolder(const QString &base, QString *error);

// One print job's own folder inside the work folder: a fresh private name
// (job-XXXXXX, 0700), so another copy of the program printing at the same
// time never reads or replaces this job's pages. It is locked while the job
// lives and removed, with everything in it, when this goes.
class PrintJobFolder {
public:
    explicit PrintJobFolder(const QString &workFolder);
    bool isValid() const { return m_folder.isValid() && m_lock && m_lock->isLocked(); }
    QString errorString() const { return m_folder.errorString(); }
    QString path() const { return m_folder.path() + QLatin1Char('/'); } // with a trailing "/"

private:
    QTemporaryDir m_folder; // declared first: it goes after the lock is let go
    std::unique_ptr<QLockFile> m_lock;
};

// Removes the folders of print jobs whose program ended without removing
// them (killed while its print dialog was open): their lock is held by no
// running process. A folder without a lock is left for a while, since a job
// starting at this very moment makes its folder a moment before its lock.
void RemoveAbandonedPrintJobs(const QString &workFolder);
