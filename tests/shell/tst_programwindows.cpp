/*
 * Drives the whole program through its real windows by building ProgramWindows over a
 * ProgramFixture's state. Each test starts the program, waits for the first game, then triggers
 * menu actions. Where those actions open modal windows, ModalWindowDriver callbacks act inside
 * them. Afterwards the tests check the board, the stored settings, the log file and which window
 * is active. The fixture's prompter takes queued answers, inputs and file names for the program's
 * questions. Its folders hold the list files the tests write. A driver must exist before the
 * action that opens its window, and done() shows that its callback ran.
 */
#include "editor/databaseeditor.h"
#include "game/boardview.h"
#include "game/gameboard.h"
#include "game/lettertile.h"
#include "game/wordpanel.h"
#include "game/wordslot.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"
#include "transfer/createnewlist.h"
#include "transfer/customwordlisteditor.h"
#include "support/controls.h"
#include "support/modalwindow.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "wordlists/fieldreader.h"
#include "wordlists/wordlistmodel.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListView>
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
        // Ten milliseconds per tick keeps the title page short; the log test below still sees its
        // three Timer1 ticks before the main form loads.
        startup.titlePage().timer().setInterval(10);
        startup.start();
        // mainWindow() is null until the main window exists; firstActivate() turning false means
        // its first activation has finished, so the first game has been set up.
        QTRY_VERIFY(startup.mainWindow() && !startup.mainWindow()->firstActivate());
    }

    // Waits, as a user would before the next click, until window is the program's active
    // window and has done what becoming active does.
    [[nodiscard]] static bool isActiveAtLast(const ActivationTracker &activation, const QWidget *window)
    {
        // qWaitFor gives up after its default five seconds and returns false, so every caller must
        // check the result.
        return QTest::qWaitFor([&] { return activation.activeWindow() == window && !activation.isActivating(window); });
    }

private Q_SLOTS:
    void firstRunOnAnEmptyStoreGoesThroughTheWelcomeChooserToTheSampleList()
    {
        Fixture f;
        // Turns the log file on, so the log can be read back at the end of the test.
        f.store(SettingKeys::LogOn, QStringLiteral("True"));
        // No word list is stored, so the welcome chooser opens; WORDS.DAT in the fixture's folders
        // is the list it should propose.
        const QString sample = f.folders.write(QStringLiteral("WORDS.DAT"), ofWords({"ant", "bee", "cat"}));
        ProgramWindows startup(f.state);
        bool sampleProposed = false;
        // The callback notes whether the sample option is preselected before it presses Command1,
        // so both the proposal and the choice are tested.
        ModalWindowDriver chooser(f.state.activation, u"Welcome"_s, [&](QWidget &welcome) {
            sampleProposed = control<QRadioButton>(&welcome, u"Option1"_s)->isChecked();
            QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        });
        startAndWaitForGame(startup);
        QVERIFY(chooser.done());
        QVERIFY(sampleProposed);

        MainWindow &main = *startup.mainWindow();
        QTRY_VERIFY(!main.board().GameWord.isEmpty());
        // The chosen sample is now the game's current list.
        QCOMPARE(f.state.wordList.CurrentWordList, sample);
        QVERIFY(QStringList({u"ant"_qs, u"bee"_qs, u"cat"_qs}).contains(main.board().GameWord));
        QVERIFY(control<QAction>(&main, u"BeginGameMenu"_s)->isEnabled());
        QVERIFY(startup.titlePage().isHidden());
        // An empty call list means no question or message was shown anywhere on this path.
        QVERIFY(f.prompter.calls().isEmpty());

        // Log lines end in CRLF, so splitting on the newline leaves a carriage return at the end
        // of each entry.
        const QList<QByteArray> log = f.folders.read(QStringLiteral("LogFile.Txt")).split('\n');
        // The title page activates, its timer ticks three times, and only then does the main form
        // load.
        QCOMPARE(log.mid(0, 5), (QList<QByteArray>{"HMTitlePage FormActivate\r", "HMTitlePage Timer1\r",
                                                   "HMTitlePage Timer1\r", "HMTitlePage Timer1\r",
                                                   "Hangman Form.Load\r"}));
        QVERIFY(log.contains("Welcome Command1.Click\r"));
        // The chooser's click comes before the game word is set up, so the first word is drawn
        // from the chosen list.
        QVERIFY(log.indexOf("Welcome Command1.Click\r") < log.indexOf("Hangman SetUpGameWord\r"));
    }

    void closingTheChooserLeavesTheGameWithoutAList()
    {
        Fixture f;
        ProgramWindows startup(f.state);
        // The chooser is closed by its close box instead of a button, so no list is chosen.
        ModalWindowDriver chooser(f.state.activation, u"Welcome"_s, [](QWidget &welcome) { welcome.close(); });
        startAndWaitForGame(startup);
        QVERIFY(chooser.done());

        MainWindow &main = *startup.mainWindow();
        QCOMPARE(f.state.wordList.CurrentWordList, QString());
        // With no list, Begin Game stays disabled and the board has no word.
        QVERIFY(!control<QAction>(&main, u"BeginGameMenu"_s)->isEnabled());
        QCOMPARE(main.board().GameWord, QString());
    }

    void aStoredListIsPlayedStraightAwayAndSettingsSurviveTheRun()
    {
        Fixture f;
        const QString list = f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi", "pear"}));
        // Settings are stored as strings: a path, "True"/"False" flags and a number.
        f.store(SettingKeys::Words, list);
        f.store(SettingKeys::ShowHints, QStringLiteral("False"));
        f.store(SettingKeys::Guesses, QStringLiteral("4"));
        f.store(SettingKeys::Keyboard, QStringLiteral("False"));
        ProgramWindows startup(f.state);
        startAndWaitForGame(startup);

        MainWindow &main = *startup.mainWindow();
        // A stored list means the welcome chooser is never created.
        QVERIFY(!startup.welcome());
        QTRY_VERIFY(!main.board().GameWord.isEmpty());
        QVERIFY(!control<QAction>(&main, u"HintsEnabledMenu"_s)->isChecked());
        QVERIFY(!control<QAction>(&main, u"EnableKeyboardMenu"_s)->isChecked());
        // The stored Guesses value of 4 becomes the board's hint threshold.
        QCOMPARE(main.board().HintThreshold, qint16(4));

        // Changed during the run, stored at exit.
        control<QAction>(&main, u"EnableKeyboardMenu"_s)->trigger();
        // WhenShownMenu asks for a number through the prompter; the queued "7" becomes the new
        // Guesses value.
        f.prompter.queueInput(QStringLiteral("7"));
        control<QAction>(&main, u"WhenShownMenu"_s)->trigger();
        // The spy must be set up before Exit, or the signal would be missed.
        QSignalSpy ended(&startup, &ProgramWindows::programEnded);
        control<QAction>(&main, u"ExitMenu"_s)->trigger();
        // Exit ends the program exactly once, and the settings are written by then.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(f.stored(SettingKeys::Words), list);
        QCOMPARE(f.stored(SettingKeys::ShowHints), QStringLiteral("False"));
        QCOMPARE(f.stored(SettingKeys::Guesses), QStringLiteral("7"));
        QCOMPARE(f.stored(SettingKeys::Keyboard), QStringLiteral("True"));
    }

    void aListOnTheCommandLineTakesThePlaceOfTheStoredOne()
    {
        // A separate TestFolders puts the named list outside the fixture's folders, so it cannot
        // be confused with the stored one.
        TestFolders other;
        const QString named = other.write(QStringLiteral("my words.DAT"), ofWords({"owl", "yak"}));
        // The whole command line, joined with spaces, names the list.
        Fixture f(QString(named).replace(u' ', u"  "_qs).split(u"  "_qs) << QString());
        // The stored fruit list must lose to the command line.
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi"})));
        ProgramWindows startup(f.state);
        startAndWaitForGame(startup);

        QCOMPARE(f.state.wordList.CurrentWordList, named);
        QTRY_VERIFY(QStringList({u"owl"_qs, u"yak"_qs}).contains(startup.mainWindow()->board().GameWord));
        startup.mainWindow()->close();
        // Closing the main window stores the command-line list as the new Words setting.
        QCOMPARE(f.stored(SettingKeys::Words), named);
    }

    void editWordListShowsTheEditorModallyAndANewGameFollows()
    {
        Fixture f;
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi", "pear"})));
        f.store(SettingKeys::LogOn, QStringLiteral("True"));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        // The editor is opened only once a game is in play, so the test covers replacing a running
        // game.
        QTRY_VERIFY(main.board().isPlaying());

        bool wasModal = false;
        // The callback checks that the editor opened modally with all three words, deletes the
        // selected word and confirms with OK, which saves the list.
        ModalWindowDriver editor(f.state.activation, u"DatabaseEditor"_s, [&](QWidget &window) {
            wasModal = window.isModal();
            QCOMPARE(control<QListView>(&window, u"WordListView"_s)->model()->rowCount(), 3);
            QTest::mouseClick(control<QPushButton>(&window, u"DeleteButton"_s), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(&window, u"OKCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(editor.done());
        QVERIFY(wasModal);
        // After OK the editor still exists but is hidden; compare the close-box case below, where
        // editor() becomes null.
        QVERIFY(windows.editor()->isHidden());
        // Saved without the first word, reloaded, and a new game started on it.
        QCOMPARE(f.state.wordList.WordCount, qint16(2));
        QTRY_VERIFY(main.board().isPlaying());
        QVERIFY(QStringList({u"kiwi"_s, u"pear"_s}).contains(main.board().GameWord));
        // The menu click must be logged directly before the variables are reinitialised for the
        // new game.
        QVERIFY(f.log().contains("Hangman EditDatabaseMenu.click\r\nHANGMAN1 InitializeVariables\r\n"));
    }

    // The language a teacher sets in the editor is kept in the list's file: the next game's
    // board follows it, and the editor shows it when it comes back.
    void theLanguageSetInTheEditorIsKeptAndTheBoardFollowsIt()
    {
        Fixture f;
        const QString path = f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi", "pear"}));
        f.store(SettingKeys::Words, path);
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        QTRY_VERIFY(main.board().isPlaying());

        ModalWindowDriver editor(f.state.activation, u"DatabaseEditor"_s, [&](QWidget &window) {
            auto *language = control<QComboBox>(&window, u"LanguageBox"_s);
            language->setFocus();
            // Home selects the first entry, then one Down per index step reaches "pl"; e.g. if
            // "pl" were at index 5, five Down presses. If the code is absent, findData returns -1,
            // the loop never runs and the comparison below fails.
            QTest::keyClick(language, Qt::Key_Home);
            for (int i = language->findData(u"pl"_s); i > 0; --i)
                QTest::keyClick(language, Qt::Key_Down);
            QCOMPARE(language->currentText(), u"polski"_s);
            QTest::mouseClick(control<QPushButton>(&window, u"OKCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(editor.done());
        // The file is read back directly, so the check covers what was saved and not just the
        // editor's state.
        const WordListFormat::Contents saved = WordListFormat::read(path);
        QCOMPARE(saved.language, u"pl"_s);
        // Changing the language kept all three words.
        QCOMPARE(saved.pairs.size(), 3);

        // The board of the new game: every Polish letter, in the Polish order, with Q V X.
        QTRY_VERIFY(main.board().isPlaying());
        // The whole alphabet forms a single tile group.
        QCOMPARE(main.board().tileSet().groups().size(), 1);
        QCOMPARE(main.board().tileSet().groups().at(0).symbols,
                 u"A\u0104BC\u0106DE\u0118FGHIJKL\u0141MN\u0143O\u00d3PQRS\u015aTUVWXYZ\u0179\u017b"_s);

        QString shown;
        ModalWindowDriver again(f.state.activation, u"DatabaseEditor"_s, [&](QWidget &window) {
            // The combo box's data holds the language code, which is compared instead of its
            // display text.
            shown = control<QComboBox>(&window, u"LanguageBox"_s)->currentData().toString();
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(again.done());
        QCOMPARE(shown, u"pl"_s);
    }

    void anEditorClosedByItsCloseBoxComesBackWithTheCurrentList()
    {
        Fixture f;
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi"})));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        // Closing by the close box, with neither OK nor Cancel.
        ModalWindowDriver first(f.state.activation, u"DatabaseEditor"_s, [](QWidget &window) { window.close(); });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(first.done());
        // A close-box close destroys the editor, so the next Edit must build a new one loaded from
        // the current list.
        QTRY_VERIFY(!windows.editor());

        int rows = -1;
        ModalWindowDriver second(f.state.activation, u"DatabaseEditor"_s, [&](QWidget &window) {
            rows = control<QListView>(&window, u"WordListView"_s)->model()->rowCount();
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(second.done());
        // The rebuilt editor shows both words of the current list.
        QCOMPARE(rows, 2);
    }

    void theEditorsHiddenItemOpensTheArithmeticGenerator()
    {
        Fixture f;
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi"})));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        bool generatorModal = false;
        // The generator opens from inside the editor's callback, so its driver must exist before
        // the editor is opened.
        ModalWindowDriver generator(f.state.activation, u"EditMathForm"_s,
                                    [&](QWidget &window) { generatorModal = window.isModal(); });
        ModalWindowDriver editor(f.state.activation, u"DatabaseEditor"_s, [&](QWidget &window) {
            // The action is triggered directly, not through the menu bar.
            control<QAction>(&window, u"AddMathMenu"_s)->trigger();
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(windows.mainWindow(), u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(editor.done());
        // Both nested windows ran their callbacks, and the generator was modal.
        QVERIFY(generator.done());
        QVERIFY(generatorModal);
    }

    // A transfer whose new list became the game's list: Transfer Words then offers that
    // list as the source, never as both source and destination, and Cancel hands the
    // game back with it.
    void transferWordsAfterATransferMadeTheGamesListOffersItAsTheSource()
    {
        Fixture f;
        f.storeList(QStringLiteral("GAME.DAT"), ofWords({"ant", "bee", "cat"}));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        // The path for the new list, which the queued open-file answer below hands to the program.
        const QString made = f.folders.file(u"WEEK.DAT"_s);
        control<QAction>(&main, u"CreateNewMenu"_s)->trigger();
        // Each click waits until the target window is active and has finished activating, as a
        // user would.
        QVERIFY(isActiveAtLast(f.state.activation, windows.createNewList()));
        control<QRadioButton>(windows.createNewList(), u"CreateOption1"_s)->click();
        f.prompter.queueOpenFile(made);
        QTest::mouseClick(control<QPushButton>(windows.createNewList(), u"OKCommand"_s), Qt::LeftButton);
        QVERIFY(windows.transferWindow());
        QVERIFY(isActiveAtLast(f.state.activation, windows.transferWindow()));
        auto *source = control<QListView>(windows.transferWindow(), u"DatabaseListBox"_s);
        QCOMPARE(source->model()->rowCount(), 3);
        // A click on the first row and a Shift-click on the third select all three words.
        QTest::mouseClick(source->viewport(), Qt::LeftButton, {}, source->visualRect(source->model()->index(0, 0)).center());
        QTest::mouseClick(source->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          source->visualRect(source->model()->index(2, 0)).center());
        // Add copies the selection to the new list; OK saves it and makes it the game's list.
        QTest::mouseClick(control<QPushButton>(windows.transferWindow(), u"AddButton"_s), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(windows.transferWindow(), u"OKCommand"_s), Qt::LeftButton);
        QVERIFY(isActiveAtLast(f.state.activation, &main));
        QVERIFY(main.board().isPlaying());
        QCOMPARE(f.state.wordList.CurrentWordList, made);
        // The new list holds all three transferred words.
        QCOMPARE(f.state.wordList.WordCount, 3);

        QString sourceName;
        QString destinationName;
        int sourceWords = -1;
        // The callback reads the labels' tooltips, which hold the full paths of the source and
        // destination.
        ModalWindowDriver transfer(f.state.activation, u"CustomWordListEditor"_s, [&](QWidget &window) {
            sourceName = control<QLabel>(&window, u"SourceName"_s)->toolTip();
            destinationName = control<QLabel>(&window, u"DestinationName"_s)->toolTip();
            sourceWords = control<QListView>(&window, u"DatabaseListBox"_s)->model()->rowCount();
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"TransferToDatabaseMenu"_s)->trigger();
        QVERIFY(transfer.done());
        QCOMPARE(sourceName, made);
        // An empty destination shows the game's list was not offered as both source and
        // destination.
        QCOMPARE(destinationName, QString());
        QCOMPARE(sourceWords, 3);

        QVERIFY(isActiveAtLast(f.state.activation, &main));
        QVERIFY(main.board().isPlaying());
        QCOMPARE(f.state.wordList.CurrentWordList, made);
        // The main view's label shows the new list's path after the cancelled transfer.
        QCOMPARE(main.view()->databaseLabel()->text(), made);
        QVERIFY(control<QAction>(&main, u"BeginGameMenu"_s)->isEnabled());
        QVERIFY(!main.board().hintButtonVisible());
    }

    // Transfer Words opened in the middle of a game and cancelled changed nothing: the game
    // goes on as it was, its guesses and its gallows with it.
    void transferWindowCancelledLetsTheGameGoOn()
    {
        Fixture f;
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("fruit.DAT"), ofWords({"fig", "kiwi", "pear"})));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        GameBoard &board = main.board();
        QTRY_VERIFY(board.isPlaying());
        const QString word = board.GameWord;
        // A miss, and a letter found.
        const int miss = board.tileSet().tileForKey(u'Z');
        const int found = board.tileSet().tileForKey(word.at(0));
        board.guessTile(miss);
        board.guessTile(found);
        QCOMPARE(board.MissCount, 1);

        ModalWindowDriver transfer(f.state.activation, u"CustomWordListEditor"_s, [](QWidget &window) {
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"TransferToDatabaseMenu"_s)->trigger();
        QVERIFY(transfer.done());
        QVERIFY(isActiveAtLast(f.state.activation, &main));

        QVERIFY(board.isPlaying());
        QCOMPARE(board.GameWord, word);
        QCOMPARE(board.MissCount, 1);
        // One miss shows the first part of the gallows.
        QVERIFY(board.partVisible(GameBoard::PlatformBottom));
        QVERIFY(!board.tileEnabled(miss));
        QCOMPARE(board.tileState(found), GameRules::TileState::Right);
        QVERIFY(main.view()->slot(0)->isVisible());
        // The first slot shows the found letter in upper case.
        QCOMPARE(main.view()->slot(0)->text(), word.left(1).toUpper());
        // The guessed tile is disabled in the view too.
        QVERIFY(main.view()->tile(found)->isEnabled() == false);
        // The game is played on to its end.
        const int next = board.tileSet().tileForKey(word.at(1));
        board.guessTile(next);
        QCOMPARE(board.tileState(next), GameRules::TileState::Right);
    }

    // The editor's visible Add Math Functions makes a list of sums, and the game plays it
    // with digit tiles: the answer hidden, guessed by click, by the keyboard's digits and
    // by the number pad, and won.
    void aGeneratedArithmeticListIsWonByGuessingItsDigits()
    {
        Fixture f;
        // The two words here are deleted in the editor below; only the generated sums remain.
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("SUMS.DAT"), ofWords({"fig", "kiwi"})));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        QTRY_VERIFY(main.board().isPlaying());
        // A letter list shows 26 tiles before the sums replace it.
        QCOMPARE(main.view()->tileCount(), 26);
        main.board().setRandomSeed(2); // the sum picked: 23, whose digits differ

        ModalWindowDriver generator(f.state.activation, u"EditMathForm"_s, [](QWidget &window) {
            // Additions of 10 to 12: answers of two digits, from 20 to 24.
            for (const QString &name : {u"SubCheck"_s, u"MultCheck"_s, u"DivCheck"_s})
                control<QCheckBox>(&window, name)->setChecked(false);
            control<QCheckBox>(&window, u"AddCheck"_s)->setChecked(true);
            control<QLineEdit>(&window, u"FromText"_s)->setText(u"10"_s);
            control<QLineEdit>(&window, u"ToText"_s)->setText(u"12"_s);
            QTest::mouseClick(control<QRadioButton>(&window, u"AllOption"_s), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(&window, u"Command1"_s), Qt::LeftButton);
        });
        ModalWindowDriver editor(f.state.activation, u"DatabaseEditor"_s, [](QWidget &window) {
            // The words go; the menu bar offers the generator, as a user finds it.
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(control<QPushButton>(&window, u"DeleteButton"_s), Qt::LeftButton);
            auto *bar = window.findChild<QMenuBar *>();
            QAction *addMath = control<QAction>(&window, u"AddMathMenu"_s);
            QVERIFY(addMath->isVisible() && addMath->isEnabled());
            // A non-empty rectangle proves the item is really shown on the bar; clicking its
            // centre opens the generator as a user would.
            const QRect item = bar->actionGeometry(addMath);
            QVERIFY(!item.isEmpty());
            QTest::mouseClick(bar, Qt::LeftButton, {}, item.center());
            // Both operands run from 10 to 12, so 3 × 3 = 9 sums with answers 20 to 24; 23 can
            // come from 11 + 12 or 12 + 11.
            QCOMPARE(control<QListView>(&window, u"WordListView"_s)->model()->rowCount(), 9);
            QTest::mouseClick(control<QPushButton>(&window, u"OKCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(editor.done());
        QVERIFY(generator.done());
        // All nine sums were saved and reloaded as the current list.
        QCOMPARE(f.state.wordList.WordCount, qint16(9));

        // A new game on the sums: ten digit tiles and nothing else, the answer hidden.
        QTRY_VERIFY(main.board().isPlaying());
        BoardView &view = *main.view();
        QCOMPARE(view.tileCount(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(view.tile(i)->text(), QString::number(i));
        const QString answer = main.board().GameWord;
        QCOMPARE(answer, u"23"_s);
        QVERIFY(QStringList({u"11 + 12"_s, u"12 + 11"_s}).contains(main.board().GameDefinition));
        // One underscore per hidden digit, separated by spaces.
        QCOMPARE(view.wordPanel()->spokenWord(), u"_ _"_s);

        QString seenWord;
        int missesAtTheEnd = -1;
        // The win screen's callback records the word it shows and the miss count at that moment,
        // before OK closes it.
        ModalWindowDriver congrats(f.state.activation, u"Congrats"_s, [&](QWidget &screen) {
            seenWord = control<QLabel>(&screen, u"WordLabel"_s)->text();
            missesAtTheEnd = main.board().MissCount;
            QTest::mouseClick(control<QPushButton>(&screen, u"OKButton"_s), Qt::LeftButton);
        });
        // A miss by click, then the tens digit on the keyboard's top row and the units on
        // the number pad.
        QTest::mouseClick(view.tileOf(u'9'), Qt::LeftButton);
        QCOMPARE(main.board().MissCount, 1);
        QCOMPARE(view.tileOf(u'9')->state(), GameRules::TileState::Wrong);
        // Key events go to the main window's QWindow, where the game reads the keyboard.
        QTest::keyClick(main.windowHandle(), Qt::Key_2);
        QCOMPARE(view.tileOf(u'2')->state(), GameRules::TileState::Right);
        QCOMPARE(view.wordPanel()->spokenWord(), u"2 _"_s);
        // Qt's digit keys are consecutive, so Key_0 plus the units digit gives its key: for 23,
        // Key_3, with the keypad modifier of the number pad.
        QTest::keyClick(main.windowHandle(), Qt::Key(Qt::Key_0 + answer.at(1).digitValue()), Qt::KeypadModifier);
        // Guessing the last digit wins the game and brings up the win screen.
        QTRY_VERIFY(congrats.done());
        QCOMPARE(seenWord, answer);
        QCOMPARE(missesAtTheEnd, 1);
        // The next game is on the same list, with the same tiles.
        QTRY_VERIFY(main.board().isPlaying());
        // The next game is played with the same ten digit tiles.
        QCOMPARE(view.tileCount(), 10);
    }

    void aToolLeftWithoutWordsOffersTheChooserModeless()
    {
        Fixture f;
        // A list of a single word, so one delete empties it.
        f.store(SettingKeys::Words, f.folders.write(QStringLiteral("ox.DAT"), ofWords({"ox"})));
        ProgramWindows windows(f.state);
        startAndWaitForGame(windows);
        MainWindow &main = *windows.mainWindow();
        ModalWindowDriver editor(f.state.activation, u"DatabaseEditor"_s, [](QWidget &window) {
            QTest::mouseClick(control<QPushButton>(&window, u"DeleteButton"_s), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(&window, u"OKCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(editor.done());
        // A list without words is not saved: the file keeps its word, so the game has one
        // and no chooser comes. The deletion is still unsaved work.
        QVERIFY(!windows.welcome() || windows.welcome()->isHidden());
        QVERIFY(f.state.UnsavedChanges);

        // The list's file is gone: leaving without saving reloads an empty game.
        QFile::remove(f.state.wordList.CurrentWordList);
        // Cancel with unsaved work asks one question, and the queued Yes lets the editor be left
        // without saving.
        f.prompter.queueAnswer(Prompter::Yes);
        ModalWindowDriver again(f.state.activation, u"DatabaseEditor"_s, [](QWidget &window) {
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(&main, u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(again.done());
        QCOMPARE(f.prompter.questions().size(), 1);
        // The reload from the missing file leaves the game with no words.
        QCOMPARE(f.state.wordList.WordCount, qint16(0));
        QVERIFY(windows.welcome());
        QTRY_VERIFY(windows.welcome()->isVisible());
        // This time the chooser opens modeless, so no driver handles it and the test closes it
        // itself.
        QVERIFY(!windows.welcome()->isModal());
        windows.welcome()->close();
    }
};

QTEST_MAIN(TestProgramWindows)
#include "tst_programwindows.moc"
