/*
 * Runs MainWindow through whole games on a ProgramFixture. Each test stores settings and a word
 * list, then calls Fixture::open, which shows the window and waits until its first activation has
 * run. It then clicks tiles, types keys and triggers menu items while checking the board, tiles,
 * slots, log, prompter and the values stored at exit. EndScreenCloser and readHint poll for the
 * modal end screens and the hint box, record what they showed and close them as a player would, so
 * a game can run to its end inside one test. open fixes the board's timer interval and random
 * seed, and the prompter answers file and input requests from queued answers.
 */
#include "shell/mainwindow.h"

#include "game/boardview.h"
#include "game/congratsdialog.h"
#include "game/endscreendialogs.h"
#include "game/gallowspicture.h"
#include "game/gameboard.h"
#include "game/hintbox.h"
#include "game/lettertile.h"
#include "game/smilebuffer.h"
#include "game/sorrydialog.h"
#include "game/wordslot.h"
#include "shell/gamesettings.h"
#include "shell/windowplacement.h"
#include "support/controls.h"
#include "support/plaintextlabel.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "support/userfolders.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using TestLists::Entry;

// Builds the bytes of a word list from word and definition pairs. longestWord is 10 by default;
// the long-word test raises it to 21.
QByteArray listOf(std::initializer_list<Entry> entries, int longestWord = 10)
{
    return TestLists::of(entries, longestWord);
}

// What an end screen showed while it was on the screen.
struct SeenScreen
{
    // The dialog's object name: "Congrats" for a win, "Sorry" for a loss.
    QString form;
    QString word;
    QString definition;
    // Whether the control poll reads as the definition was visible: a box on the win screen, a
    // label on the loss screen.
    bool definitionBoxVisible = false;
    bool defLabelVisible = false;
    // How many gallows parts the board showed while the screen was up; 10 after a loss of ten
    // misses.
    int partsShown = 0;
};

// Answers the end screens as a player would: waits for one to be shown modally, notes
// what it shows, then presses OK (or its close box).
class EndScreenCloser : public QObject
{
public:
    // OK clicks the OK button; CloseBox closes the dialog as its title bar's close box would.
    enum class Way { OK, CloseBox };

    EndScreenCloser(const ActivationTracker &activation, const GameBoard &board, Way way = Way::OK)
        : m_activation(activation)
        , m_board(board)
        , m_way(way)
    {
        // The timer keeps firing while a modal screen runs its own event loop, so the screen is
        // answered from inside its exec.
        connect(&m_poll, &QTimer::timeout, this, &EndScreenCloser::poll);
        m_poll.start(5);
    }

    // One entry per screen answered, in order; readyToClose runs before the entry is added.
    QList<SeenScreen> seen;
    // Runs before the screen is closed; the screen stays until it returns true.
    std::function<bool(QDialog *)> readyToClose;

private:
    // Called every 5 ms. Each call answers at most one screen and leaves anything not yet ready
    // for a later call.
    void poll()
    {
        // Only the active modal widget is looked at, and it must be a QDialog.
        auto *screen = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // As a player would: only once the screen is up and has become active.
        if (!screen || !screen->isVisible() || m_activation.activeWindow() != screen
            || m_activation.isActivating(screen))
            return;
        // A false answer leaves the screen up; the next tick asks again.
        if (readyToClose && !readyToClose(screen))
            return;
        SeenScreen s;
        s.form = screen->objectName();
        int parts = 0;
        // Counts the visible parts straight from the board at the moment the screen is answered.
        for (int part = 0; part < GameBoard::PartCount; ++part)
            parts += m_board.partVisible(part) ? 1 : 0;
        s.partsShown = parts;
        // The win screen's definition is a box; the loss screen's, a label.
        const QString definitionName = qobject_cast<CongratsDialog *>(screen) ? u"DefinitionBox"_s
                                       : qobject_cast<SorryDialog *>(screen) ? u"DefinitionLabel"_s
                                                                              : QString();
        // A modal dialog that is neither end screen is left alone.
        if (definitionName.isEmpty())
            return;
        const auto *definition = control<QPlainTextEdit>(screen, definitionName);
        s.word = control<QLabel>(screen, u"WordLabel"_s)->text();
        s.definition = definition->toPlainText();
        // Visible relative to the screen, so the answer does not depend on whether the screen
        // itself is shown.
        s.definitionBoxVisible = definition->isVisibleTo(screen);
        s.defLabelVisible = control<QLabel>(screen, u"DefLabel"_s)->isVisibleTo(screen);
        auto *ok = control<QPushButton>(screen, u"OKButton"_s);
        // Recorded before the click, since the click closes the screen and the next game may start
        // before it returns.
        seen.append(s);
        if (m_way == Way::OK)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            screen->close();
    }

    // Held by reference, so the tracker and the board must outlive the closer.
    const ActivationTracker &m_activation;
    const GameBoard &m_board;
    Way m_way;
    QTimer m_poll;
};

// What the hint's box showed while it was on the screen, and where.
struct SeenHint
{
    QString text;
    // The label's font size in points, compared with the application font times the board's scale.
    qreal points = 0;
    // The box's place and size with its frame, in screen coordinates.
    QRect frame;
};

// Runs press, which brings the hint up, and reads the hint's box as a player would, then
// presses its OK.
SeenHint readHint(const std::function<void()> &press)
{
    // Stays default, with empty text, if no hint box ever becomes visible.
    SeenHint seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<HintBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped first, so the box is read and answered once only.
        poll.stop();
        seen.text = box->textLabel()->text();
        seen.points = box->textLabel()->font().pointSizeF();
        seen.frame = box->frameGeometry();
        QTest::mouseClick(control<QPushButton>(box, u"OKButton"_s), Qt::LeftButton);
    });
    // Started before press, since press may not return until the box's modal loop ends; the timer
    // fires inside that loop.
    poll.start(5);
    press();
    return seen;
}

// Clicks the hint button and reads the hint.
SeenHint readHint(BoardView &view)
{
    // The hint is brought up by clicking the board's hint button.
    return readHint([&view] { QTest::mouseClick(view.hintButton(), Qt::LeftButton); });
}

// How the player used the menus before the keys of a test: each leaves the menu bar as
// a keyboard user's menu use leaves it.
enum class MenuUse { AltGThenEscape, RestartGameByKeys, EscapeThenClickOnTheBoard };

} // namespace

// Each private slot is one test and builds its own Fixture; QTEST_MAIN at the end runs them in
// declaration order.
class TestMainWindow : public QObject
{
    Q_OBJECT

    struct Fixture : ProgramFixture
    {
        using ProgramFixture::ProgramFixture;

        // A pointer, so a test can destroy the window and call open again to build one from the
        // stored settings.
        std::unique_ptr<MainWindow> window;
        // Incremented each time the window emits wordListNeeded.
        int welcomeShown = 0;
        // Incremented each time the window emits programEnded; exit and close tests expect exactly
        // 1.
        int programEnded = 0;

        // Loads the window and shows it; true once its first activation has run.
        [[nodiscard]] bool open()
        {
            // A new window each call; any earlier one held in window is destroyed here.
            window = std::make_unique<MainWindow>(state);
            // A short timer interval and a fixed seed make timed steps and word choice the same on
            // every run.
            window->board().setTimerInterval(20);
            window->board().setRandomSeed(1);
            QObject::connect(window.get(), &MainWindow::wordListNeeded, [this] { ++welcomeShown; });
            QObject::connect(window.get(), &MainWindow::programEnded, [this] { ++programEnded; });
            window->show();
            // Waits up to 5 seconds for the window to clear its first-activation flag. The result
            // is false on timeout, which callers pass to QVERIFY.
            return QTest::qWaitFor([this] { return !window->firstActivate(); }, 5000);
        }

        GameBoard &board() const { return window->board(); }
        BoardView &view() const { return *window->view(); }
        // Clicks the tile the board shows for symbol; tileOf gives the tile widget for that
        // character.
        void click(QChar symbol) const { QTest::mouseClick(view().tileOf(symbol), Qt::LeftButton); }
        QAction *menu(const QString &name) const { return control<QAction>(window.get(), name); }
        // Sent to the window handle, so the key passes through the window system's path as real
        // typing does.
        void type(char key) const { QTest::keyClick(window->windowHandle(), key); }
        // A key whatever layout types it: its text is the character, its code that of
        // the character's capital, as a layout of that alphabet sends them.
        void typeCharacter(QChar character, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
        {
            // Example: typing 'é' sends code 'É' with text "é", as a French layout would.
            const auto code = Qt::Key(character.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, window->windowHandle(), code, QString(character), modifiers);
            QTest::sendKeyEvent(QTest::Release, window->windowHandle(), code, QString(character), modifiers);
        }
        void useTheMenus(MenuUse use) const
        {
            QWindow *handle = window->windowHandle();
            // Alt+G opens the Game menu in every case.
            QTest::keyClick(handle, Qt::Key_G, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            switch (use) {
            case MenuUse::AltGThenEscape:
                QTest::keyClick(handle, Qt::Key_Escape);
                break;
            case MenuUse::RestartGameByKeys:
                // With the first item highlighted, two Downs reach the third item, Restart Game,
                // and Return triggers it.
                QTest::keyClick(handle, Qt::Key_Down);
                QTest::keyClick(handle, Qt::Key_Down);
                QTest::keyClick(handle, Qt::Key_Return);
                break;
            case MenuUse::EscapeThenClickOnTheBoard:
                QTest::keyClick(handle, Qt::Key_Escape);
                // Escape closes the popup; the click on the gallows then leaves the menu bar.
                QTest::mouseClick(view().gallows(), Qt::LeftButton);
                break;
            }
            // Returns only once no popup is open, so the test's keys go to the board.
            QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        }
        // Loads one of the lists in the test data as the list in use.
        void storeDataList(const QString &name)
        {
            QFile file(QDir(QStringLiteral(TEST_DATA_DIR)).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Stored under the bare file name: "alphabets/greek.DAT" becomes "greek.DAT".
            storeList(QFileInfo(name).fileName(), file.readAll());
        }
        // The tiles' texts in tile order, for example the alphabet followed by extra letters.
        QString tileSymbols() const
        {
            QString symbols;
            for (int i = 0; i < view().tileCount(); ++i)
                symbols += view().tile(i)->text();
            return symbols;
        }
        // The fixture's log bytes decoded as UTF-8, for string searches.
        QString log() const { return QString::fromUtf8(ProgramFixture::log()); }
        // The word slots as the player sees them: '_' still to guess, ' ' a gap.
        QString slots() const
        {
            // Example: "hello" with H guessed gives "H____"; a two-word entry shows ' ' where a
            // hidden slot lies inside the word length.
            QString text;
            for (int i = 0; i < GameBoard::SlotCount; ++i) {
                const QLabel *slot = view().slot(i);
                // Hidden slots past the word length add nothing, so the string is as long as the
                // word.
                if (slot->isVisibleTo(&view()))
                    text += slot->text() == u"   "_s ? u"_"_s : slot->text();
                else if (i < board().WordLength)
                    text += u' ';
            }
            return text;
        }
        // True when no tile is disabled; with no tiles at all, both this and tilesDisabled are
        // true.
        bool tilesEnabled() const
        {
            for (int i = 0; i < view().tileCount(); ++i) {
                if (!view().tile(i)->isEnabled())
                    return false;
            }
            return true;
        }
        bool tilesDisabled() const
        {
            for (int i = 0; i < view().tileCount(); ++i) {
                if (view().tile(i)->isEnabled())
                    return false;
            }
            return true;
        }
    };

    // Separators come out as "-", so a whole menu compares as one list of strings.
    static QStringList menuTexts(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << (action->isSeparator() ? u"-"_s : action->text());
        return texts;
    }

private Q_SLOTS:
    void menusCarryTheirExactCaptions()
    {
        Fixture f;
        QVERIFY(f.open());
        QCOMPARE(f.window->windowTitle(), u"Tamblor Hangman"_s);
        const QList<QAction *> bar = f.window->menuBar()->actions();
        // Exactly three menus; a fourth would break the captions check below.
        QCOMPARE(bar.size(), 3);
        // Alt+G, Alt+E and Alt+H open the menus.
        QCOMPARE(bar.at(0)->text(), u"&Game"_s);
        QCOMPARE(bar.at(1)->text(), u"&Edit"_s);
        QCOMPARE(bar.at(2)->text(), u"&Help"_s);
        QCOMPARE(menuTexts(bar.at(0)->menu()),
                 (QStringList{u"Create New Word List"_s, u"Select Word List"_s, u"Restart Game"_s, u"-"_s, u"Hints"_s,
                              u"Enable Keyboard"_s, u"Accented letters count as plain letters"_s, u"Read &Aloud"_s, u"Full Screen"_s,
                              u"-"_s, u"Players…"_s, u"Progress Report…"_s, u"-"_s, u"Exit"_s}));
        // Item 4 of the Game menu is Hints, which has its own submenu.
        QCOMPARE(menuTexts(bar.at(0)->menu()->actions().at(4)->menu()),
                 (QStringList{u"Enable Hints"_s, u"When Shown"_s}));
        // Captions compare character for character, trailing spaces included.
        QCOMPARE(menuTexts(bar.at(1)->menu()), (QStringList{u"Edit Word List"_s, u"Transfer Words "_s}));
        QCOMPARE(menuTexts(bar.at(2)->menu()),
                 (QStringList{u"How To Play "_s, u"Help Topics"_s, u"-"_s, u"Technical Support"_s,
                              u"Switch Application Language…"_s, u"-"_s, u"About Tamblor Hangman"_s}));
    }

    void ticksFollowTheStoredSettings_data()
    {
        QTest::addColumn<QString>("showHints");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<bool>("hintsTicked");
        QTest::addColumn<bool>("keyboardTicked");

        // Null strings mean nothing is stored for that key; both ticks then default to on.
        QTest::newRow("empty_store") << QString() << QString() << true << true;
        QTest::newRow("both_off") << u"False"_s << u"False"_s << false << false;
        QTest::newRow("hints_off") << u"False"_s << u"True"_s << false << true;
    }

    void ticksFollowTheStoredSettings()
    {
        QFETCH(QString, showHints);
        QFETCH(QString, keyboard);
        QFETCH(bool, hintsTicked);
        QFETCH(bool, keyboardTicked);

        Fixture f;
        // isNull and not isEmpty: only the null rows leave the key unstored.
        if (!showHints.isNull())
            f.store(SettingKeys::ShowHints, showHints);
        if (!keyboard.isNull())
            f.store(SettingKeys::Keyboard, keyboard);
        QVERIFY(f.open());
        QCOMPARE(f.menu(u"HintsEnabledMenu"_s)->isChecked(), hintsTicked);
        QCOMPARE(f.menu(u"EnableKeyboardMenu"_s)->isChecked(), keyboardTicked);
        QVERIFY(f.menu(u"HintsEnabledMenu"_s)->isCheckable());
        // No list is stored, so no game is running and Restart Game stays disabled.
        QVERIFY(!f.menu(u"BeginGameMenu"_s)->isEnabled());
    }

    void windowIsLaidOutInPixelsFromTwips()
    {
        Fixture f;
        QVERIFY(f.open());
        BoardView &view = f.view();
        // The board's size in pixels, converted from its twip layout.
        QCOMPARE(view.size(), QSize(598, 405));
        // The status line closes the board: below it lies only the margin beside it.
        const QRect statusLine = control<QFrame>(&view, u"SSPanel5"_s)->geometry();
        // The right side of the comparison is the status line's left margin; it must equal the
        // space left under its bottom edge.
        QCOMPARE(view.height() - 1 - statusLine.bottom(), statusLine.left());
        // Tile A at the panel's 120, 120 twips; Q starts the fourth row at 1680, 1320.
        QCOMPARE(view.tile(0)->geometry(), QRect(8, 8, 41, 33));
        QCOMPARE(view.tile(16)->geometry(), QRect(112, 88, 41, 33));
        // Z's left edge is A's plus four steps of 52 pixels.
        QCOMPARE(view.tile(25)->geometry(), QRect(8 + 4 * 52, 128, 41, 33));
        QCOMPARE(view.tile(0)->parentWidget()->geometry(), QRect(16, 88, 369, 177));
        // Slots are taller than designed, so a character stands clear of its line.
        QCOMPARE(view.slot(19)->geometry(), QRect(12 + 19 * 28, 3, 25, 35));
        QCOMPARE(view.hintButton()->geometry(), QRect(296, 220, 77, 25));
        QCOMPARE(view.hintButton()->text(), u"Show Hint"_s);
        // Hidden at start; only a miss at the guess count or When Shown brings it up.
        QVERIFY(view.hintButton()->isHidden());
        QCOMPARE(view.tile(0)->text(), u"A"_s);
        QCOMPARE(view.tile(25)->text(), u"Z"_s);
        QVERIFY(view.slot(0)->font().bold());
    }

    void firstActivationLoadsTheStoredListAndStartsAGame()
    {
        Fixture f;
        const QString path = f.storeList(u"fruit.DAT"_s, listOf({{"fig", "A small fruit."}, {"date", "Sweet."}}));
        // Logging is on before open, so the log holds the load sequence from the very first step.
        f.state.log.LogEnabled = true;
        QVERIFY(f.open());
        QVERIFY(f.board().isPlaying());
        QCOMPARE(f.view().databaseLabel()->text(), path);
        QVERIFY(f.menu(u"BeginGameMenu"_s)->isEnabled());
        QVERIFY(f.tilesEnabled());
        QCOMPARE(f.welcomeShown, 0);
        // The log starts with these entries in this order, InitializeVariables twice.
        QVERIFY(f.log().startsWith(u"Hangman Form.Load\r\nHangman Form.Activate\r\nHANGMAN1 LoadDatabase\r\n"
                                   u"HANGMAN1 InitializeVariables\r\nHANGMAN1 InitializeVariables\r\n"
                                   u"Hangman SetUpGameWord\r\n"_s));
    }

    void commandLineTakesThePlaceOfTheStoredListAndIsStoredAtExit()
    {
        TestFolders other;
        // Two arguments with outer spaces: they are joined with one space and trimmed, giving the
        // path of "my words.DAT" in the other folder.
        Fixture f({u"  "_s + other.programFolder() + u"/my"_s, u"words.DAT  "_s});
        const QString named = other.write(u"my words.DAT"_s, listOf({{"ant", "x"}, {"bee", "y"}}));
        f.storeList(u"stored.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        QVERIFY(f.open());
        // The command-line list is used instead of the stored one.
        QCOMPARE(f.state.wordList.CurrentWordList, named);
        QVERIFY(f.board().GameWord == u"ant"_s || f.board().GameWord == u"bee"_s);
        f.menu(u"ExitMenu"_s)->trigger();
        // Exit writes the command-line list as the stored list.
        QCOMPARE(f.stored(SettingKeys::Words), named);
    }

    void withoutAListTheWelcomeChooserComesFirst()
    {
        Fixture f;
        QVERIFY(f.open());
        // With no list stored, the window asks for one exactly once.
        QCOMPARE(f.welcomeShown, 1);
        QVERIFY(!f.board().isPlaying());
        QVERIFY(f.tilesDisabled());
        QVERIFY(!f.menu(u"BeginGameMenu"_s)->isEnabled());
        // No list, so the status line is empty.
        QCOMPARE(f.view().databaseLabel()->text(), QString());
    }

    void welcomeChooserThatLoadsAListLeadsToAGame()
    {
        Fixture f;
        const QString path = f.folders.write(u"WORDS.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        f.window = std::make_unique<MainWindow>(f.state);
        // Connected before show, so the first activation's request is answered by loading a list.
        connect(f.window.get(), &MainWindow::wordListNeeded, this, [&] {
            f.state.wordList.CurrentWordList = path;
            f.state.wordList.LoadDatabase();
        });
        f.window->show();
        // QTRY, because the game starts only after the first activation has loaded the list.
        QTRY_VERIFY(f.window->board().isPlaying());
        QVERIFY(f.menu(u"BeginGameMenu"_s)->isEnabled());
    }

    void listOfOneWordIsRefusedAtActivation()
    {
        Fixture f;
        // A one-word list: the window refuses to play with fewer than two words.
        f.storeList(u"one.DAT"_s, listOf({{"fig", "x"}}));
        QVERIFY(f.open());
        QCOMPARE(f.prompter.messages(),
                 QStringList{u"Your word list has less than 2 words. You must select a word list with at least 2 words "
                             u"to play the game."_s});
        QVERIFY(!f.board().isPlaying());
        QVERIFY(f.tilesDisabled());
    }

    void longWordMessageComesOnceAfterTheLoad()
    {
        Fixture f;
        f.storeList(u"long.DAT"_s,
                    listOf({{"fig", "x"}, {"abcdefghijklmnopqrstu", "y"}, {"date", "z"}}, 21));
        QVERIFY(f.open());
        EndScreenCloser closer(f.state.activation, f.board());
        const QString message = u"This word list contains words longer than 20 characters. These words will not be "
                                u"used while playing Hangman."_s;
        QCOMPARE(f.prompter.messages(), QStringList{message});
        // Cleared once the message has been shown, so later loads of the list stay silent.
        QVERIFY(!f.state.wordList.LongWordsFound);
        // The next activation (after a game's end screen) shows it no more.
        f.type('q');
        // The word is either "fig" or "date", because the long word is not used.
        const QString word = f.board().GameWord.toUpper();
        for (char c = 'A'; c <= 'Z' && closer.seen.isEmpty(); ++c) {
            // Only letters not in the word, on enabled tiles, so each click is a new miss until
            // the loss screen comes up.
            if (!word.contains(QLatin1Char(c)) && f.view().tileOf(QLatin1Char(c))->isEnabled())
                f.click(QLatin1Char(c));
        }
        QCOMPARE(closer.seen.size(), 1);
        // The next game starts after the end screen, and the message list still holds its single
        // entry.
        QTRY_VERIFY(f.board().isPlaying());
        QCOMPARE(f.prompter.messages(), QStringList{message});
    }

    void wholeGameWonByClickingTiles()
    {
        Fixture f;
        // Both entries are "fig", so whichever word is drawn, the game word is "fig".
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "A small fruit."}, {"fig", "A small fruit."}}));
        f.state.log.LogEnabled = true;
        QVERIFY(f.open());
        QCOMPARE(f.slots(), u"___"_s);
        EndScreenCloser closer(f.state.activation, f.board());
        f.click(u'G');
        // G is the third letter, so only the last slot fills, and its tile goes disabled.
        QCOMPARE(f.slots(), u"__G"_s);
        QVERIFY(!f.view().tileOf(u'G')->isEnabled());
        f.click(u'I');
        // F completes the word, and the win screen comes up during this click.
        f.click(u'F');
        QCOMPARE(closer.seen.size(), 1);
        const SeenScreen &screen = closer.seen.first();
        QCOMPARE(screen.form, u"Congrats"_s);
        QCOMPARE(screen.word, u"fig"_s);
        QCOMPARE(screen.definition, u"A small fruit."_s);
        QVERIFY(screen.definitionBoxVisible);
        // The end screen closed: the window is active again with a new game.
        QTRY_VERIFY(f.board().isPlaying() && f.tilesEnabled());
        QCOMPARE(f.slots(), u"___"_s);
        const QString log = f.log();
        // The position of the win screen's activation in the log.
        const qsizetype won = log.indexOf(u"Congrats FormActivate\r\n"_s);
        QVERIFY(won > 0);
        // After it, the log must hold OK, then the main window's activation, then a new game word,
        // in that order.
        QVERIFY2(log.indexOf(u"Congrats OKButtonClick\r\nHangman Form.Activate\r\nHangman SetUpGameWord\r\n"_s, won) > won, qPrintable(log.mid(won, 300)));
        // The main window was deactivated before the win screen was activated.
        QVERIFY(log.lastIndexOf(u"Hangman Form.Deactivate\r\n"_s, won) > 0);
    }

    void listOfAnyAlphabetIsWonByTilesAndByKeys_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<int>("tiles");

        QTest::newRow("greek_tiles") << u"alphabets/greek.DAT"_s << false << 24; // Α finds ά
        QTest::newRow("greek_keys") << u"alphabets/greek.DAT"_s << true << 24;
        QTest::newRow("russian_tiles") << u"alphabets/russian.DAT"_s << false << 33;
        QTest::newRow("russian_keys") << u"alphabets/russian.DAT"_s << true << 33;
        // Polish: the 26 Latin tiles plus 9 more.
        QTest::newRow("polish_tiles") << u"alphabets/polish.DAT"_s << false << 26 + 9;
        QTest::newRow("polish_keys") << u"alphabets/polish.DAT"_s << true << 26 + 9;
    }

    // Every letter of the word is hidden at first and found by its tile, or by the key
    // that types it; the word is won with no miss.
    void listOfAnyAlphabetIsWonByTilesAndByKeys()
    {
        QFETCH(QString, list);
        QFETCH(bool, byKeys);
        QFETCH(int, tiles);

        Fixture f;
        f.storeDataList(list);
        QVERIFY(f.open());
        QTRY_VERIFY(f.board().isPlaying());
        QCOMPARE(f.view().tileCount(), tiles);
        const QString word = f.board().GameWord;
        QCOMPARE(f.slots(), QString(word.size(), u'_'));
        EndScreenCloser closer(f.state.activation, f.board());
        for (const QChar c : word) {
            if (!closer.seen.isEmpty())
                break;
            if (byKeys) {
                f.typeCharacter(c);
            } else {
                // cellOf gives the tile that holds a character, so an accented letter of the word
                // finds its tile.
                LetterTile *tile = f.view().tileOf(f.board().tileSet().cellOf(QStringView(&c, 1)));
                QVERIFY2(tile, qPrintable(QString(c)));
                // A repeated letter's tile is already disabled after its first guess, so it is
                // skipped.
                if (tile->isEnabled())
                    QTest::mouseClick(tile, Qt::LeftButton);
            }
        }
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen.first().form, u"Congrats"_s);
        QCOMPARE(closer.seen.first().word, word);
        // No gallows part shows: every guess was a hit.
        QCOMPARE(closer.seen.first().partsShown, 0);
    }

    void germanWordShowsOneSlotPerLetter()
    {
        Fixture f;
        // Calls TestLists::of directly with the default longest word; the word has one more slot
        // than its letter count in capitals would need.
        f.storeList(u"strasse.DAT"_s, TestLists::of({{"Stra\xdf" "e", "x"}, {"Stra\xdf" "e", "y"}}));
        QVERIFY(f.open());
        QTRY_VERIFY(f.board().isPlaying());
        // Six slots, one per letter as written.
        QCOMPARE(f.board().WordLength, 6);
        QCOMPARE(f.slots(), u"______"_s);
        f.typeCharacter(u'\u00df');
        // The letter fills only the fifth slot.
        QCOMPARE(f.slots(), u"____\u00df_"_s);
        // The tile is marked Right, so guessing it again gives no miss.
        QCOMPARE(f.view().tileOf(u'\u00df')->state(), GameRules::TileState::Right);
    }

    void accentedLettersCountAsPlainWhenTicked()
    {
        Fixture f;
        // Swedish: Å is a letter of its own, with a tile of its own until the tick.
        f.storeList(u"swedish.DAT"_s, TestLists::of({{"b\xe5t", "x"}, {"b\xe5t", "y"}}));
        QVERIFY(f.open());
        QTRY_VERIFY(f.board().isPlaying());
        QVERIFY(!f.menu(u"PlainLettersMenu"_s)->isChecked());
        // The 26 plain tiles followed by the three Swedish extras.
        QCOMPARE(f.tileSymbols(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00c5\u00c4\u00d6"_s);

        // Ticked during a game: the game starts over on the plain board.
        f.menu(u"PlainLettersMenu"_s)->trigger();
        QVERIFY(f.menu(u"PlainLettersMenu"_s)->isChecked());
        // Ticking restarts the game, and the board is rebuilt.
        QTRY_VERIFY(f.board().isPlaying());
        // The extra tiles are gone; only A to Z remain.
        QCOMPARE(f.tileSymbols(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
        QCOMPARE(f.slots(), u"___"_s);
        f.click(u'A');
        // The plain A tile finds the letter, and the slot shows the word's own letter.
        QCOMPARE(f.slots(), u"_\u00c5_"_s);
        f.typeCharacter(u'\u00e5'); // å is A too: already guessed
        QCOMPARE(f.board().MissCount, 0);

        f.menu(u"ExitMenu"_s)->trigger();
        // Exit stores the tick.
        QCOMPARE(f.stored(SettingKeys::PlainLetters), u"True"_s);
    }

    void plainLettersTickIsRestoredFromTheSettings()
    {
        Fixture f;
        f.store(SettingKeys::PlainLetters, u"True"_s);
        f.storeList(u"french.DAT"_s, TestLists::of({{"\xe9t\xe9", "x"}, {"\xe9t\xe9", "y"}}));
        QVERIFY(f.open());
        QTRY_VERIFY(f.board().isPlaying());
        QVERIFY(f.menu(u"PlainLettersMenu"_s)->isChecked());
        // Ticked from the stored setting, so the French word plays on 26 tiles.
        QCOMPARE(f.view().tileCount(), 26);
        f.typeCharacter(u'e');
        // A plain e finds both accented letters.
        QCOMPARE(f.slots(), u"\u00c9_\u00c9"_s);
    }

    void wholeGameLostAfterTenMissesTyped()
    {
        Fixture f;
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "A small fruit."}, {"fig", "A small fruit."}}));
        QVERIFY(f.open());
        EndScreenCloser closer(f.state.activation, f.board());
        // Ten letters, none of them in "fig".
        for (char key : QByteArray("abcdehjklm")) {
            // Checked before each key, so the game must not end before the tenth miss.
            QVERIFY(closer.seen.isEmpty());
            f.type(key);
        }
        QCOMPARE(closer.seen.size(), 1);
        const SeenScreen &screen = closer.seen.first();
        QCOMPARE(screen.form, u"Sorry"_s);
        QCOMPARE(screen.word, u"fig"_s);
        QCOMPARE(screen.definition, u"A small fruit."_s);
        QVERIFY(screen.defLabelVisible);
        // All ten gallows parts were up when the loss screen came.
        QCOMPARE(screen.partsShown, 10);
        QTRY_VERIFY(f.board().isPlaying() && f.tilesEnabled());
        // The new game starts with no misses.
        QCOMPARE(f.board().MissCount, 0);
    }

    void threeWordsArePlayedOnceEachThenTheHistoryStartsAfresh()
    {
        Fixture f;
        f.storeList(u"three.DAT"_s, listOf({{"ox", "x"}, {"yak", "y"}, {"emu", "z"}}));
        QVERIFY(f.open());
        EndScreenCloser closer(f.state.activation, f.board());
        // The window may be told it is active again before the last screen has finished
        // closing; the next game must still wait for the end of this one.
        bool playingWhileScreenShown = true;
        // seen grows only after this runs, so size 2 means the third screen, the one that ends the
        // history.
        closer.readyToClose = [&](QDialog *) {
            if (closer.seen.size() == 2) {
                f.window->activateEvent();
                // Notes whether a game started while the third screen is still up.
                playingWhileScreenShown = f.board().isPlaying();
            }
            return true;
        };
        QSet<QString> played;
        for (int game = 1; game <= 3; ++game) {
            QTRY_VERIFY(f.board().isPlaying());
            played << f.board().GameWord;
            // Each capital is typed as its lower-case key; none of these words repeats a letter.
            for (QChar c : f.board().GameWord.toUpper())
                f.type(char(c.toLower().unicode()));
            QCOMPARE(closer.seen.size(), game);
        }
        // Three games, three different words: none was drawn twice.
        QCOMPARE(played.size(), 3);
        QVERIFY(!playingWhileScreenShown);
        // The third end screen emptied the history before the next words were drawn (one
        // for the early activation, one for the window's own), so they came at once
        // instead of after a hundred repeats.
        QTRY_VERIFY(f.board().isPlaying());
        // Two words drawn since the history emptied.
        QCOMPARE(f.board().UsedWordCount, 2);
        // Few draws were needed, which shows the history was empty when the next words were
        // picked.
        QVERIFY(f.board().UsedWordChecks < 50);
    }

    void emptyDefinitionOnTheEndScreens_data()
    {
        QTest::addColumn<bool>("win");
        QTest::newRow("win_hides_the_box") << true;
        QTest::newRow("loss_hides_the_label") << false;
    }

    void emptyDefinitionOnTheEndScreens()
    {
        QFETCH(bool, win);
        Fixture f;
        // Both entries have an empty definition.
        f.storeList(u"ox.DAT"_s, listOf({{"ox", ""}, {"ox", ""}}));
        QVERIFY(f.open());
        EndScreenCloser closer(f.state.activation, f.board());
        // "ox" wins; ten letters without o or x lose.
        for (char key : win ? QByteArray("ox") : QByteArray("abcdefghij"))
            f.type(key);
        QCOMPARE(closer.seen.size(), 1);
        const SeenScreen &screen = closer.seen.first();
        QCOMPARE(screen.word, u"ox"_s);
        QCOMPARE(screen.definition, QString());
        if (win) {
            // On the win screen, the empty definition box is hidden and DefLabel stays.
            QVERIFY(!screen.definitionBoxVisible);
            QVERIFY(screen.defLabelVisible);
        } else {
            // On the loss screen the definition label stays and DefLabel is hidden, so the fields
            // read the other way round.
            QVERIFY(screen.definitionBoxVisible);
            QVERIFY(!screen.defLabelVisible);
        }
    }

    void closeBoxLeadsToTheNextGameAsOkDoes()
    {
        Fixture f;
        f.storeList(u"ox.DAT"_s, listOf({{"ox", "An animal."}, {"ox", "An animal."}}));
        QVERIFY(f.open());
        // Every end screen is closed by its close box instead of OK.
        EndScreenCloser closer(f.state.activation, f.board(), EndScreenCloser::Way::CloseBox);
        f.type('o');
        f.type('x');
        QCOMPARE(closer.seen.size(), 1);
        QTRY_VERIFY(f.board().isPlaying() && f.tilesEnabled());
        // And again: the win screen comes back after its close box.
        f.type('x');
        f.type('o');
        QCOMPARE(closer.seen.size(), 2);
        QCOMPARE(closer.seen.last().form, u"Congrats"_s);
    }

    void restartGameAbandonsTheGameWithoutAnEndScreen()
    {
        Fixture f;
        f.storeList(u"fruit.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}, {"plum", "z"}}));
        QVERIFY(f.open());
        EndScreenCloser closer(f.state.activation, f.board());
        const QString first = f.board().GameWord;
        // Q and Z are in none of fig, date or plum, so both are misses.
        f.type('q');
        f.type('z');
        QCOMPARE(f.board().MissCount, 2);
        f.menu(u"BeginGameMenu"_s)->trigger();
        // Restart draws a different word from the three.
        QVERIFY(f.board().GameWord != first);
        QCOMPARE(f.board().MissCount, 0);
        QVERIFY(f.tilesEnabled());
        // The gallows is cleared along with the misses.
        for (int part = 0; part < GameBoard::PartCount; ++part)
            QVERIFY(!f.board().partVisible(part));
        // Abandoning a game shows no end screen.
        QVERIFY(closer.seen.isEmpty());
    }

    void commandDuringAPickLeavesTheBoardAndTheEndScreenAgreeing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("restart_game") << u"restart"_s;
        QTest::newRow("select_word_list") << u"select"_s;
        QTest::newRow("exit") << u"exit"_s;
        QTest::newRow("close_window") << u"close"_s;
    }

    // Restart Game draws a word while every word of the list is in the history, so the
    // pick goes on drawing; a command arrives as soon as events run between two draws.
    void commandDuringAPickLeavesTheBoardAndTheEndScreenAgreeing()
    {
        QFETCH(QString, command);
        Fixture f;
        f.storeList(u"three.DAT"_s, listOf({{"ox", "An animal."}, {"yak", "A shaggy ox."}, {"emu", "A bird."}}));
        const QString animals = f.folders.write(u"animals.DAT"_s, listOf({{"ant", "An insect."}, {"bee", "It hums."}}));
        f.state.log.LogEnabled = true;
        QVERIFY(f.open());
        EndScreenCloser closer(f.state.activation, f.board());
        GameBoard &board = f.board();
        // All three words are already in the history, so the next draw keeps finding used words
        // and goes on drawing.
        board.UsedWords = {u"ox"_s, u"yak"_s, u"emu"_s};
        board.UsedWordCount = 3;
        // Reset, so the check below sees draws made only by this pick.
        board.UsedWordChecks = 0;

        int checksAtEnd = -1;
        QTimer duringThePick;
        // A zero-delay timer fires as soon as the pick lets events run between two draws.
        duringThePick.setInterval(0);
        connect(&duringThePick, &QTimer::timeout, this, [&] {
            // Waits for at least one draw, so the command arrives during the pick.
            if (board.UsedWordChecks < 1)
                return;
            // Stopped first, so the command runs once only.
            duringThePick.stop();
            if (command == u"restart") {
                f.menu(u"BeginGameMenu"_s)->trigger();
            } else if (command == u"select") {
                // The file answer is queued before the item is triggered, so the dialog gets it at
                // once.
                f.prompter.queueOpenFile(animals);
                f.menu(u"SelectDatabaseMenu"_s)->trigger();
            } else {
                if (command == u"exit")
                    f.menu(u"ExitMenu"_s)->trigger();
                else
                    f.window->close();
                // The draw count right after the end; it must not grow afterwards.
                checksAtEnd = board.UsedWordChecks;
            }
        });
        duringThePick.start();
        // Starts the pick; this call returns only after the command above has run inside it.
        f.menu(u"BeginGameMenu"_s)->trigger();
        QVERIFY(!duringThePick.isActive());

        if (command == u"exit" || command == u"close") {
            // The program ends at once: the pick draws no more and writes no more.
            QCOMPARE(f.programEnded, 1);
            // No draws after the program ended.
            QCOMPARE(board.UsedWordChecks, checksAtEnd);
            // The last log line is the ending command's own, so nothing was written after it.
            QVERIFY2(f.log().endsWith(command == u"exit" ? u"Hangman ExitMenu.Click\r\n"_s : u"Hangman Form.Unload\r\n"_s),
                     qPrintable(f.log().right(200)));
            QVERIFY(!board.isPlaying());
            return;
        }

        QVERIFY(board.isPlaying());
        QString onTheBoard;
        for (int j = 0; j < board.WordLength; ++j)
            onTheBoard += board.WordLetters.at(std::size_t(j));
        // The board's letters and the game word agree, whatever command came between.
        QCOMPARE(onTheBoard, board.GameWord.toUpper());
        if (command == u"select")
            QVERIFY(board.GameWord == u"ant"_s || board.GameWord == u"bee"_s);
        // The player guesses the letters the board holds and wins; the win screen shows
        // that word.
        for (QChar c : onTheBoard)
            f.type(char(c.toLower().unicode()));
        QCOMPARE(closer.seen.size(), 1);
        // The win screen shows the word whose letters were on the board.
        QCOMPARE(closer.seen.first().word.toUpper(), onTheBoard);
    }

    // Cancelled, the dialog changes nothing: the game in progress goes on with its list.
    void selectWordListCancelledLetsTheGameGoOn()
    {
        Fixture f;
        const QString fruit = f.storeList(u"fruit.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        QVERIFY(f.open());
        const QString word = f.board().GameWord;
        // Q is in neither fig nor date, so it is a miss.
        f.click(u'Q'); // in neither word: a miss
        QCOMPARE(f.board().MissCount, 1);
        // nullopt answers the file dialog as Cancel.
        f.prompter.queueOpenFile(std::nullopt);
        f.menu(u"SelectDatabaseMenu"_s)->trigger();
        QCOMPARE(f.prompter.fileRequests().size(), 1);
        // The filter is passed in bar-separated pairs of description and pattern.
        QCOMPARE(f.prompter.fileRequests().first().filter, u"Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"_s);
        QVERIFY(f.prompter.messages().isEmpty());
        QVERIFY(f.board().isPlaying());
        QCOMPARE(f.board().GameWord, word);
        QCOMPARE(f.board().MissCount, 1);
        // Index 16 ('Q' - 'A'): the missed tile is still disabled.
        QVERIFY(!f.view().tile('Q' - 'A')->isEnabled());
        QCOMPARE(f.view().databaseLabel()->text(), fruit);
        QVERIFY(f.menu(u"BeginGameMenu"_s)->isEnabled());
        QVERIFY(f.view().noListLabel()->isHidden());
        f.window->close();
        // Closing stores the list in use, unchanged by the cancel.
        QCOMPARE(f.stored(SettingKeys::Words), fruit);
    }

    // A path may hold what reads as markup; the status line shows it as it is.
    void statusLineShowsThePathAsItIs()
    {
        Fixture f;
        // The file name holds entity text; showsAsTyped checks the label shows it as plain text.
        const QString path = f.storeList(u"fig &lt;b&gt;.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        QVERIFY(f.open());
        QVERIFY(showsAsTyped(f.view().databaseLabel(), path));
    }

    void selectWordListLoadsTheChosenListAndStartsAGame()
    {
        Fixture f;
        f.storeList(u"fruit.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        // Both entries are "ant", so the new game's word is known.
        const QString animals = f.folders.write(u"animals.DAT"_s, listOf({{"ant", "x"}, {"ant", "x"}}));
        QVERIFY(f.open());
        f.prompter.queueOpenFile(animals);
        f.menu(u"SelectDatabaseMenu"_s)->trigger();
        QCOMPARE(f.view().databaseLabel()->text(), animals);
        QCOMPARE(f.board().GameWord, u"ant"_s);
        QVERIFY(f.board().isPlaying());
        QVERIFY(f.menu(u"BeginGameMenu"_s)->isEnabled());
        QVERIFY(f.view().noListLabel()->isHidden());
    }

    void noListNoticeTellsWhatToDoUntilAListIsLoaded_data()
    {
        QTest::addColumn<QString>("stored");
        // Nothing stored: the chooser closes with no list.
        QTest::newRow("chooser_closed_without_a_list") << QString();
        // A stored path to a file that was never written.
        QTest::newRow("stored_list_is_gone") << u"gone.DAT"_s;
    }

    void noListNoticeTellsWhatToDoUntilAListIsLoaded()
    {
        QFETCH(QString, stored);
        Fixture f;
        // isEmpty: the empty row stores nothing.
        if (!stored.isEmpty())
            f.store(SettingKeys::Words, f.folders.programFolder() + u'/' + stored);
        QVERIFY(f.open());
        QVERIFY(f.view().noListLabel()->isVisible());
        // The notice tells the player where to find the item.
        QCOMPARE(f.view().noListLabel()->text(), u"Choose a word list: Game \u2192 Select Word List"_s);

        f.prompter.queueOpenFile(f.folders.write(u"ant.DAT"_s, listOf({{"ant", "x"}, {"bee", "y"}})));
        f.menu(u"SelectDatabaseMenu"_s)->trigger();
        QVERIFY(f.board().isPlaying());
        // Loading a list starts a game and hides the notice.
        QVERIFY(f.view().noListLabel()->isHidden());
    }

    void fileDialogOpensInTheCurrentListsFolderElseTheDocumentsFolder()
    {
        Fixture f;
        const UserFolders user;
        const QString lists = f.folders.programFolder() + u"/LISTS"_s;
        // The LISTS folder has to exist before a list can be stored in it.
        QVERIFY(QDir().mkpath(lists));
        f.storeList(u"LISTS/fruit.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        QVERIFY(f.open());
        f.prompter.queueOpenFile(std::nullopt);
        f.menu(u"SelectDatabaseMenu"_s)->trigger();
        // The dialog opens in the folder of the list in use.
        QCOMPARE(f.prompter.fileRequests().last().initialPath, lists);
        // Without a list, the dialog opens where the user keeps documents, not in the
        // program's folder.
        Fixture none;
        QVERIFY(none.open());
        none.prompter.queueOpenFile(std::nullopt);
        none.menu(u"SelectDatabaseMenu"_s)->trigger();
        QCOMPARE(QDir(none.prompter.fileRequests().last().initialPath), QDir(user.documents()));
        // A list in a folder the user may not write (the sample list of an installed
        // program): the dialog opens in Documents too.
        f.state.mayWriteIn = [&](const QString &folder) { return QDir(folder) != QDir(lists); };
        f.prompter.queueOpenFile(std::nullopt);
        f.menu(u"SelectDatabaseMenu"_s)->trigger();
        QCOMPARE(QDir(f.prompter.fileRequests().last().initialPath), QDir(user.documents()));
    }

    void shortcutsStandBesideTheirItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("Restart Game") << u"BeginGameMenu"_s << QKeySequence(u"Ctrl+N"_s);
        QTest::newRow("Select Word List") << u"SelectDatabaseMenu"_s << QKeySequence(u"Ctrl+O"_s);
        QTest::newRow("Exit") << u"ExitMenu"_s << QKeySequence(u"Ctrl+Q"_s);
        QTest::newRow("How To Play") << u"HowToPlayMenu"_s << QKeySequence(u"F1"_s);
        QTest::newRow("Full Screen") << u"FullScreenMenu"_s << QKeySequence(u"F11"_s);
    }

    void shortcutsStandBesideTheirItems()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        Fixture f;
        // No list is needed, since only the actions' shortcuts are read.
        QVERIFY(f.open());
        QCOMPARE(f.menu(item)->shortcut(), shortcut);
    }

    void lettersStayGuessesBesideTheShortcuts()
    {
        Fixture f;
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "x"}, {"hello", "y"}}));
        QVERIFY(f.open());
        // The letters of the shortcuts and of the menus' access keys, typed alone.
        for (char key : {'n', 'o', 'q', 'g', 'e', 'h'})
            f.type(key);
        // In "hello": o, e and h hit; n, q and g miss, so the slots are HE__O.
        QCOMPARE(f.slots(), u"HE__O"_s);
        QCOMPARE(f.board().MissCount, 3);
        // No key opened a menu and none ended the program.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(f.programEnded, 0);

        // With Ctrl the same letter is the shortcut, and no guess.
        QTest::keyClick(f.window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.board().MissCount, 0);
        QCOMPARE(f.slots(), u"_____"_s);
        QVERIFY(f.tilesEnabled());
    }

    void accessKeysOpenTheMenus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("menu");
        QTest::newRow("Alt+G") << int(Qt::Key_G) << 0;
        QTest::newRow("Alt+E") << int(Qt::Key_E) << 1;
        QTest::newRow("Alt+H") << int(Qt::Key_H) << 2;
    }

    void accessKeysOpenTheMenus()
    {
        QFETCH(int, key);
        QFETCH(int, menu);
        Fixture f;
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "x"}, {"hello", "y"}}));
        QVERIFY(f.open());
        // Alt with the menu's letter opens that menu.
        QTest::keyClick(f.window->windowHandle(), Qt::Key(key), Qt::AltModifier);
        QMenu *opened = f.window->menuBar()->actions().at(menu)->menu();
        QTRY_COMPARE(QApplication::activePopupWidget(), opened);
        // Closed, so the next test step starts with no popup.
        opened->close();
        // The letter was no guess.
        QCOMPARE(f.board().MissCount, 0);
        QCOMPARE(f.slots(), u"_____"_s);
    }

    void keysAfterMenuUseAreGuessesAndNeverOpenAMenu_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<MenuUse>("use");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("slots");
        QTest::addColumn<int>("misses");

        const QByteArray hello = listOf({{"hello", "x"}, {"hello", "y"}});
        const QByteArray sums = listOf({{"5", "4 + 1"}, {"5", "2 + 3"}});
        // E twice (a guess, then one already made), the other access keys, then Return,
        // which would open the Edit menu's first item, the word list editor.
        QTest::newRow("alt_g_escape") << hello << MenuUse::AltGThenEscape << QByteArray("eegh\r") << u"HE___"_s << 1;
        QTest::newRow("restart_game") << hello << MenuUse::RestartGameByKeys << QByteArray("eegh\r") << u"HE___"_s << 1;
        QTest::newRow("escape_click") << hello << MenuUse::EscapeThenClickOnTheBoard << QByteArray("eegh\r") << u"HE___"_s << 1;
        // Letters are on no tile of a digit board: nothing at all.
        QTest::newRow("digits_alt_g_escape") << sums << MenuUse::AltGThenEscape << QByteArray("geh\r") << u"_"_s << 0;
        QTest::newRow("digits_restart_game") << sums << MenuUse::RestartGameByKeys << QByteArray("geh\r") << u"_"_s << 0;
        QTest::newRow("digits_escape_click") << sums << MenuUse::EscapeThenClickOnTheBoard << QByteArray("geh\r") << u"_"_s << 0;
    }

    void keysAfterMenuUseAreGuessesAndNeverOpenAMenu()
    {
        QFETCH(QByteArray, list);
        QFETCH(MenuUse, use);
        QFETCH(QByteArray, keys);
        QFETCH(QString, slots);
        QFETCH(int, misses);

        Fixture f;
        f.storeList(u"list.DAT"_s, list);
        QVERIFY(f.open());
        QTRY_VERIFY(f.board().isPlaying());
        int toolsOpened = 0;
        // Counts every list tool request; a stray Return must open none of them.
        connect(f.window.get(), &MainWindow::editWordListRequested, this, [&] { ++toolsOpened; });
        connect(f.window.get(), &MainWindow::transferWordsRequested, this, [&] { ++toolsOpened; });
        connect(f.window.get(), &MainWindow::createNewListRequested, this, [&] { ++toolsOpened; });
        f.useTheMenus(use);
        QVERIFY(f.board().isPlaying());

        for (const char key : keys) {
            f.type(key);
            // Checked after each key, so any key that opened a menu fails right there.
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
        }
        QCOMPARE(toolsOpened, 0);
        // No file dialog was requested either.
        QCOMPARE(f.prompter.fileRequests().size(), 0);
        QCOMPARE(f.slots(), slots);
        QCOMPARE(f.board().MissCount, misses);
        // Alt and F10 still open the menus.
        QTest::keyClick(f.window->windowHandle(), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), f.window->menuBar()->actions().at(1)->menu());
        // The first Escape closes the menu; the second leaves the menu bar.
        QTest::keyClick(f.window->windowHandle(), Qt::Key_Escape);
        QTest::keyClick(f.window->windowHandle(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        // F10 opens the first menu, Game.
        QTest::keyClick(f.window->windowHandle(), Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), f.window->menuBar()->actions().at(0)->menu());
        QApplication::activePopupWidget()->close();
    }

    void letterTypedWithAltGrIsAGuessAfterTheMenus_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // What Qt reports with AltGr differs by platform and keyboard set-up.
        QTest::newRow("group_switch") << Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
        QTest::newRow("alt_group_switch") << (Qt::AltModifier | Qt::GroupSwitchModifier);
        QTest::newRow("meta_group_switch") << (Qt::MetaModifier | Qt::GroupSwitchModifier);
        QTest::newRow("ctrl_alt") << (Qt::ControlModifier | Qt::AltModifier);
        // Alt+E would open the Edit menu; its text would be "e".
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void letterTypedWithAltGrIsAGuessAfterTheMenus()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Fixture f;
        f.storeList(u"polish.DAT"_s, "\xef\xbb\xbf" + listOf({{"g\xc4\x99\xc5\x9b", "x"}, {"g\xc4\x99\xc5\x9b", "y"}}));
        QVERIFY(f.open());
        QTRY_VERIFY(f.board().isPlaying());
        f.useTheMenus(MenuUse::AltGThenEscape);
        // The key of E with AltGr types ę.
        for (int twice = 0; twice < 2; ++twice) {
            QTest::sendKeyEvent(QTest::Press, f.window->windowHandle(), Qt::Key_E, u"\u0119"_s, modifiers);
            QTest::sendKeyEvent(QTest::Release, f.window->windowHandle(), Qt::Key_E, u"\u0119"_s, modifiers);
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
        }
        // The letter is found in the second slot.
        QCOMPARE(f.slots(), u"_\u0118_"_s);
        QCOMPARE(f.board().MissCount, 0);
    }

    void fullScreenComesAndGoesWithF11()
    {
        Fixture f;
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "x"}, {"hello", "y"}}));
        QVERIFY(f.open());
        // The scale before full screen, to compare with afterwards.
        const qreal before = f.view().scale();
        QTest::keyClick(f.window->windowHandle(), Qt::Key_F11);
        QTRY_VERIFY(f.window->isFullScreen());
        QVERIFY(f.menu(u"FullScreenMenu"_s)->isChecked());
        // QTRY, since the board rescales only after the window resizes.
        QTRY_VERIFY(f.view().scale() > before);
        // The board plays the same at its new size.
        f.click(u'L');
        // The click on L fills both of its slots at the new size.
        QCOMPARE(f.slots(), u"__LL_"_s);
        // A class reads the list's name; the folders it lies in are the teacher's business.
        QCOMPARE(f.view().databaseLabel()->text(), u"hello"_s);
        f.menu(u"FullScreenMenu"_s)->trigger();
        QTRY_VERIFY(!f.window->isFullScreen());
        QVERIFY(!f.menu(u"FullScreenMenu"_s)->isChecked());
        // Out of full screen, the full path comes back.
        QCOMPARE(f.view().databaseLabel()->text(), f.state.wordList.CurrentWordList);
    }

    void placeAndSizeAreRememberedBetweenRuns()
    {
        Fixture f;
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "x"}, {"hello", "y"}}));
        QVERIFY(f.open());
        // A place and size away from the default one.
        const QRect placed(40, 60, 700, 480);
        f.window->setGeometry(placed);
        // QTRY, since the window system applies the geometry later.
        QTRY_COMPARE(f.window->geometry(), placed);
        f.menu(u"ExitMenu"_s)->trigger();
        QCOMPARE(f.stored(SettingKeys::WindowLeft), u"40"_s);
        QCOMPARE(f.stored(SettingKeys::WindowTop), u"60"_s);
        QCOMPARE(f.stored(SettingKeys::WindowWidth), u"700"_s);
        QCOMPARE(f.stored(SettingKeys::WindowHeight), u"480"_s);
        // Not maximised, so a restored window opens at this geometry.
        QCOMPARE(f.stored(SettingKeys::WindowMaximized), u"False"_s);
        // Destroys the window, so open builds a new one from what exit stored.
        f.window.reset();

        QVERIFY(f.open());
        QCOMPARE(f.window->geometry(), placed);
    }

    void maximisedWindowIsStoredAndOpensMaximised()
    {
        Fixture f;
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "x"}, {"hello", "y"}}));
        QVERIFY(f.open());
        // The geometry before maximising is the one to remember.
        const QRect normal = f.window->geometry();
        f.window->showMaximized();
        QTRY_VERIFY(f.window->isMaximized());
        f.menu(u"ExitMenu"_s)->trigger();
        QCOMPARE(f.stored(SettingKeys::WindowMaximized), u"True"_s);
        // The size it returns to from maximised, not the maximised one.
        QCOMPARE(f.stored(SettingKeys::WindowWidth), QString::number(normal.width()));
        f.window.reset();

        QVERIFY(f.open());
        QTRY_VERIFY(f.window->isMaximized());
        // A maximised board is drawn larger than designed.
        QTRY_VERIFY(f.view().scale() > 1);
    }

    void placeNoScreenShowsOrTooSmallIsNotRestored_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("atDefaultPlace");
        // No screen shows this place, so the window opens at its default place.
        QTest::newRow("off_every_screen") << QRect(20000, 20000, 700, 480) << true;
        // The place is on screen but too small, so the place is kept and the size grows to at
        // least the minimum.
        QTest::newRow("smaller_than_the_board") << QRect(40, 60, 100, 80) << false;
    }

    void placeNoScreenShowsOrTooSmallIsNotRestored()
    {
        QFETCH(QRect, stored);
        QFETCH(bool, atDefaultPlace);
        Fixture f;
        f.store(SettingKeys::WindowLeft, QString::number(stored.x()));
        f.store(SettingKeys::WindowTop, QString::number(stored.y()));
        f.store(SettingKeys::WindowWidth, QString::number(stored.width()));
        f.store(SettingKeys::WindowHeight, QString::number(stored.height()));
        QVERIFY(f.open());
        const QSize minimum = f.window->minimumSize();
        QVERIFY(f.window->width() >= minimum.width() && f.window->height() >= minimum.height());
        // The default place: 120 and 855 twips, 8 and 57 pixels at 15 twips to the pixel.
        QCOMPARE(f.window->pos() == Twips::point(120, 855), atDefaultPlace);
    }

    // A remembered place that leaves part of the window off the screen (its title bar
    // above it, its bottom below a projector's 1080 lines at 200%) brings the whole
    // window, title bar included, onto the screen, and that place is stored at exit.
    void placePartlyOffTheScreenBringsTheWholeWindowOntoIt_data()
    {
        QTest::addColumn<QRect>("stored");
        // Its top is 200 pixels above the screen.
        QTest::newRow("title_bar_above_the_screen") << QRect(100, -200, 640, 480);
        QTest::newRow("left_edge_off_the_screen") << QRect(-300, 50, 700, 480);
        QTest::newRow("bottom_below_the_screen") << QRect(40, 500, 640, 450);
        // Larger than the screen in both directions.
        QTest::newRow("larger_than_the_screen") << QRect(0, 0, 1000, 900);
    }
    void placePartlyOffTheScreenBringsTheWholeWindowOntoIt()
    {
        QFETCH(QRect, stored);
        Fixture f;
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "x"}, {"hello", "y"}}));
        f.store(SettingKeys::WindowLeft, QString::number(stored.x()));
        f.store(SettingKeys::WindowTop, QString::number(stored.y()));
        f.store(SettingKeys::WindowWidth, QString::number(stored.width()));
        f.store(SettingKeys::WindowHeight, QString::number(stored.height()));
        QVERIFY(f.open());

        const QRect screen = f.window->screen()->availableGeometry();
        // The frame allowance adds the title bar and borders, so the check covers the whole
        // window.
        const QRect frame = f.window->geometry().marginsAdded(WindowPlacement::frameAllowance());
        QVERIFY2(screen.contains(frame), qPrintable(u"%1,%2 %3x%4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QVERIFY(f.window->width() >= f.window->minimumWidth() && f.window->height() >= f.window->minimumHeight());

        const QRect placed = f.window->geometry();
        f.menu(u"ExitMenu"_s)->trigger();
        // What is stored is the corrected place, not the one read at start.
        QCOMPARE(f.stored(SettingKeys::WindowLeft), QString::number(placed.x()));
        QCOMPARE(f.stored(SettingKeys::WindowTop), QString::number(placed.y()));
        QCOMPARE(f.stored(SettingKeys::WindowHeight), QString::number(placed.height()));
    }

    // A list named relative to the folder the program was started from is stored as a
    // full path, so that the next start, from anywhere, opens it again.
    void commandLineListIsUsedAndStoredAsAnAbsolutePath()
    {
        TestFolders other;
        const QString named = other.write(u"animals.DAT"_s, listOf({{"ant", "x"}, {"bee", "y"}}));
        const QString startedFrom = QDir::currentPath();
        // Started from the list's folder, so "animals.DAT" names a file there.
        QVERIFY(QDir::setCurrent(other.programFolder()));
        Fixture f({u"animals.DAT"_s});
        const bool opened = f.open();
        // The current folder is restored before any check, since a failed QVERIFY would return and
        // leave it changed.
        QDir::setCurrent(startedFrom);
        QVERIFY(opened);
        QCOMPARE(f.state.wordList.CurrentWordList, named);
        f.menu(u"ExitMenu"_s)->trigger();
        QCOMPARE(f.stored(SettingKeys::Words), named);
    }

    // A stored list that turns out to be no list is refused with one message and left
    // as it is; the Welcome chooser then offers another.
    void storedFileThatIsNoListIsRefusedAndTheChooserOffered()
    {
        Fixture f;
        // Plain text, not a word list.
        const QByteArray text = "Dear parents,\r\nthe trip is on Friday; please bring sturdy shoes and a packed lunch.\r\n"
                                "Thank you, and see you then!\r\n";
        const QString path = f.storeList(u"letter.DAT"_s, text);
        QVERIFY(f.open());
        QCOMPARE(f.prompter.messages().size(), 1);
        // The message starts with the file's path.
        QVERIFY(f.prompter.messages().first().startsWith(path + u" is not a word list"_s));
        QCOMPARE(f.welcomeShown, 1);
        // The refused file is left byte for byte as it was.
        QCOMPARE(f.folders.read(u"letter.DAT"_s), text);
        // No temporary file is left behind.
        QVERIFY(!QFile::exists(f.folders.file(u"DB.TMP"_s)));
        QVERIFY(!f.board().isPlaying());
        QVERIFY(!f.menu(u"BeginGameMenu"_s)->isEnabled());
    }

    void selectWordListOfAPipeIsRefusedWithoutWaiting()
    {
        Fixture f;
        f.storeList(u"fruit.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        const QString pipe = f.folders.file(u"pipe.DAT"_s);
        // A FIFO with no writer: a plain read of it would wait until something writes.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(f.open());
        f.prompter.queueOpenFile(pipe);
        alarm(20); // a load that waits for a writer ends the test program
        f.menu(u"SelectDatabaseMenu"_s)->trigger();
        // Cancels the alarm once the load has returned.
        alarm(0);
        QCOMPARE(f.prompter.messages().size(), 1);
        // The pipe is refused before any read, as not a regular file.
        QVERIFY(f.prompter.messages().first().startsWith(pipe + u" is not a regular file"_s));
        // Refused, the file leaves the game the list it played.
        QCOMPARE(f.state.wordList.CurrentWordList, f.folders.file(u"fruit.DAT"_s));
        QCOMPARE(f.view().databaseLabel()->text(), f.folders.file(u"fruit.DAT"_s));
        QVERIFY(f.board().isPlaying());
        QVERIFY(f.menu(u"BeginGameMenu"_s)->isEnabled());
    }

    void keyboardOffIgnoresTypedLettersUntilSwitchedOn()
    {
        Fixture f;
        f.store(SettingKeys::Keyboard, u"False"_s);
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "x"}, {"fig", "x"}}));
        QVERIFY(f.open());
        QVERIFY(!f.menu(u"EnableKeyboardMenu"_s)->isChecked());
        // With the keyboard off, neither a letter of the word nor a miss has any effect.
        f.type('g');
        f.type('z');
        QCOMPARE(f.slots(), u"___"_s);
        QCOMPARE(f.board().MissCount, 0);
        // Clicking still guesses.
        f.click(u'I');
        QCOMPARE(f.slots(), u"_I_"_s);
        f.menu(u"EnableKeyboardMenu"_s)->trigger();
        QVERIFY(f.menu(u"EnableKeyboardMenu"_s)->isChecked());
        // A capital guesses the same as its small letter.
        f.type('G');
        QCOMPARE(f.slots(), u"_IG"_s);
        // Alt with a letter belongs to the menus.
        QTest::keyClick(f.window->windowHandle(), 'f', Qt::AltModifier);
        QCOMPARE(f.slots(), u"_IG"_s);
        f.menu(u"ExitMenu"_s)->trigger();
        // Exit stores the keyboard switched back on.
        QCOMPARE(f.stored(SettingKeys::Keyboard), u"True"_s);
    }

    void typedKeysReachTheFocusedControlToo()
    {
        Fixture f;
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "x"}, {"fig", "x"}}));
        // With nine guesses stored, one miss brings the hint button up.
        f.store(SettingKeys::Guesses, u"9"_s);
        QVERIFY(f.open());
        f.type('z'); // a miss with nine guesses left: the hint button comes up with the focus
        QTRY_VERIFY(f.view().hintButton()->isVisible());
        // The button takes the focus as it appears.
        QCOMPARE(f.window->focusWidget(), f.view().hintButton());
        // Space presses the focused button; the window's handler takes no guess from it.
        QCOMPARE(readHint([&f] { f.type(' '); }).text, u"x"_s);
        // Still one miss: the space made no guess.
        QCOMPARE(f.board().MissCount, 1);
    }

    void hintButtonShowsTheBlankedDefinition()
    {
        Fixture f;
        f.store(SettingKeys::Guesses, u"10"_s);
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "A fig is sweet; figs grow on trees."}, {"fig", "x"}}));
        QVERIFY(f.open());
        QVERIFY(f.view().hintButton()->isHidden()); // nothing shows it at start, even at 10
        // The answer to When Shown's prompt.
        f.prompter.queueInput(u"12"_s);
        f.menu(u"WhenShownMenu"_s)->trigger();
        QVERIFY(f.view().hintButton()->isVisible());
        // Set directly, so blanking is checked on a known text.
        f.board().GameDefinition = u"A fig is sweet; figs grow on trees."_s;
        // Every "fig" is blanked, even inside "figs", one underscore per letter.
        QCOMPARE(readHint(f.view()).text, u"A ___ is sweet; ___s grow on trees."_s);
        QVERIFY(f.prompter.messages().isEmpty());
        // At 10 the button stays from game to game.
        f.menu(u"BeginGameMenu"_s)->trigger();
        QVERIFY(f.view().hintButton()->isVisible());
    }

    void hintAndEndScreensStandOverTheBoardAtItsScale_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("as_designed") << false;
        QTest::newRow("full_screen") << true;
    }

    // On a projector the class reads the hint and the end screens from as far as the
    // board; at the designed size they are as they always were.
    void hintAndEndScreensStandOverTheBoardAtItsScale()
    {
        QFETCH(bool, fullScreen);
        Fixture f;
        f.store(SettingKeys::Guesses, u"10"_s);
        f.storeList(u"hello.DAT"_s, listOf({{"hello", "A greeting."}, {"hello", "A greeting."}}));
        QVERIFY(f.open());
        if (fullScreen) {
            QTest::keyClick(f.window->windowHandle(), Qt::Key_F11);
            // QTRY, since the scale grows only once the window is full screen.
            QTRY_VERIFY(f.view().scale() > 1.2);
        }
        const qreal scale = f.view().scale();
        QCOMPARE(scale > 1, fullScreen);
        // The board's rectangle in screen coordinates, to compare with the dialogs' frames.
        const QRect board(f.view().mapToGlobal(f.view().boardRect().topLeft()), f.view().boardRect().size());
        // In the middle of the board, give or take the frame that the window system puts
        // round a window at its first showing.
        const auto overTheBoard = [&](const QRect &frame) {
            const QPoint off = frame.center() - board.center();
            return qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3 && board.contains(frame);
        };
        // Design size times the scale, rounded; at 1.5, 580 by 334 becomes 870 by 501.
        const auto grown = [scale](QSize design) { return QSize(qRound(design.width() * scale), qRound(design.height() * scale)); };

        f.prompter.queueInput(u"10"_s);
        f.menu(u"WhenShownMenu"_s)->trigger();
        const SeenHint hint = readHint(f.view());
        QCOMPARE(hint.text, u"A greeting."_s);
        // The hint's text grows with the board.
        QCOMPARE(hint.points, QApplication::font().pointSizeF() * scale);
        QVERIFY2(overTheBoard(hint.frame), qPrintable(u"%1,%2 %3x%4"_s.arg(hint.frame.x()).arg(hint.frame.y())
                                                         .arg(hint.frame.width()).arg(hint.frame.height())));

        struct Seen
        {
            QSize size;
            qreal titlePoints = 0;
            qreal wordPoints = 0;
            bool overTheBoard = false;
        };
        QList<Seen> seen;
        EndScreenCloser closer(f.state.activation, f.board());
        // Records each screen's size and fonts before it is closed.
        closer.readyToClose = [&](QDialog *screen) {
            seen.append({screen->size(), control<QLabel>(screen, u"Label1"_s)->font().pointSizeF(),
                         control<QLabel>(screen, u"WordLabel"_s)->font().pointSizeF(),
                         overTheBoard(screen->frameGeometry())});
            return true;
        };
        // "helo" wins "hello": the l fills both slots.
        for (char key : QByteArray("helo"))
            f.type(key);
        QTRY_VERIFY(f.board().isPlaying());
        // Ten letters, none of them in "hello": a loss.
        for (char key : QByteArray("abcdfgijkm"))
            f.type(key);
        QCOMPARE(closer.seen.size(), 2);
        QCOMPARE(closer.seen.at(0).form, u"Congrats"_s);
        // The win screen's design size in pixels.
        QCOMPARE(seen.at(0).size, grown(QSize(580, 334)));
        QCOMPARE(seen.at(0).titlePoints, 18 * scale);
        QCOMPARE(seen.at(0).wordPoints, 15.75 * scale);
        QVERIFY(seen.at(0).overTheBoard);
        QCOMPARE(closer.seen.at(1).form, u"Sorry"_s);
        // 8130 by 4485 twips is 542 by 299 pixels before scaling.
        QCOMPARE(seen.at(1).size, grown(Twips::size(8130, 4485)));
        QCOMPARE(seen.at(1).titlePoints, 20.25 * scale);
        QCOMPARE(seen.at(1).wordPoints, 15.75 * scale);
        QVERIFY(seen.at(1).overTheBoard);
    }

    void exitStoresTheSettingsAndEndsOnce()
    {
        Fixture f;
        const QString path = f.storeList(u"fig.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        f.state.log.LogEnabled = true;
        QVERIFY(f.open());
        // Switches hints off; they are on by default.
        f.menu(u"HintsEnabledMenu"_s)->trigger();
        f.prompter.queueInput(u"4"_s);
        // The answer to When Shown's prompt, stored as Guesses at exit.
        f.menu(u"WhenShownMenu"_s)->trigger();
        // Switches the keyboard off from its default on.
        f.menu(u"EnableKeyboardMenu"_s)->trigger();
        f.menu(u"ExitMenu"_s)->trigger();
        QCOMPARE(f.programEnded, 1);
        QCOMPARE(f.stored(SettingKeys::Words), path);
        QCOMPARE(f.stored(SettingKeys::ShowHints), u"False"_s);
        QCOMPARE(f.stored(SettingKeys::Guesses), u"4"_s);
        QCOMPARE(f.stored(SettingKeys::Keyboard), u"False"_s);
        // The word list file is closed by the time exit returns.
        QVERIFY(!f.state.wordList.WordListFile.isOpen());
        f.window->close();
        // A close after exit does not end the program a second time.
        QCOMPARE(f.programEnded, 1);
        QVERIFY(f.log().endsWith(u"Hangman ExitMenu.Click\r\n"_s));
        // The close after exit adds no Unload entry to the log.
        QVERIFY(!f.log().contains(u"Hangman Form.Unload"_s));
    }

    void closingTheWindowStoresTheSettingsAndEnds()
    {
        Fixture f;
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        f.state.log.LogEnabled = true;
        QVERIFY(f.open());
        // Stored after open, so closing writes the window's own value over it.
        f.store(SettingKeys::Guesses, u"7"_s);
        f.window->close();
        QCOMPARE(f.programEnded, 1);
        // The window's own value, 1, replaces the 7 stored after open.
        QCOMPARE(f.stored(SettingKeys::Guesses), u"1"_s);
        QVERIFY(f.log().endsWith(u"Hangman Form.Unload\r\n"_s));
    }

    void creatingANewListStartsNoGameOnActivation()
    {
        Fixture f;
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        // Set before open, so the first activation finds a new list being made.
        f.state.CreatingNewList = true;
        QVERIFY(f.open());
        QVERIFY(!f.board().isPlaying());
        // No game was started, so every tile stays disabled.
        QVERIFY(f.tilesDisabled());
    }

    void listToolsClearTheBoardAndAreRequested()
    {
        Fixture f;
        f.storeList(u"fig.DAT"_s, listOf({{"fig", "x"}, {"date", "y"}}));
        f.state.log.LogEnabled = true;
        QVERIFY(f.open());
        // Unconnected, the items do nothing.
        f.menu(u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(f.board().isPlaying());
        int edits = 0;
        int transfers = 0;
        connect(f.window.get(), &MainWindow::editWordListRequested, this, [&] { ++edits; });
        connect(f.window.get(), &MainWindow::transferWordsRequested, this, [&] { ++transfers; });
        // Connected, Edit Word List is requested once and ends the game.
        f.menu(u"EditDatabaseMenu"_s)->trigger();
        QCOMPARE(edits, 1);
        QVERIFY(!f.board().isPlaying());
        f.menu(u"TransferToDatabaseMenu"_s)->trigger();
        QCOMPARE(transfers, 1);
        // Each tool item is logged, followed by InitializeVariables.
        QVERIFY(f.log().contains(u"Hangman EditDatabaseMenu.click\r\nHANGMAN1 InitializeVariables\r\n"_s));
        QVERIFY(f.log().contains(u"Hangman TransferToDatabaseMenu.Click\r\nHANGMAN1 InitializeVariables\r\n"_s));
    }

    void winScreenAnimationRestsAfterItsLastFrame()
    {
        Fixture f;
        f.storeList(u"ox.DAT"_s, listOf({{"ox", "x"}, {"ox", "x"}}));
        QVERIFY(f.open());
        CongratsDialog *congrats = f.window->endScreens().winScreen();
        QVERIFY(congrats); // loaded, hidden, at the first activation
        QVERIFY(congrats->isHidden());
        // QTRY: the animation timer stops while the screen is hidden.
        QTRY_VERIFY(!congrats->timer().isActive());
        EndScreenCloser closer(f.state.activation, f.board());
        // The screen is closed only once the smile has reached frame 8.
        closer.readyToClose = [&](QDialog *) { return congrats->smileFrame() == 8; };
        f.type('o');
        f.type('x');
        QCOMPARE(closer.seen.size(), 1);
        QTRY_VERIFY(f.board().isPlaying());
        QVERIFY(!congrats->timer().isActive());
        // After its last frame the animation rests with the two buffers at frames 6 and 7.
        QCOMPARE(congrats->buffer(0)->frame(), std::optional<int>(6));
        QCOMPARE(congrats->buffer(1)->frame(), std::optional<int>(7));
    }
};

// Expands to main(), which runs TestMainWindow's test slots, each data function before its test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
