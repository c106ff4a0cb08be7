/*
 * Tests how writableProgramFolder chooses a folder. A writable folder is returned unchanged. A
 * missing folder, or a system tree such as /usr, falls back to a TamblorHangman folder under
 * XDG_DATA_HOME, and that folder must also be created. The fallback test points XDG_DATA_HOME at a
 * temporary folder for a single call and then restores it.
 */
#include "shell/programfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestProgramFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWritableProgramFolderKeepsTheFilesBesideTheProgram()
    {
        QTemporaryDir folder;
        QCOMPARE(writableProgramFolder(folder.path()), folder.path());
    }

    void otherwiseTheUsersDataFolderIsUsedAndMade_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/libexec/tamblor-hangman");
        // Root may write there, but a package's files are the package manager's.
        QTest::newRow("system tree") << QStringLiteral("/usr");
    }

    void otherwiseTheUsersDataFolderIsUsedAndMade()
    {
        QFETCH(QString, programFolder);
        QTemporaryDir dataHome;
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        const QString folder = writableProgramFolder(programFolder);
        // Restored before the checks: QCOMPARE and QVERIFY return on failure, so a later restore
        // could be skipped.
        qputenv("XDG_DATA_HOME", old);
        QCOMPARE(folder, QDir(dataHome.path()).filePath(QStringLiteral("TamblorHangman")));
        // Returning the path is not enough; the folder must also exist on disk.
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
