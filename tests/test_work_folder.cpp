#include "embedded/work_folder.h"
#include "tests/fault_injection.h"
#include "tests/test_programs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <sys/wait.h>

class TestWorkFolder : public QObject {
    Q_OBJECT
private slots:
    void createdPrivateWithATrailingSlash()
    {
        QTemporaryDir base;
        QString error;
        const QString folder = PrepareWorkFolder(base.path(), &error);
        QCOMPARE(folder, base.path() + QStringLiteral("/kesupic/"));
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());

        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777))); // opened up meanwhile: tightened again
        QCOMPARE(PrepareWorkFolder(base.path(), &error), folder);
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    // The user's own folder, shut even to its owner, is opened without
    // needing read permission and set back to 0700.
    void ownFolderShutToItsOwnerIsOpenedAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("000") << 0000;
        QTest::newRow("300") << 0300;
        QTest::newRow("100") << 0100;
    }

    void ownFolderShutToItsOwnerIsOpenedAgain()
    {
        QFETCH(int, mode);
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("kesupic"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(OrdinaryUser::give(base.path()) && OrdinaryUser::give(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0);
        QString error;
        QString prepared;
        {
            const OrdinaryUser user;
            prepared = PrepareWorkFolder(base.path(), &error);
        }
        QCOMPARE(prepared, folder + QLatin1Char('/'));
        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    void aFileInThePlaceIsNamed()
    {
        QTemporaryDir base;
        QFile file(base.filePath(QStringLiteral("kesupic")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString error;
        QVERIFY(PrepareWorkFolder(base.path(), &error).isEmpty());
        QVERIFY2(error.startsWith(file.fileName() + QStringLiteral(" 是一个文件，不是文件夹")), qPrintable(error));
    }

    void aPlantedLinkIsRefused()
    {
        QTemporaryDir base;
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), base.filePath(QStringLiteral("kesupic"))));
        QString error;
        QVERIFY(PrepareWorkFolder(base.path(), &error).isEmpty());
        QVERIFY(error.contains(QStringLiteral("kesupic")));
    }

    // Each print job gets a private folder of its own, locked while it lives
    // and gone with everything in it afterwards.
    void aPrintJobHasAPrivateFolderOfItsOwn()
    {
        QTemporaryDir work;
        const QString base = work.path() + QLatin1Char('/');
        QString first;
        {
            const PrintJobFolder job(base);
            const PrintJobFolder other(base);
            QVERIFY(job.isValid() && other.isValid());
            first = job.path();
            QVERIFY(first.startsWith(base + QStringLiteral("job-")) && first.endsWith(QLatin1Char('/')));
            QVERIFY(first != other.path());
            struct stat info {};
            QVERIFY(::stat(QFile::encodeName(first).constData(), &info) == 0);
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
            QFile page(first + QStringLiteral("1.jpg"));
            QVERIFY(page.open(QIODevice::WriteOnly));
            // Another copy's job that is still running is left alone.
            RemoveAbandonedPrintJobs(base);
            QVERIFY(QFileInfo::exists(first + QStringLiteral("1.jpg")));
        }
        QCOMPARE(EveryEntry(work.path()), QStringList());
    }

    // A program killed while its print dialog was open leaves its job's folder;
    // the next job removes it, since no running process holds its lock.
    void anAbandonedJobIsRemovedByTheNext()
    {
        QTemporaryDir work;
        const QString abandoned = work.filePath(QStringLiteral("job-abcdef"));
        QVERIFY(QDir().mkdir(abandoned));
        QFile page(abandoned + QStringLiteral("/1.jpg"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile lock(abandoned + QStringLiteral("/lock"));
            ::_exit(lock.tryLock(0) ? 0 : 1); // killed with the lock held
        }
        int status = -1;
        QVERIFY(::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFileInfo::exists(abandoned + QStringLiteral("/lock")));
        // A folder without a lock may be a job starting this very moment: it stays.
        const QString starting = work.filePath(QStringLiteral("job-ghijkl"));
        QVERIFY(QDir().mkdir(starting));
        QVERIFY(QDir().mkdir(work.filePath(QStringLiteral("not-a-job"))));

        RemoveAbandonedPrintJobs(work.path() + QLatin1Char('/'));
        QCOMPARE(EveryEntry(work.path()), (QStringList{QStringLiteral("job-ghijkl"), QStringLiteral("not-a-job")}));
    }
};

QINGHE_TEST(test_work_folder, TestWorkFolder, TestApplication::Widgets)
#include "test_work_folder.moc"
