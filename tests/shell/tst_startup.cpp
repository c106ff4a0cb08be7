/*
 * Tests the title page and the Welcome chooser through a fixture that holds the program state, a
 * program folder and a prompter. The prompter answers file requests from a queue and records
 * messages, so no real dialog appears. The title page reads the logging switch, clears the old
 * log, shows the busy pointer, ticks its timer three times, then hides and emits finished; a click
 * or key ends it early. The chooser's Command1 acts on the checked option: load the sample list,
 * ask for a file, or ask for a new list, and it hides only when that succeeds.
 */
#include "diagnostics/failure.h"
#include "shell/samplelist.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"
#include "support/controls.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "support/watchdog.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using TestLists::ofWords;

} // namespace

// The title page and the Welcome chooser: the road from start to the first list.
class TestStartup : public QObject
{
    Q_OBJECT

    struct Fixture : ProgramFixture
    {
        // Stores the logging switch under the LogOn key so the title page finds it at start.
        void storeLogOn(const QString &value) { store(SettingKeys::LogOn, value); }
    };

private Q_SLOTS:
    void titlePageTicksThreeTimesThenHandsOverWithLogging()
    {
        Fixture f;
        // An old log is put in place first so the test can see it gone afterwards.
        f.folders.write(QStringLiteral("LogFile.Txt"), "a line of the last run\r\n");
        f.storeLogOn(QStringLiteral("True"));
        bool handedOver = false;
        TitlePage title(f.state);
        connect(&title, &TitlePage::finished, this, [&] {
            handedOver = true;
            // Tracing from the slot shows logging is still on after the handover and that finished
            // comes after the last tick.
            f.state.log.trace(QStringLiteral("Hangman Form.Load"));
        });
        // A short interval keeps the three ticks quick.
        title.timer().setInterval(20);
        title.show();
        QTRY_VERIFY(handedOver);

        QVERIFY(title.isHidden());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The old line is gone and each entry ends in CR LF: activation, three ticks, then the
        // line written at handover.
        QCOMPARE(f.folders.read(QStringLiteral("LogFile.Txt")),
                 QByteArray("HMTitlePage FormActivate\r\nHMTitlePage Timer1\r\nHMTitlePage Timer1\r\n"
                            "HMTitlePage Timer1\r\nHangman Form.Load\r\n"));
        // The timer is stopped, so no fourth tick can follow the handover.
        QVERIFY(!title.timer().isActive());
    }

    void titlePageIsSkippedByAClickOrAKey_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("click") << true;
        QTest::newRow("key") << false;
    }

    void titlePageIsSkippedByAClickOrAKey()
    {
        QFETCH(bool, click);
        Fixture f;
        f.folders.write(QStringLiteral("LogFile.Txt"), "a line of the last run\r\n");
        f.storeLogOn(QStringLiteral("True"));
        int handedOver = 0;
        TitlePage title(f.state);
        connect(&title, &TitlePage::finished, this, [&] { ++handedOver; });
        title.show(); // the timer keeps its second: only the user ends the page early
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        // Input is sent only once the page is the active window and its activation has finished.
        QTRY_VERIFY(f.state.activation.activeWindow() == &title && !f.state.activation.isActivating(&title));
        if (click)
            QTest::mouseClick(&title, Qt::LeftButton, {}, QPoint(100, 60));
        else
            QTest::keyClick(&title, Qt::Key_Space);

        // One handover, whether it came from the click or the key, and the busy pointer is gone
        // with it.
        QCOMPARE(handedOver, 1);
        QVERIFY(title.isHidden());
        QVERIFY(!title.timer().isActive());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The old log went and the trace switch was read before the page went.
        QCOMPARE(f.folders.read(QStringLiteral("LogFile.Txt")), QByteArray("HMTitlePage FormActivate\r\n"));
        // A second key finds the page gone.
        QTest::keyClick(&title, Qt::Key_Space);
        // The hidden page ignores further input, so finished does not fire again.
        QCOMPARE(handedOver, 1);
    }

    // A settings file that is a pipe (its writer gone) must not hold the start: the
    // title page hands over with the defaults.
    void settingsFileThatIsAPipeDoesNotHoldTheStart()
    {
        Fixture f;
        // A pipe with no writer sits where Hangman's settings file would be; opening it for
        // reading would block.
        QCOMPARE(mkfifo(QFile::encodeName(f.state.settings.fileName(u"Hangman"_s)).constData(), 0600), 0);
        Watchdog watchdog;
        TitlePage title(f.state);
        bool handedOver = false;
        connect(&title, &TitlePage::finished, this, [&] { handedOver = true; });
        title.timer().setInterval(20);
        title.show();
        QTRY_VERIFY(handedOver);
        // LogOn could not be read, so logging stays off as with no settings at all.
        QVERIFY(!f.state.log.LogEnabled);
    }

    void titlePageShowsTheBusyPointerUntilItHandsOver()
    {
        Fixture f;
        TitlePage title(f.state);
        // A longer interval leaves time to see the pointer while the page is up.
        title.timer().setInterval(50);
        title.show();
        QTRY_VERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTRY_VERIFY(title.isHidden());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void titlePageWithLoggingOffDeletesTheOldLogAndWritesNone_data()
    {
        QTest::addColumn<QString>("logOn");
        // A null text means nothing is stored, unlike the two rows that store a text.
        QTest::newRow("absent") << QString();
        QTest::newRow("False") << QStringLiteral("False");
        // Text that is no truth value counts as off, not as an error.
        QTest::newRow("not a truth value") << QStringLiteral("sometimes");
    }

    void titlePageWithLoggingOffDeletesTheOldLogAndWritesNone()
    {
        QFETCH(QString, logOn);
        Fixture f;
        if (!logOn.isNull())
            f.storeLogOn(logOn);
        f.folders.write(QStringLiteral("LogFile.Txt"), "old\r\n");
        TitlePage title(f.state);
        title.timer().setInterval(10);
        title.show();
        QTRY_VERIFY(title.isHidden());
        QVERIFY(!f.state.log.LogEnabled);
        // The old log file is removed, not left empty.
        QVERIFY(!QFile::exists(f.state.log.path()));
    }

    void sampleListIsFoundWhateverTheCaseOfItsName_data()
    {
        QTest::addColumn<QString>("shippedAs");
        QTest::newRow("upper case") << QStringLiteral("WORDS.DAT");
        QTest::newRow("lower case") << QStringLiteral("words.dat");
        QTest::newRow("mixed") << QStringLiteral("Words.Dat");
    }

    void sampleListIsFoundWhateverTheCaseOfItsName()
    {
        QFETCH(QString, shippedAs);
        TestFolders folders;
        const QString path = folders.write(shippedAs, ofWords({"ant", "bee"}));
        // The sample list is found under any case of WORDS.DAT, and the path returned is the name
        // as shipped.
        QCOMPARE(sampleWordListPath(folders.programFolder()), path);
    }

    void welcomeSampleOptionLoadsTheSampleListAndHides()
    {
        Fixture f;
        const QString path = f.folders.write(QStringLiteral("WORDS.DAT"), ofWords({"ant", "bee", "cat"}));
        WelcomeDialog welcome(f.state);
        welcome.show();
        // Option1 is checked when the chooser first opens, so Command1 loads the sample list.
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        QCOMPARE(f.state.wordList.CurrentWordList, path);
        // WordCount is the number of words read, three here.
        QCOMPARE(f.state.wordList.WordCount, qint16(3));
        QVERIFY(welcome.isHidden());
        // The sample list needs no file dialog and shows no message.
        QVERIFY(f.prompter.calls().isEmpty());
    }

    void welcomeSelectCancelledAtFirstUseLoadsNothing()
    {
        Fixture f;
        WelcomeDialog welcome(f.state);
        welcome.show();
        control<QRadioButton>(&welcome, u"Option2"_s)->click();
        // The queued empty answer stands for the user cancelling the file dialog.
        f.prompter.queueOpenFile(std::nullopt);
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        QCOMPARE(f.state.wordList.CurrentWordList, QString());
        QCOMPARE(f.state.wordList.WordCount, qint16(0));
        QVERIFY(welcome.isHidden());
        QCOMPARE(f.prompter.fileRequests().size(), 1);
        // The filter keeps the pipe-separated pairs of description and pattern.
        QCOMPARE(f.prompter.fileRequests().constFirst().filter,
                 QStringLiteral("Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"));
        // No list yet: the dialog opens beside the sample list.
        QCOMPARE(QDir(f.prompter.fileRequests().constFirst().initialPath), QDir(f.folders.programFolder()));
    }

    void welcomeOkKeepsTheChoiceAndFileNameWhileTheCloseBoxDiscardsThem()
    {
        Fixture f;
        const QString path = f.folders.write(QStringLiteral("animals.DAT"), ofWords({"ant", "bee"}));
        WelcomeDialog welcome(f.state);
        welcome.show();
        // Option2 asks the prompter for a file, and the queued path is its answer.
        control<QRadioButton>(&welcome, u"Option2"_s)->click();
        f.prompter.queueOpenFile(path);
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        QCOMPARE(f.state.wordList.CurrentWordList, path);

        welcome.show();
        // After OK the chooser shows again with the same option and file name.
        QVERIFY(control<QRadioButton>(&welcome, u"Option2"_s)->isChecked());
        QCOMPARE(welcome.fileName(), path);

        // Closing through the close box resets the chooser, so the next show has Option1 and no
        // file name.
        welcome.close();
        QVERIFY(welcome.isHidden());
        welcome.show();
        QVERIFY(control<QRadioButton>(&welcome, u"Option1"_s)->isChecked());
        QCOMPARE(welcome.fileName(), QString());
    }

    void welcomeStaysOpenWhenTheChosenFileIsNoList()
    {
        Fixture f;
        // Six copies of a two-line export with a header row; this file is refused as a word list.
        const QByteArray text = QByteArray("word,definition\r\nfig,A small fruit.\r\n").repeated(6);
        const QString path = f.folders.write(QStringLiteral("export.DAT"), text);
        WelcomeDialog welcome(f.state);
        welcome.show();
        control<QRadioButton>(&welcome, u"Option2"_s)->click();
        f.prompter.queueOpenFile(path);
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        QCOMPARE(f.prompter.messages().size(), 1);
        // The message starts with the file's path, so the user sees which file was refused.
        QVERIFY(f.prompter.messages().first().startsWith(path + QStringLiteral(" is not a word list")));
        QVERIFY(welcome.isVisible());
        QCOMPARE(f.state.wordList.CurrentWordList, QString());
        // The refused file is left exactly as it was.
        QCOMPARE(f.folders.read(QStringLiteral("export.DAT")), text);
    }

    void welcomeCreateOptionRunsTheNewListDialog()
    {
        Fixture f;
        WelcomeDialog welcome(f.state);
        int created = 0;
        // Counts requests, so the test can show exactly one was made.
        connect(&welcome, &WelcomeDialog::createNewListRequested, this, [&] { ++created; });
        welcome.show();
        control<QRadioButton>(&welcome, u"Option3"_s)->click();
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        QCOMPARE(created, 1);
        QVERIFY(welcome.isHidden());
    }

    void welcomeFailureIsShownAndTheChooserStaysOpen()
    {
        Fixture f;
        WelcomeDialog welcome(f.state);
        connect(&welcome, &WelcomeDialog::createNewListRequested, this,
                [] { throw Failure(75, QStringLiteral("Path/File access error")); });
        welcome.show();
        control<QRadioButton>(&welcome, u"Option3"_s)->click();
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        QCOMPARE(f.prompter.messages(), QStringList{QStringLiteral("Welcome - Path/File access error")});
        // After a failure the chooser stays open for another choice.
        QVERIFY(welcome.isVisible());
    }

    void welcomeOkIsTraced()
    {
        Fixture f;
        // Logging is switched on directly, without the title page, so only the chooser's lines
        // appear.
        f.state.log.LogEnabled = true;
        f.folders.write(QStringLiteral("WORDS.DAT"), ofWords({"ant", "bee"}));
        WelcomeDialog welcome(f.state);
        welcome.show();
        QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        // The click is traced before the loading it starts.
        QVERIFY(f.folders.read(QStringLiteral("LogFile.Txt")).startsWith("Welcome Command1.Click\r\nHANGMAN1 LoadDatabase\r\n"));
    }
};

// The full main creates a GUI application, which the widgets and windows here need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
