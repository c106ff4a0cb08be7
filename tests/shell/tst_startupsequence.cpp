/*
 * Tests the whole start of the program, from the title page through the main window to the first
 * game, using the real windows and a ProgramFixture that supplies the settings store, the list
 * folders and the prompter. Each test fills the store first, builds a StartupSequence on the
 * fixture's state, and answers the modal Welcome chooser from a timer if one is expected. It then
 * starts the sequence and waits for the main window's first activation to pass. The tests check
 * which list was loaded, the game word and menus, the log, and what settings are written back when
 * the run ends.
 */
#include "game/gameboard.h"
#include "shell/mainwindow.h"
#include "shell/programstate.h"
#include "shell/settingskeys.h"
#include "shell/startupsequence.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"
#include "support/programfixture.h"
#include "support/testlists.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using TestLists::ofWords;

// Runs action once the Welcome chooser is on the screen: it is shown modally from
// inside the main window's activation, so the test cannot wait for it in line.
void whenWelcomeShown(StartupSequence &startup, std::function<void(WelcomeDialog &)> action)
{
    // The timer has no parent and polls every 5 ms until a visible chooser appears; after that it
    // deletes itself.
    auto *poll = new QTimer;
    // startup is captured by reference, so it must outlive the timer; each test keeps it on its
    // stack until the game is under way.
    QObject::connect(poll, &QTimer::timeout, poll, [&startup, poll, action = std::move(action)] {
        WelcomeDialog *welcome = startup.welcome();
        if (!welcome || !welcome->isVisible())
            return;
        poll->deleteLater();
        // Stopping before the action stops a nested event loop inside the action from firing the
        // timeout again and running the action twice; deleteLater only takes effect back in the
        // event loop.
        poll->stop();
        action(*welcome);
    });
    poll->start(5);
}

} // namespace

// The road from start to the first game, through the real windows.
class TestStartupSequence : public QObject
{
    Q_OBJECT

    using Fixture = ProgramFixture;

    // Starts the program with a fast title page and waits for the first game.
    static void startAndWaitForGame(StartupSequence &startup)
    {
        // A short interval lets the title page's timer ticks pass quickly; the first test's log
        // shows three of them before the main form loads.
        startup.titlePage().timer().setInterval(10);
        startup.start();
        // This can only hold once the modal chooser, shown inside that activation, has been
        // answered or closed.
        QTRY_VERIFY(startup.mainWindow() && !startup.mainWindow()->firstActivate());
    }

private Q_SLOTS:
    void firstRunOnAnEmptyStoreGoesThroughTheWelcomeChooserToTheSampleList()
    {
        Fixture f;
        // Logging is turned on so that LogFile.Txt exists for the checks at the end of this test.
        f.store(SettingKeys::LogOn, QStringLiteral("True"));
        const QString sample = f.folders.write(QStringLiteral("WORDS.DAT"), ofWords({"ant", "bee", "cat"}));
        StartupSequence startup(f.state);
        whenWelcomeShown(startup, [](WelcomeDialog &welcome) {
            // With nothing stored, the sample option starts out checked, so OK opens the sample
            // list written above.
            QVERIFY(welcome.sampleOption()->isChecked());
            QTest::mouseClick(welcome.okButton(), Qt::LeftButton);
        });
        startAndWaitForGame(startup);

        MainWindow &main = *startup.mainWindow();
        QTRY_VERIFY(!main.board().GameWord.isEmpty());
        QCOMPARE(f.state.wordList.CurrentWordList, sample);
        QVERIFY(QStringList({u"ant"_qs, u"bee"_qs, u"cat"_qs}).contains(main.board().GameWord));
        QVERIFY(main.beginGameMenu()->isEnabled());
        QVERIFY(startup.titlePage().isHidden());
        // No input box or message was needed on this path.
        QVERIFY(f.prompter.calls().isEmpty());

        // Each entry keeps a trailing carriage return, because the log's lines end in CR LF and
        // the split is made on LF alone.
        const QList<QByteArray> log = f.folders.read(QStringLiteral("LogFile.Txt")).split('\n');
        QCOMPARE(log.mid(0, 5), (QList<QByteArray>{"HMTitlePage FormActivate\r", "HMTitlePage Timer1\r",
                                                   "HMTitlePage Timer1\r", "HMTitlePage Timer1\r",
                                                   "Hangman Form.Load\r"}));
        QVERIFY(log.contains("Welcome Command1.Click\r"));
        // The chooser's OK is logged before the game word is set up.
        QVERIFY(log.indexOf("Welcome Command1.Click\r") < log.indexOf("Hangman SetUpGameWord\r"));
    }

    void closingTheChooserLeavesTheGameWithoutAList()
    {
        Fixture f;
        StartupSequence startup(f.state);
        whenWelcomeShown(startup, [](WelcomeDialog &welcome) { welcome.close(); });
        startAndWaitForGame(startup);

        MainWindow &main = *startup.mainWindow();
        QCOMPARE(f.state.wordList.CurrentWordList, QString());
        QVERIFY(!main.beginGameMenu()->isEnabled());
        QCOMPARE(main.board().GameWord, QString());
    }

    void aStoredListIsPlayedStraightAwayAndSettingsSurviveTheRun()
    {
        Fixture f;
        const QString list = f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi", "pear"}));
        f.store(SettingKeys::Words, list);
        f.store(SettingKeys::ShowHints, QStringLiteral("False"));
        f.store(SettingKeys::Guesses, QStringLiteral("4"));
        f.store(SettingKeys::Keyboard, QStringLiteral("False"));
        StartupSequence startup(f.state);
        startAndWaitForGame(startup);

        MainWindow &main = *startup.mainWindow();
        // A stored list skips the chooser, so none was ever made.
        QVERIFY(!startup.welcome());
        QTRY_VERIFY(!main.board().GameWord.isEmpty());
        QVERIFY(!main.hintsEnabledMenu()->isChecked());
        QVERIFY(!main.enableKeyboardMenu()->isChecked());
        // The stored Guesses value of 4 becomes the hint threshold.
        QCOMPARE(main.board().HintThreshold, qint16(4));

        // Changed during the run, stored at exit.
        main.enableKeyboardMenu()->trigger();
        // This queued answer goes to the prompt opened by the next menu and becomes Guesses 7 when
        // the settings are stored at exit.
        f.prompter.queueInput(QStringLiteral("7"));
        main.whenShownMenu()->trigger();
        bool ended = false;
        // Exit calls this instead of ending the program, so the test process keeps running.
        main.setEndProgram([&] { ended = true; });
        main.exitMenu()->trigger();
        QVERIFY(ended);
        QCOMPARE(f.stored(SettingKeys::Words), list);
        QCOMPARE(f.stored(SettingKeys::ShowHints), QStringLiteral("False"));
        QCOMPARE(f.stored(SettingKeys::Guesses), QStringLiteral("7"));
        // The keyboard menu was triggered once, which flips the stored False to True.
        QCOMPARE(f.stored(SettingKeys::Keyboard), QStringLiteral("True"));
    }

    void aListOnTheCommandLineTakesThePlaceOfTheStoredOne()
    {
        // This list lies in a folder of its own, outside the fixture's folders.
        TestFolders other;
        const QString named = other.write(QStringLiteral("my words.DAT"), ofWords({"owl", "yak"}));
        // The whole command line, joined with spaces, names the list.
        Fixture f(QString(named).replace(u' ', u"  "_qs).split(u"  "_qs) << QString());
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi"})));
        StartupSequence startup(f.state);
        startAndWaitForGame(startup);

        QCOMPARE(f.state.wordList.CurrentWordList, named);
        QTRY_VERIFY(QStringList({u"owl"_qs, u"yak"_qs}).contains(startup.mainWindow()->board().GameWord));
        startup.mainWindow()->setEndProgram([] {});
        startup.mainWindow()->close();
        // Closing the window stores the list named on the command line, replacing the stored fruit
        // list.
        QCOMPARE(f.stored(SettingKeys::Words), named);
    }
};

QTEST_MAIN(TestStartupSequence)
#include "tst_startupsequence.moc"
