/*
 * Tests the error report, the ErrorHandler shapes and KillFile against a scripted prompter and a
 * log in a temporary program folder. Each test builds a Fixture that wires a TraceLog, a
 * ScriptedPrompter and an ErrorReporter together. It queues the prompter's answers before the call
 * under test, then checks the questions asked, the answer kept, the log's bytes and the files left
 * on disk. Logging is off unless a test sets LogEnabled, so each test that reads the log turns it
 * on first.
 */
#include "diagnostics/errorhandler.h"
#include "diagnostics/killfile.h"
#include "diagnostics/tracelog.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// The error report, the three handling shapes and KillFile.
class TestErrorHandling : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Members are built in declaration order, and each one uses those above it: the log lives
        // in the folders' program folder, and the reporter is given the log and the prompter, so
        // this order cannot change.
        TestFolders folders;
        TraceLog log{folders.programFolder()};
        ScriptedPrompter prompter;
        ErrorReporter errors{log, prompter};
        Fixture()
        {
            // The active form is supplied as a function, so every report in these tests names
            // DatabaseEditor on its Active Form line.
            errors.setActiveFormName([] { return QStringLiteral("DatabaseEditor"); });
        }
        // Returns the raw bytes of the log in the program folder, so the tests compare exact line
        // ends.
        QByteArray logText() const { return folders.read(QStringLiteral("LogFile.Txt")); }
    };

private Q_SLOTS:
    // With an alert, the report is asked once as a question, the answer is kept in LastAnswer, and
    // the same text is logged followed by User alerted and a blank line.
    void reportWithAlertIsAskedAndLoggedAsNineLines()
    {
        Fixture f;
        f.log.LogEnabled = true;
        f.prompter.queueAnswer(Prompter::Yes);
        f.errors.ErrorSource = QStringLiteral("WordLists.SaveDatabase");
        f.errors.ReportError(true, Failure(61, QStringLiteral("Disk full")));

        const QString report = QStringLiteral(
            "ERROR!\r\n\r\nActive Form: DatabaseEditor\r\nModule: WordLists.SaveDatabase\r\n"
            "Error Number: 61\r\nDescription: Disk full\r\nContinue?");
        QCOMPARE(f.prompter.questions(), QStringList{report});
        QCOMPARE(f.errors.LastAnswer, int(Prompter::Yes));
        QCOMPARE(f.logText(), (report + QStringLiteral("\r\nUser alerted\r\n\r\n")).toUtf8());
        // Nine line ends in all: six in the report before Continue?, then one after it, one after
        // User alerted, and one for the closing blank line.
        QCOMPARE(f.logText().count("\r\n"), 9);
    }

    // Without an alert nothing is asked, LastAnswer keeps its earlier value 7, and the log records
    // No alert instead.
    void reportWithoutAlertShowsNothingAndKeepsLastAnswer()
    {
        Fixture f;
        f.log.LogEnabled = true;
        f.errors.LastAnswer = 7;
        f.errors.ErrorSource = QStringLiteral("WordLists.UpdateDatabase");
        f.errors.ReportError(false, Failure::fileNotFound(QStringLiteral("x.dat")));
        QVERIFY(f.prompter.calls().isEmpty());
        QCOMPARE(f.errors.LastAnswer, 7);
        QVERIFY(f.logText().endsWith("Continue?\r\nNo alert\r\n\r\n"));
    }

    // With logging off the question is still asked, but no log file is created at all.
    void reportWithLoggingOffStillAsksAndWritesNothing()
    {
        Fixture f;
        f.prompter.queueAnswer(Prompter::No);
        f.errors.ReportError(true, Failure::indexOutOfRange());
        QCOMPARE(f.prompter.questions().size(), 1);
        QVERIFY(!QFile::exists(f.log.path()));
    }

    // Each row gives a shape, the answer to queue (0 queues none), whether the first step returns
    // true, and how many questions should be asked.
    void shapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<int>("questionsAsked");

        QTest::newRow("report-and-continue answered No") << int(ErrorHandler::ReportAndContinue) << int(Prompter::No) << true << 1;
        QTest::newRow("log-and-continue asks nothing") << int(ErrorHandler::LogAndContinue) << 0 << true << 0;
        QTest::newRow("ask-to-continue answered Yes") << int(ErrorHandler::AskToContinue) << int(Prompter::Yes) << true << 1;
        QTest::newRow("ask-to-continue answered No") << int(ErrorHandler::AskToContinue) << int(Prompter::No) << false << 1;
        QTest::newRow("log-and-leave asks nothing") << int(ErrorHandler::LogAndLeave) << 0 << false << 0;
    }

    void shapes()
    {
        QFETCH(int, shape);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(int, questionsAsked);

        Fixture f;
        if (answer)
            f.prompter.queueAnswer(Prompter::Answer(answer));
        // The handler is given the source name it reports under; the final check shows ErrorSource
        // holds that name after the failure.
        ErrorHandler handler(f.errors, QStringLiteral("Hangman.Form_Activate"), ErrorHandler::Shape(shape));
        QStringList steps;
        // The first step always throws, so its result is the shape's decision alone; the second
        // step runs only when that decision is to go on.
        const bool first = handler.step([&] { throw Failure(75, QStringLiteral("Path/File access error")); });
        if (first)
            handler.step([&] { steps << QStringLiteral("next step"); });

        QCOMPARE(first, goesOn);
        QCOMPARE(steps.size(), goesOn ? 1 : 0);
        QCOMPARE(f.prompter.questions().size(), questionsAsked);
        QCOMPARE(f.errors.ErrorSource, QStringLiteral("Hangman.Form_Activate"));
    }

    // A number given to on() is settled by its outcome before the shape is consulted: even under
    // AskToContinue nothing is asked, and only the two Log outcomes write a No alert entry.
    void sortedOutNumbersComeBeforeTheShape_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("logged");

        QTest::newRow("leave quietly") << int(ErrorHandler::Outcome::Leave) << false << false;
        QTest::newRow("continue without report") << int(ErrorHandler::Outcome::Continue) << true << false;
        QTest::newRow("log then continue") << int(ErrorHandler::Outcome::LogThenContinue) << true << true;
        QTest::newRow("log then leave") << int(ErrorHandler::Outcome::LogThenLeave) << false << true;
    }

    void sortedOutNumbersComeBeforeTheShape()
    {
        QFETCH(int, outcome);
        QFETCH(bool, goesOn);
        QFETCH(bool, logged);

        Fixture f;
        f.log.LogEnabled = true;
        ErrorHandler handler(f.errors, QStringLiteral("CreateNewList.OKCommand_Click"), ErrorHandler::AskToContinue);
        handler.on(Failure::DialogCancelled, ErrorHandler::Outcome(outcome));

        QCOMPARE(handler.step([] { throw Failure::dialogCancelled(); }), goesOn);
        QVERIFY(f.prompter.calls().isEmpty());
        QCOMPARE(f.logText().contains("No alert"), logged);
    }

    // A mapping for one number leaves the others alone: a missing file still goes to the shape,
    // which asks, and the Yes answer lets the step go on.
    void otherNumbersStillUseTheShape()
    {
        Fixture f;
        ErrorHandler handler(f.errors, QStringLiteral("DatabaseEditor.OpenMenu_Click"), ErrorHandler::AskToContinue);
        handler.on(Failure::DialogCancelled, ErrorHandler::Outcome::Leave);
        f.prompter.queueAnswer(Prompter::Yes);
        QVERIFY(handler.step([] { throw Failure::fileNotFound(QStringLiteral("a.dat")); }));
        QCOMPARE(f.prompter.questions().size(), 1);
    }

    // The close callback runs while the file still exists, and the file is gone afterwards, with
    // no question asked.
    void killFileClosesEveryFileThenDeletes()
    {
        Fixture f;
        const QString path = f.folders.write(QStringLiteral("DESTFILE.BAK"), "x");
        bool existedWhenClosing = false;
        KillFile(path, f.errors, [&] { existedWhenClosing = QFile::exists(path); });
        QVERIFY(existedWhenClosing);
        QVERIFY(!QFile::exists(path));
        QVERIFY(f.prompter.calls().isEmpty());
    }

    // A file that cannot be opened for reading is asked about before anything else
    // happens: No leaves at once, Yes goes on to close the files and try the deletion.
    void killFileThatCannotOpenTheFileAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("closed");

        QTest::newRow("no_leaves_at_once") << int(Prompter::No) << 1 << 0;
        QTest::newRow("yes_goes_on_and_fails_again") << int(Prompter::Yes) << 2 << 1;
    }
    // A folder at the path cannot be opened as a file, so the first question carries the system's
    // Is a directory message and ErrorSource names KillFile. The folder survives whichever answer
    // is given.
    void killFileThatCannotOpenTheFileAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, closed);

        Fixture f;
        const QString path = f.folders.file(QStringLiteral("FOLDER.BAK"));
        QVERIFY(QDir().mkdir(path));
        f.prompter.queueAnswer(Prompter::Answer(answer));
        // This second No is used only on the Yes row, where the deletion fails and asks again.
        f.prompter.queueAnswer(Prompter::No);
        int closeCalls = 0;
        KillFile(path, f.errors, [&] { ++closeCalls; });

        QCOMPARE(f.prompter.questions().size(), questions);
        QVERIFY2(f.prompter.questions().first().contains(QStringLiteral("Is a directory")), qPrintable(f.prompter.questions().first()));
        QCOMPARE(closeCalls, closed);
        QCOMPARE(f.errors.ErrorSource, QStringLiteral("ComSWProcedures.KillFile"));
        QVERIFY(QFileInfo(path).isDir());
    }

    // Neither a missing file nor an empty path calls the close callback or asks anything.
    void killFileOnAMissingFileOrEmptyPathDoesNothing()
    {
        Fixture f;
        int closed = 0;
        KillFile(f.folders.file(QStringLiteral("nothing.bak")), f.errors, [&] { ++closed; });
        KillFile(QString(), f.errors, [&] { ++closed; });
        QCOMPARE(closed, 0);
        QVERIFY(f.prompter.calls().isEmpty());
    }

    void killFileThatCannotDeleteAsksUnderItsLabel()
    {
        Fixture f;
        const QString path = f.folders.write(QStringLiteral("locked.bak"), "x");
        // Removing write permission from the folder makes the deletion fail.
        QFile::setPermissions(f.folders.programFolder(), QFile::ReadOwner | QFile::ExeOwner);
        KillFile(path, f.errors, {});
        // Write permission is restored before any check, so the temporary folder can still be
        // cleaned up even if a check fails.
        QFile::setPermissions(f.folders.programFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A user who may delete from read-only folders removes the file anyway, which leaves
        // nothing to test.
        if (!QFile::exists(path))
            QSKIP("running as a user who may delete from read-only folders");
        QCOMPARE(f.prompter.questions().size(), 1);
        QCOMPARE(f.errors.ErrorSource, QStringLiteral("ComSWProcedures.KillFile"));
    }
};

QTEST_GUILESS_MAIN(TestErrorHandling)
#include "tst_errorhandling.moc"
