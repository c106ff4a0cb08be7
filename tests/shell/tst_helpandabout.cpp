/*
 * Drives the whole program through ProgramWindows to check the Help menu and the About box. Each
 * test builds a Fixture, puts a help handler into its state before open(), and then waits until
 * the first game has started, as counted from "Hangman SetUpGameWord" lines in the trace log.
 * ScriptedHelp records help requests, while HelpViewer serves them from a real file. The tests
 * check that showing help, or failing to read it, keeps the game word and the game count, and that
 * closing the About box logs an activation and then starts a new game. The last tests check the
 * box's contents and the version line built by ProgramVersion.
 */
#include "diagnostics/failure.h"
#include "game/gameboard.h"
#include "shell/aboutform.h"
#include "shell/helpviewer.h"
#include "shell/helpwindow.h"
#include "shell/mainwindow.h"
#include "shell/programversion.h"
#include "shell/programwindows.h"
#include "shell/titlepage.h"
#include "support/controls.h"
#include "support/helpbundlebytes.h"
#include "support/programfixture.h"
#include "support/scriptedhelp.h"
#include "support/testlists.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace Qt::StringLiterals;
using Command = HelpRequester::Command;

// The main window's Help menu: the help it asks for and the About box.
class TestHelpAndAbout : public QObject
{
    Q_OBJECT

    struct Fixture : ProgramFixture
    {
        // Owns the program's windows for the test's lifetime; window points into them and is set
        // only by open().
        std::unique_ptr<ProgramWindows> windows;
        MainWindow *window = nullptr;

        // Starts the program over a list of three words, with the trace on; true once
        // its first game has started.
        [[nodiscard]] bool open()
        {
            // Stored before ProgramWindows is built, so the list and setting are in place when the
            // windows start.
            storeList(u"animals.DAT"_s,
                      TestLists::of({{"cat", "A pet that purrs."}, {"dog", "A pet that barks."}, {"owl", "It hoots."}}));
            store(SettingKeys::LogOn, u"True"_s); // the title page reads the trace switch
            windows = std::make_unique<ProgramWindows>(state);
            // The title page's timer is cut to 10 ms before start().
            windows->titlePage().timer().setInterval(10);
            windows->start();
            // Waits up to 5 s for the main window to exist, finish its first activation and log
            // exactly one game.
            const bool started = QTest::qWaitFor(
                [this] { return windows->mainWindow() && !windows->mainWindow()->firstActivate() && games() == 1; },
                5000);
            window = windows->mainWindow();
            return started;
        }
        QAction *menu(const QString &name) const { return control<QAction>(window, name); }
        // Counts come from the trace text, so they depend on LogOn being stored as in open().
        int games() const { return QString::fromUtf8(log()).count(u"Hangman SetUpGameWord"_s); }
        int activations() const { return QString::fromUtf8(log()).count(u"Hangman Form.Activate"_s); }
    };

private Q_SLOTS:
    void helpItemsAskForTheirPages_data();
    void helpItemsAskForTheirPages();
    void helpThatCannotBeReadLeavesTheGameAsItWas_data();
    void helpThatCannotBeReadLeavesTheGameAsItWas();
    void openingAndClosingTheHelpStartsNoGame();
    void aboutBoxShowsWithoutWaitingAndClosingItStartsANewGame_data();
    void aboutBoxShowsWithoutWaitingAndClosingItStartsANewGame();
    void aboutBoxCarriesNameVersionNoticeAndMaker();
    void versionLineNamesVersionAndPlatform_data();
    void versionLineNamesVersionAndPlatform();
};

void TestHelpAndAbout::helpItemsAskForTheirPages_data()
{
    // Each row names a menu action and the help command and context number that it must send.
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("context");

    // How To Play (and F1) opens the page on playing, not the contents.
    QTest::newRow("how_to_play") << u"HowToPlayMenu"_s << int(Command::Context) << 10;
    // Help Topics sends a partial-keyword request with context 0.
    QTest::newRow("help_topics") << u"HelpTopicsMenu"_s << int(Command::PartialKeyword) << 0;
    QTest::newRow("technical_support") << u"TechSupportMenu"_s << int(Command::Context) << 22;
}

void TestHelpAndAbout::helpItemsAskForTheirPages()
{
    QFETCH(QString, item);
    QFETCH(int, command);
    QFETCH(int, context);

    Fixture f;
    ScriptedHelp help;
    // Set before open(), which builds the windows from this state.
    f.state.help = &help;
    QVERIFY(f.open());
    f.menu(item)->trigger();
    // One trigger must produce exactly one request, for HANGMAN.HLP.
    QCOMPARE(help.requests().size(), 1);
    QCOMPARE(help.requests().constFirst().helpFile, u"HANGMAN.HLP"_s);
    QCOMPARE(int(help.requests().constFirst().command), command);
    QCOMPARE(help.requests().constFirst().context, context);
}

void TestHelpAndAbout::helpThatCannotBeReadLeavesTheGameAsItWas_data()
{
    // Each row gives the bytes of HANGMAN.HLP in the fixture's program folder: none, 64 'x' bytes,
    // or the shipped help whose root lists files beyond its tree.
    QTest::addColumn<QByteArray>("help");
    QFile shipped(QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray sound = shipped.readAll();
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not_a_help_file") << QByteArray(64, 'x');
    QTest::newRow("index_damaged") << HelpBundleBytes::withRootFilesBeyondTheTree(sound);
}

void TestHelpAndAbout::helpThatCannotBeReadLeavesTheGameAsItWas()
{
    QFETCH(QByteArray, help);
    Fixture f;
    // A null array from the "missing" row writes no file at all.
    if (!help.isNull())
        f.folders.write(u"HANGMAN.HLP"_s, help);
    // The viewer reads from the fixture's program folder, where only this row's bytes, if any,
    // lie.
    HelpViewer viewer(f.state.programFolder, f.prompter);
    f.state.help = &viewer;
    QVERIFY(f.open());
    const QString word = f.window->board().GameWord;

    f.menu(u"TechSupportMenu"_s)->trigger();
    // The failure is reported once through the prompter, with the help file's full path in the
    // message.
    QCOMPARE(f.prompter.messages().size(), 1);
    QVERIFY(f.prompter.messages().constFirst().contains(QDir(f.state.programFolder).absoluteFilePath(u"HANGMAN.HLP"_s)));
    // No help window is made after the failure.
    QVERIFY(!viewer.window());
    // Still playing, same word, and no second game.
    QVERIFY(f.window->board().isPlaying());
    QCOMPARE(f.window->board().GameWord, word);
    QCOMPARE(f.games(), 1);
}

void TestHelpAndAbout::openingAndClosingTheHelpStartsNoGame()
{
    Fixture f;
    // Reads the help shipped beside the program instead of the fixture folder.
    HelpViewer viewer(QStringLiteral(HANGMAN_RUNTIME_DIR), f.prompter);
    f.state.help = &viewer;
    QVERIFY(f.open());
    const QString word = f.window->board().GameWord;
    QTest::keyClick(f.window->windowHandle(), 'e'); // a guess in the game under way

    QTest::keyClick(f.window->windowHandle(), Qt::Key_F1);
    HelpWindow *help = viewer.window();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // F1 opens the How To Play page.
    QCOMPARE(help->currentPage(), u"howtoplay.html"_s);
    f.menu(u"HelpTopicsMenu"_s)->trigger();
    // Help Topics with the window already open reuses the same HelpWindow.
    QCOMPARE(viewer.window(), help);
    help->close();
    QVERIFY(!help->isVisible());
    f.window->activateWindow();
    // settle and the zero wait let pending activation changes run before anything is counted.
    f.state.activation.settle();
    QTest::qWait(0); // queued activations, if any, run now

    QVERIFY(f.state.activation.activeWindow() == f.window);
    // Returning from the help window counts as no new activation, logs no deactivation and starts
    // no game.
    QCOMPARE(f.activations(), 1);
    QCOMPARE(f.games(), 1);
    QVERIFY(!QString::fromUtf8(f.log()).contains(u"Hangman Form.Deactivate"_s));
    QCOMPARE(f.window->board().GameWord, word);
    QVERIFY(f.prompter.messages().isEmpty());
}

void TestHelpAndAbout::aboutBoxShowsWithoutWaitingAndClosingItStartsANewGame_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close_box") << u"close box"_s;
    QTest::newRow("escape") << u"Escape"_s;
    QTest::newRow("ok_button") << u"OK"_s;
    QTest::newRow("enter") << u"Enter"_s;
}

void TestHelpAndAbout::aboutBoxShowsWithoutWaitingAndClosingItStartsANewGame()
{
    // The four rows close the box four ways, and each must have the same effect.
    QFETCH(QString, way);

    Fixture f;
    QVERIFY(f.open());
    f.menu(u"AboutHangmanMenu"_s)->trigger();
    // The command has returned with the box on the screen: nothing waits for it.
    QPointer<AboutForm> about = f.windows->about();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    // The box is modeless.
    QVERIFY(!QApplication::activeModalWidget());
    // QTRY_VERIFY polls until activation moves to the box.
    QTRY_VERIFY(f.state.activation.activeWindow() == about.data());
    QCOMPARE(f.games(), 1);

    // Asked for again while open: the same box, and still no game.
    f.menu(u"AboutHangmanMenu"_s)->trigger();
    QVERIFY(f.windows->about() == about.data());

    // The log's length before closing, so only lines logged afterwards are checked.
    const qsizetype before = QString::fromUtf8(f.log()).size();
    if (way == u"Escape"_s)
        QTest::keyClick(about.data(), Qt::Key_Escape);
    else if (way == u"Enter"_s)
        QTest::keyClick(about.data(), Qt::Key_Return);
    else if (way == u"OK"_s)
        QTest::mouseClick(control<QPushButton>(about.data(), u"OKButton"_s), Qt::LeftButton);
    else
        about->close();
    QTRY_VERIFY(f.state.activation.activeWindow() == f.window);
    QTRY_COMPARE(f.games(), 2);
    const QString afterClosing = QString::fromUtf8(f.log()).mid(before);
    // Closing must log the main window's activation first, then the new game.
    QVERIFY2(afterClosing.startsWith(u"Hangman Form.Activate\r\nHangman SetUpGameWord\r\n"_s), qPrintable(afterClosing));
    // The QPointer turns null once the box is deleted; QTRY_VERIFY waits for that deletion.
    QTRY_VERIFY(!about); // closed boxes are made afresh at their next showing

    f.menu(u"AboutHangmanMenu"_s)->trigger();
    QVERIFY(f.windows->about());
    QVERIFY(f.windows->about()->isVisible());
}

void TestHelpAndAbout::aboutBoxCarriesNameVersionNoticeAndMaker()
{
    ProgramFixture f;
    // Built straight from the state, with no main window.
    AboutForm about(f.state);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QCOMPARE(about.objectName(), u"AboutForm"_s);
    // No caption on the box, yet a screen reader and the window lists name it.
    QVERIFY(about.windowTitle().trimmed().isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name), u"About Tamblor Hangman"_s);
    QCOMPARE(about.windowIconText(), u"About Tamblor Hangman"_s);
    QPushButton *ok = control<QPushButton>(&about, u"OKButton"_s);
    QCOMPARE(ok->text(), u"OK"_s);
    QVERIFY(ok->isDefault());
    // The OK button must lie wholly inside the box.
    QVERIFY(about.rect().contains(ok->geometry()));
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes make the box fixed in size.
    QCOMPARE(about.minimumSize(), about.maximumSize());

    // Finds a label by object name, or null when none exists, which the Label4 check relies on.
    const auto label = [&](const char *name) { return about.findChild<QLabel *>(QLatin1StringView(name)); };
    QVERIFY(label("Image1") && !label("Image1")->pixmap().isNull());
    QCOMPARE(label("ProductName")->text(), u"Tamblor Hangman"_s);
    QVERIFY(label("ProductName")->font().bold());
    QCOMPARE(label("VersionLabel")->text(), ProgramVersion::versionLine());
    // HANGMAN_VERSION is a build-time string macro joined into the literal.
    QVERIFY(label("VersionLabel")->text().startsWith(u"Version " HANGMAN_VERSION " for "_s));
    const QString notice = label("NoticeLabel")->text();
    QVERIFY2(notice.contains(u"GNU General Public License"_s) && notice.contains(u"version 3 or later"_s),
             qPrintable(notice));
    QCOMPARE(label("Label1")->text(), u"Zentaric"_s);
    QVERIFY(!label("Label4")); // no web address is made up
    // Each label's accessible name must equal its text.
    for (const char *name : {"ProductName", "VersionLabel", "NoticeLabel", "Label1"}) {
        QCOMPARE(label(name)->accessibleName(), label(name)->text());
        // Every text is whole inside the box.
        QVERIFY2(about.rect().contains(label(name)->geometry()), name);
    }
}

void TestHelpAndAbout::versionLineNamesVersionAndPlatform_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("line");

    // QVersionNumber::fromString parses the version, so "03.04.001" prints as 3.4.1, and missing
    // parts print as zero ("4" gives 4.0.0).
    QTest::newRow("three_parts") << u"3.4.1"_s << u"Linux 64-bit"_s << u"Version 3.4.1 for Linux 64-bit"_s;
    QTest::newRow("leading_zeros_dropped") << u"03.04.001"_s << u"Linux 64-bit"_s << u"Version 3.4.1 for Linux 64-bit"_s;
    QTest::newRow("missing_parts_are_zero") << u"4"_s << u"FreeBSD 32-bit"_s << u"Version 4.0.0 for FreeBSD 32-bit"_s;
    QTest::newRow("numbers_above_nine") << u"12.10.255"_s << u"Linux 64-bit"_s << u"Version 12.10.255 for Linux 64-bit"_s;
}

void TestHelpAndAbout::versionLineNamesVersionAndPlatform()
{
    QFETCH(QString, version);
    QFETCH(QString, platform);
    QFETCH(QString, line);
    // This overload takes the version and platform as given, so the rows do not depend on the
    // build.
    QCOMPARE(ProgramVersion::versionLine(QVersionNumber::fromString(version), platform), line);

#if defined(Q_OS_LINUX)
    // On Linux the platform is "Linux" plus the pointer size in bits: 8-byte pointers give "Linux
    // 64-bit".
    QCOMPARE(ProgramVersion::buildPlatform(), u"Linux %1-bit"_s.arg(QT_POINTER_SIZE * 8));
#endif
    // number() must equal the build macro parsed the same way.
    QCOMPARE(ProgramVersion::number(), QVersionNumber::fromString(QStringLiteral(HANGMAN_VERSION)));
}

QTEST_MAIN(TestHelpAndAbout)
#include "tst_helpandabout.moc"
