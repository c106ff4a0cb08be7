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

    void otherwiseTheUsersDataFolderIsUsedAndMade()
    {
        QTemporaryDir dataHome;
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        const QString folder = writableProgramFolder(QStringLiteral("/nonexistent/libexec/tamblor-hangman"));
        qputenv("XDG_DATA_HOME", old);
        QCOMPARE(folder, QDir(dataHome.path()).filePath(QStringLiteral("TamblorHangman")));
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
