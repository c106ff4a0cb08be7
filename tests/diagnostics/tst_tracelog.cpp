/*
 * Tests TraceLog, which writes LogFile.Txt in the program folder. WriteLog appends one CRLF-ended
 * line per call even with logging off, while trace writes only when LogEnabled is set. deleteLog
 * removes the file and does nothing when there is none. A path that cannot be written is passed
 * over without any error.
 */
#include "diagnostics/tracelog.h"
#include "support/testfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

class TestTraceLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachCallWritesOneLineEndedByCrLfInCallOrder()
    {
        TestFolders folders;
        TraceLog log(folders.programFolder());
        log.WriteLog(QStringLiteral("Hangman Form.Load"));
        log.WriteLog(QStringLiteral("Hangman Form.Activate"));
        QCOMPARE(folders.read(QStringLiteral("LogFile.Txt")),
                 QByteArray("Hangman Form.Load\r\nHangman Form.Activate\r\n"));
    }

    void traceWritesOnlyWhenLoggingIsOn()
    {
        TestFolders folders;
        TraceLog log(folders.programFolder());
        log.trace(QStringLiteral("HANGMAN1 LoadDatabase"));
        QVERIFY(!QFile::exists(log.path()));
        log.LogEnabled = true;
        log.trace(QStringLiteral("HANGMAN1 LoadDatabase"));
        QCOMPARE(folders.read(QStringLiteral("LogFile.Txt")), QByteArray("HANGMAN1 LoadDatabase\r\n"));
    }

    void deleteLogRemovesTheOldLogAndToleratesNone()
    {
        TestFolders folders;
        folders.write(QStringLiteral("LogFile.Txt"), "old run\r\n");
        TraceLog log(folders.programFolder());
        log.deleteLog();
        QVERIFY(!QFile::exists(log.path()));
        log.deleteLog();
        QVERIFY(!QFile::exists(log.path()));
    }

    // A zero-delay timer fires during WriteLog, which shows that the write lets pending events
    // run.
    void writeLetsPendingEventsRun()
    {
        TestFolders folders;
        TraceLog log(folders.programFolder());
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        log.WriteLog(QStringLiteral("x"));
        QVERIFY(ran);
    }

    void unwritableLogIsPassedOverSilently()
    {
        TestFolders folders;
        // The log's path is taken by a folder, so the file can never be opened.
        QVERIFY(QDir(folders.programFolder()).mkdir(QStringLiteral("LogFile.Txt")));
        TraceLog log(folders.programFolder());
        log.LogEnabled = true;
        log.trace(QStringLiteral("Hangman Form.Load"));
        QVERIFY(QFileInfo(log.path()).isDir());
    }
};

QTEST_GUILESS_MAIN(TestTraceLog)
#include "tst_tracelog.moc"
