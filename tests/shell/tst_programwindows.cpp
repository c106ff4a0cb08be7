#include "game/gameboard.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"
#include "support/controls.h"
#include "support/modalwindow.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using TestLists::ofWords;

} // namespace

// The road from start to the first game, through the real windows.
class TestProgramWindows : public QObject
{
    Q_OBJECT

    using Fixture = ProgramFixture;

    // Starts the program with a fast title page and waits for the first game.
    static void startAndWaitForGame(ProgramWindows &startup)
    {
        startup.titlePage().timer().setInterval(10);
        startup.start();
        QTRY_VERIFY(startup.mainWindow() && !startup.mainWindow()->firstActivate());
    }

private Q_SLOTS:
    void firstRunOnAnEmptyStoreGoesThroughTheWelcomeChooserToTheSampleList()
    {
        Fixture f;
        f.store(SettingKeys::LogOn, QStringLiteral("True"));
        const QString sample = f.folders.write(QStringLiteral("WORDS.DAT"), ofWords({"ant", "bee", "cat"}));
        ProgramWindows startup(f.state);
        bool sampleProposed = false;
        ModalWindowDriver chooser(f.state.activation, u"Welcome"_s, [&](QWidget &welcome) {
            sampleProposed = control<QRadioButton>(&welcome, u"Option1"_s)->isChecked();
            QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        });
        startAndWaitForGame(startup);
        QVERIFY(chooser.done());
        QVERIFY(sampleProposed);

        MainWindow &main = *startup.mainWindow();
        QTRY_VERIFY(!main.board().GameWord.isEmpty());
        QCOMPARE(f.state.wordList.CurrentWordList, sample);
        QVERIFY(QStringList({u"ant"_qs, u"bee"_qs, u"cat"_qs}).contains(main.board().GameWord));
        QVERIFY(control<QAction>(&main, u"BeginGameMenu"_s)->isEnabled());
        QVERIFY(startup.titlePage().isHidden());
        QVERIFY(f.prompter.calls().isEmpty());

        const QList<QByteArray> log = f.folders.read(QStringLiteral("LogFile.Txt")).split('\n');
        QCOMPARE(log.mid(0, 5), (QList<QByteArray>{"HMTitlePage FormActivate\r", "HMTitlePage Timer1\r",
                                                   "HMTitlePage Timer1\r", "HMTitlePage Timer1\r",
                                                   "Hangman Form.Load\r"}));
        QVERIFY(log.contains("Welcome Command1.Click\r"));
        QVERIFY(log.indexOf("Welcome Command1.Click\r") < log.indexOf("Hangman SetUpGameWord\r"));
    }

    void closingTheChooserLeavesTheGameWithoutAList()
    {
        Fixture f;
        ProgramWindows startup(f.state);
        ModalWindowDriver chooser(f.state.activation, u"Welcome"_s, [](QWidget &welcome) { welcome.close(); });
        startAndWaitForGame(startup);
        QVERIFY(chooser.done());

        MainWindow &main = *startup.mainWindow();
        QCOMPARE(f.state.wordList.CurrentWordList, QString());
        QVERIFY(!control<QAction>(&main, u"BeginGameMenu"_s)->isEnabled());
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
        ProgramWindows startup(f.state);
        startAndWaitForGame(startup);

        MainWindow &main = *startup.mainWindow();
        QVERIFY(!startup.welcome());
        QTRY_VERIFY(!main.board().GameWord.isEmpty());
        QVERIFY(!control<QAction>(&main, u"HintsEnabledMenu"_s)->isChecked());
        QVERIFY(!control<QAction>(&main, u"EnableKeyboardMenu"_s)->isChecked());
        QCOMPARE(main.board().HintThreshold, qint16(4));

        // Changed during the run, stored at exit.
        control<QAction>(&main, u"EnableKeyboardMenu"_s)->trigger();
        f.prompter.queueInput(QStringLiteral("7"));
        control<QAction>(&main, u"WhenShownMenu"_s)->trigger();
        QSignalSpy ended(&main, &MainWindow::programEnded);
        control<QAction>(&main, u"ExitMenu"_s)->trigger();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(f.stored(SettingKeys::Words), list);
        QCOMPARE(f.stored(SettingKeys::ShowHints), QStringLiteral("False"));
        QCOMPARE(f.stored(SettingKeys::Guesses), QStringLiteral("7"));
        QCOMPARE(f.stored(SettingKeys::Keyboard), QStringLiteral("True"));
    }

    void aListOnTheCommandLineTakesThePlaceOfTheStoredOne()
    {
        TestFolders other;
        const QString named = other.write(QStringLiteral("my words.DAT"), ofWords({"owl", "yak"}));
        // The whole command line, joined with spaces, names the list.
        Fixture f(QString(named).replace(u' ', u"  "_qs).split(u"  "_qs) << QString());
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi"})));
        ProgramWindows startup(f.state);
        startAndWaitForGame(startup);

        QCOMPARE(f.state.wordList.CurrentWordList, named);
        QTRY_VERIFY(QStringList({u"owl"_qs, u"yak"_qs}).contains(startup.mainWindow()->board().GameWord));
        startup.mainWindow()->close();
        QCOMPARE(f.stored(SettingKeys::Words), named);
    }
};

QTEST_MAIN(TestProgramWindows)
#include "tst_programwindows.moc"
