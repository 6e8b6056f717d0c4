#include "app/work_folder.h"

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
