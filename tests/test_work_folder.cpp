#include "embedded/work_folder.h"
#include "tests/fault_injection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestWorkFolder : public QObject {
    Q_OBJECT
private slots:
    void createdPrivateWithATrailingSlash()
    {
        QTemporaryDir base;
        QString error;
        const QString folder = PrepareWorkFolder(base.path(), &error);
        QCOMPARE(folder, base.path() + QStringLiteral("/kesupic/"));
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());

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
};

QTEST_MAIN(TestWorkFolder)
#include "test_work_folder.moc"
