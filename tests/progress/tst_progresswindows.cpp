/*
 * Drives the main window through Qt Test to check the progress features: the who-is-playing
 * prompt, the Players dialog, the games stored for each player, and the report window. init gives
 * each test a fresh XDG_DATA_HOME, so ProgressStore::defaultPath() starts with nothing in it. A
 * Fixture builds the window, counts games through GameBoard::gameStarted and plays by clicking
 * letter tiles. Modal dialogs hold up the call that opened them, so ModalAnswers and whenShown
 * answer them from timers that keep firing meanwhile. Tests that seed players do it with a
 * ProgressStore in an inner scope, so that store is destroyed before the window opens the same
 * file.
 */
#include "progress/playersession.h"
#include "progress/progressmenu.h"
#include "progress/progressreportwindow.h"
#include "progress/progressstore.h"

#include "game/boardview.h"
#include "game/gameboard.h"
#include "game/lettertile.h"
#include "shell/mainwindow.h"
#include "support/controls.h"
#include "support/programfixture.h"
#include "support/testlists.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Answers the modal windows of a game as a child would: an end screen with OK, "Who is
// playing?" by choosing a name with the keyboard.
class ModalAnswers : public QObject
{
public:
    ModalAnswers()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswers::poll);
        // The 5 ms poll runs for the fixture's whole life, so every modal dialog shown during a
        // test is answered, not just the first.
        m_poll.start(5);
    }

    // The names to choose, in order, when "Who is playing?" is asked; empty: Cancel.
    QStringList whoIsPlaying;
    // asked counts each showing of WhoIsPlaying; namesOffered is cleared and refilled on each
    // showing, so it holds the list from the latest one.
    int asked = 0;
    QStringList namesOffered;

private:
    void poll()
    {
        // Only the topmost modal widget is looked at, and only once it is a visible QDialog;
        // anything else waits for the next tick.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog->objectName() == u"WhoIsPlaying"_s) {
            ++asked;
            auto *names = control<QListWidget>(dialog, u"Names"_s);
            namesOffered.clear();
            for (int row = 0; row < names->count(); ++row)
                namesOffered.append(names->item(row)->text());
            // Each queued name is taken once, so if WhoIsPlaying is asked again after the queue is
            // used up, the answer is Cancel.
            if (whoIsPlaying.isEmpty()) {
                dialog->reject();
                return;
            }
            const QString name = whoIsPlaying.takeFirst();
            // Keyboard only: Home, then Down until the text matches or the last row is reached.
            // With Ana and Бен listed and Бен wanted, that is one Down and then Return. If the
            // name is absent, Return chooses the last row.
            QTest::keyClick(names, Qt::Key_Home);
            while (names->currentItem() && names->currentItem()->text() != name && names->currentRow() < names->count() - 1)
                QTest::keyClick(names, Qt::Key_Down);
            QTest::keyClick(names, Qt::Key_Return);
            return;
        }
        // Any other dialog with an OKButton, such as the end screen, is clicked through. A dialog
        // without one is left open and checked again on the next tick.
        if (auto *ok = dialog->findChild<QPushButton *>(u"OKButton"_s))
            QTest::mouseClick(ok, Qt::LeftButton);
    }

    QTimer m_poll;
};

// Runs act on the modal window named name once it is shown, as a user would.
void whenShown(QObject *context, const QString &name, std::function<void(QDialog *)> act)
{
    // The timer is parented to context, so it goes away with context if the dialog never appears.
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, name, act = std::move(act)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->objectName() != name)
            return;
        // Stopping before act runs means act is called at most once, even if act starts an event
        // loop of its own.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start(5);
}

// Thirty distinct five-letter words, more than the eleven games the first test plays.
QByteArray thirtyWords()
{
    return TestLists::ofWords({"APPLE", "BREAD", "CHAIR", "DANCE", "EAGLE", "FLAME", "GRAPE", "HOUSE", "IGLOO", "JUICE",
                               "KNIFE", "LEMON", "MOUSE", "NURSE", "OCEAN", "PIANO", "QUEEN", "RIVER", "SNAKE", "TIGER",
                               "UNCLE", "VOICE", "WHALE", "YACHT", "ZEBRA", "ROBOT", "CLOUD", "PLANT", "TRAIN", "SHEEP"});
}

} // namespace

class tst_ProgressWindows : public QObject
{
    Q_OBJECT

    struct Fixture : ProgramFixture
    {
        std::unique_ptr<MainWindow> window;
        ModalAnswers answers;
        // Appended from gameStarted, so its size is the number of games begun; win, lose and
        // waitForNextGame compare against it.
        QStringList words; // every word set up on the board, in order

        [[nodiscard]] bool open()
        {
            // A short board timer and a fixed random seed keep games quick and the order of words
            // the same on every run.
            window = std::make_unique<MainWindow>(state);
            window->board().setTimerInterval(20);
            window->board().setRandomSeed(1);
            // Connected before show, so the first game's word is captured too. The window is the
            // context, so the lambda is disconnected when the window goes.
            QObject::connect(&window->board(), &GameBoard::gameStarted, window.get(),
                             [this] { words.append(window->board().GameWord); });
            window->show();
            // Any WhoIsPlaying prompt shown at start-up is answered by answers while this wait
            // runs, which is why asked is already 1 once open returns.
            return QTest::qWaitFor([this] { return !window->firstActivate(); }, 5000);
        }
        GameBoard &board() const { return window->board(); }
        void click(QChar symbol) const { QTest::mouseClick(window->view()->tileOf(symbol), Qt::LeftButton); }
        [[nodiscard]] bool waitForNextGame(qsizetype gamesBefore)
        {
            // Both conditions are needed: a new gameStarted and a board that is playing again
            // after the end screen was answered.
            return QTest::qWaitFor([&] { return words.size() > gamesBefore && board().isPlaying(); }, 5000);
        }
        // Guesses every letter of the word; the next game is then on the board.
        [[nodiscard]] bool win()
        {
            const qsizetype before = words.size();
            QString letters;
            // Each letter is clicked once, in order of first appearance: APPLE gives A, P, L, E,
            // four clicks.
            for (QChar c : board().GameWord)
                if (!letters.contains(c))
                    letters += c;
            for (QChar c : letters)
                click(c);
            return waitForNextGame(before);
        }
        // Guesses ten letters the word lacks.
        [[nodiscard]] bool lose()
        {
            const qsizetype before = words.size();
            int wrong = 0;
            // Walks A to Z, clicking only letters the word lacks, until PartCount wrong guesses.
            // For APPLE with ten parts the clicks are B, C, D, F, G, H, I, J, K, M.
            for (char c = 'A'; c <= 'Z' && wrong < GameBoard::PartCount; ++c) {
                if (!board().GameWord.contains(QLatin1Char(c))) {
                    click(QLatin1Char(c));
                    ++wrong;
                }
            }
            return waitForNextGame(before);
        }
        QString playerName() const { return control<QLabel>(window->view(), u"PlayerName"_s)->text(); }
        bool nameShown() const { return control<QLabel>(window->view(), u"PlayerName"_s)->isVisible(); }
    };

private Q_SLOTS:
    void init()
    {
        // emplace destroys the previous test's directory before making a new one, so no store
        // carries over between tests.
        m_data.emplace();
        QVERIFY(m_data->isValid());
        // The store's default location is expected to follow XDG_DATA_HOME, which is how the
        // tests' checks on defaultPath() end up inside the temporary directory.
        qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
    }

    void withNoPlayersNothingIsAskedNorOpenedAndLostWordsWaitForTheHistory();
    void twoChildrenEachSeeTheirOwnMissedWordsComeBackSooner();
    void playersAreAddedRenamedAndRemovedThroughTheWindow();
    void gamesGivenUpAreRecordedAsGivenUp();
    void theReportMergesTheClassroomFolderAndSavesPdfAndCsv();

private:
    // Gives the new player's id; callers only pass names not yet in the store.
    static qint64 addPlayer(ProgressStore &store, const QString &name) { return *store.addPlayer(name); }
    std::optional<QTemporaryDir> m_data;
};

// With no players stored, nobody is asked, no name is shown, and neither the store file nor its
// folder exists, even after the window closes.
void tst_ProgressWindows::withNoPlayersNothingIsAskedNorOpenedAndLostWordsWaitForTheHistory()
{
    Fixture f;
    f.storeList(u"words.dat"_s, thirtyWords());
    QVERIFY(f.open());
    QVERIFY(f.lose());
    // Game 0 is the one lost; the ten wins follow it in f.words.
    const QString lost = f.words.at(0);
    for (int n = 0; n < 10; ++n)
        QVERIFY(f.win());
    // The history rule keeps a word away until the list has been played through.
    QCOMPARE(f.words.mid(1).count(lost), 0);
    QCOMPARE(f.answers.asked, 0);
    QVERIFY(!f.nameShown());
    QVERIFY(!QFileInfo::exists(ProgressStore::defaultPath()));
    f.window->close();
    QVERIFY(!QFileInfo::exists(ProgressStore::defaultPath()));
    // Even the folder that would hold the store is not created.
    QVERIFY(!QFileInfo::exists(QFileInfo(ProgressStore::defaultPath()).absolutePath()));
}

void tst_ProgressWindows::twoChildrenEachSeeTheirOwnMissedWordsComeBackSooner()
{
    {
        ProgressStore store;
        QVERIFY(store.open(ProgressStore::defaultPath()));
        addPlayer(store, u"Ana"_s);
        addPlayer(store, u"Бен"_s);
    }
    Fixture f;
    f.storeList(u"words.dat"_s, thirtyWords());
    f.answers.whoIsPlaying = {u"Ana"_s};
    QVERIFY(f.open());
    QCOMPARE(f.answers.asked, 1);
    // Both names are offered, Ana first, which is why row 1 below picks Бен.
    QCOMPARE(f.answers.namesOffered, (QStringList{u"Ana"_s, u"Бен"_s}));
    QVERIFY(f.nameShown());
    QCOMPARE(f.playerName(), u"Ana"_s);

    // Each child loses a word; it comes back after three others, in their own games.
    QMap<QString, QString> missed;
    for (const QString &child : {u"Ana"_s, u"Бен"_s}) {
        if (child != u"Ana"_s) {
            // Another child sits down: Players, choose, Play Now.
            f.answers.whoIsPlaying.clear();
            whenShown(this, u"Players"_s, [&](QDialog *players) {
                auto *list = control<QListWidget>(players, u"PlayerList"_s);
                list->setCurrentRow(1);
                QTest::mouseClick(control<QPushButton>(players, u"PlayNow"_s), Qt::LeftButton);
            });
            const qsizetype before = f.words.size();
            // Triggering the action opens the Players dialog modally; the whenShown callback set
            // up just above does its work while it is open.
            control<QAction>(f.window.get(), u"PlayersMenu"_s)->trigger();
            QVERIFY(f.waitForNextGame(before));
            QCOMPARE(f.playerName(), child);
        }
        // The last word captured is the game now on the board, the one about to be lost.
        const qsizetype first = f.words.size() - 1;
        missed[child] = f.words.at(first);
        QVERIFY(f.lose());
        for (int n = 0; n < 3; ++n)
            QVERIFY(f.win());
        // For Ana: game first is lost, the next three are wins with other words, and the fourth
        // one brings the lost word back.
        QCOMPARE(f.words.mid(first + 1, 3).count(missed[child]), 0);
        QCOMPARE(f.words.at(first + 4), missed[child]);
        QVERIFY(f.win());
    }

    // Nothing may have been shown through the prompter during either child's games.
    QCOMPARE(f.prompter.messages().join(u"|"_s), QString());
    ProgressStore store;
    QVERIFY(store.open(ProgressStore::defaultPath()));
    const QList<Player> players = store.players();
    for (const Player &player : players) {
        const QList<GameRecord> games = store.games(player.id);
        // Ana's sixth game was on the board when Бен sat down: it was given up.
        const bool first = player.name == u"Ana"_s;
        // Бен's sixth game is still on the board with the window open, so only five are stored for
        // him.
        QCOMPARE(games.size(), first ? 6 : 5);
        if (first)
            QCOMPARE(games.at(5).outcome, GameRecord::Outcome::GivenUp);
        QCOMPARE(games.at(0).word, missed[player.name]);
        QCOMPARE(games.at(0).outcome, GameRecord::Outcome::Lost);
        // lose() makes ten wrong guesses, so the lost game records ten wrong guesses and ten
        // letters.
        QCOMPARE(games.at(0).wrongGuesses, 10);
        QCOMPARE(games.at(0).letters.size(), 10);
        QCOMPARE(games.at(4).word, missed[player.name]);
        QCOMPARE(games.at(4).outcome, GameRecord::Outcome::Won);
        QCOMPARE(games.at(4).wrongGuesses, 0);
        QVERIFY(games.at(0).listFile.endsWith(u"words.dat"_s));
    }
}

void tst_ProgressWindows::playersAreAddedRenamedAndRemovedThroughTheWindow()
{
    Fixture f;
    f.storeList(u"words.dat"_s, thirtyWords());
    QVERIFY(f.open());
    QStringList seen;
    whenShown(this, u"Players"_s, [&](QDialog *players) {
        auto *list = control<QListWidget>(players, u"PlayerList"_s);
        const auto names = [list] {
            QStringList texts;
            for (int row = 0; row < list->count(); ++row)
                texts.append(list->item(row)->text());
            return texts;
        };
        // Each queued input answers the name prompt opened by the next Add or Rename click.
        f.prompter.queueInput(u"Ελένη"_s);
        QTest::mouseClick(control<QPushButton>(players, u"AddPlayer"_s), Qt::LeftButton);
        f.prompter.queueInput(u"Tom"_s);
        QTest::mouseClick(control<QPushButton>(players, u"AddPlayer"_s), Qt::LeftButton);
        f.prompter.queueInput(u"tom"_s); // taken, whatever its case
        QTest::mouseClick(control<QPushButton>(players, u"AddPlayer"_s), Qt::LeftButton);
        seen.append(names().join(u','));
        list->setCurrentRow(1);
        f.prompter.queueInput(u"Thomas"_s);
        QTest::mouseClick(control<QPushButton>(players, u"RenamePlayer"_s), Qt::LeftButton);
        seen.append(names().join(u','));
        list->setCurrentRow(0);
        // No leaves Ελένη in the list; only the Yes that follows removes her, leaving Thomas.
        f.prompter.queueAnswer(Prompter::No);
        QTest::mouseClick(control<QPushButton>(players, u"RemovePlayer"_s), Qt::LeftButton);
        seen.append(names().join(u','));
        f.prompter.queueAnswer(Prompter::Yes);
        QTest::mouseClick(control<QPushButton>(players, u"RemovePlayer"_s), Qt::LeftButton);
        seen.append(names().join(u','));
        QTest::mouseClick(control<QPushButton>(players, u"PlayNow"_s), Qt::LeftButton);
    });
    control<QAction>(f.window.get(), u"PlayersMenu"_s)->trigger();
    // One entry per step: after adding, after renaming, after the refused removal, after the
    // accepted one.
    QCOMPARE(seen, (QStringList{u"Ελένη,Tom"_s, u"Ελένη,Thomas"_s, u"Ελένη,Thomas"_s, u"Thomas"_s}));
    // Only the refused duplicate produces a message, and it quotes the name as typed.
    QCOMPARE(f.prompter.messages(), QStringList{u"There is already a player named tom."_s});
    QCOMPARE(f.prompter.questions().size(), 2);
    // Removing asks, and No is the answer Enter gives.
    QCOMPARE(f.prompter.preferredAnswers(), (QList<Prompter::Answer>{Prompter::No, Prompter::No}));
    QVERIFY(f.prompter.questions().at(0).contains(u"Ελένη"_s));
    // Retried rather than compared once, since the name label may change only after the dialog has
    // closed.
    QTRY_COMPARE(f.playerName(), u"Thomas"_s);
}

void tst_ProgressWindows::gamesGivenUpAreRecordedAsGivenUp()
{
    qint64 ana = 0;
    {
        ProgressStore store;
        QVERIFY(store.open(ProgressStore::defaultPath()));
        ana = addPlayer(store, u"Ana"_s);
    }
    Fixture f;
    f.storeList(u"words.dat"_s, thirtyWords());
    f.answers.whoIsPlaying = {u"Ana"_s};
    QVERIFY(f.open());
    const QString first = f.board().GameWord;
    f.click(first.at(0));
    // Restarting gives up the first game, with its one guessed letter recorded.
    f.window->findChild<QAction *>(u"BeginGameMenu"_s)->trigger(); // Restart Game
    QVERIFY(f.board().isPlaying());
    const QString second = f.board().GameWord;
    // Closing gives up the second game, which had no guesses.
    f.window->close(); // exit
    ProgressStore store;
    QVERIFY(store.open(ProgressStore::defaultPath()));
    const QList<GameRecord> games = store.games(ana);
    QCOMPARE(games.size(), 2);
    QCOMPARE(games.at(0).word, first);
    QCOMPARE(games.at(0).outcome, GameRecord::Outcome::GivenUp);
    QCOMPARE(games.at(0).letters, QString(first.at(0)));
    QCOMPARE(games.at(1).word, second);
    QCOMPARE(games.at(1).outcome, GameRecord::Outcome::GivenUp);
    QCOMPARE(games.at(1).letters, QString());
}

void tst_ProgressWindows::theReportMergesTheClassroomFolderAndSavesPdfAndCsv()
{
    QTemporaryDir classroom;
    {
        // Another computer's results, and a file half-copied from a third.
        ProgressStore other;
        QVERIFY(other.open(classroom.filePath(u"other.sqlite"_s)));
        const qint64 zoe = addPlayer(other, u"Zoë"_s);
        GameRecord game;
        game.player = zoe;
        game.listFile = u"/lists/words.dat"_s;
        game.word = u"OCEAN"_s;
        game.outcome = GameRecord::Outcome::Lost;
        game.wrongGuesses = 10;
        game.played = QDateTime::currentDateTimeUtc();
        QVERIFY(other.recordGame(game));
        // An empty string from write means success.
        QCOMPARE(ClassroomFile::write(classroom.path(), {u"room-7"_s, other.players(), other.games()}), QString());
        QFile half(classroom.filePath(ClassroomFile::fileName(u"room-8"_s)));
        QVERIFY(half.open(QIODevice::WriteOnly));
        // The file is cut off in the middle, so it cannot be read and the report names it as
        // skipped.
        half.write("{\"format\":\"TamblorHangmanProgress\",\"version\":1,\"players\":[{\"name\"");
    }
    ProgressStore store;
    QVERIFY(store.open(ProgressStore::defaultPath()));
    const qint64 ana = addPlayer(store, u"Ana"_s);
    GameRecord game;
    game.player = ana;
    game.listFile = u"/lists/words.dat"_s;
    game.word = u"OCEAN"_s;
    game.outcome = GameRecord::Outcome::Lost;
    game.played = QDateTime::currentDateTimeUtc();
    QVERIFY(store.recordGame(game));

    ProgressReportWindow window(&store);
    // Replacing askFolder means clicking ChooseFolder opens no file dialog.
    window.askFolder = [&] { return classroom.path(); };
    QTest::mouseClick(control<QPushButton>(&window, u"ChooseFolder"_s), Qt::LeftButton);
    const QString html = window.html();
    QVERIFY(html.contains(u"Ana"_s));
    QVERIFY(html.contains(u"Zoë"_s));
    QVERIFY(html.contains(u"room-8.hangman-progress was skipped"_s));
    // This computer's results are now in the folder, under its own name; the folder is
    // remembered.
    QVERIFY(QFileInfo::exists(classroom.filePath(ClassroomFile::fileName(ClassroomFile::computerName()))));
    // The chosen folder is stored as a setting, for the next time the report window opens.
    QCOMPARE(store.setting(ProgressReportWindow::FolderSetting), classroom.path());

    const QString pdf = classroom.filePath(u"report.pdf"_s);
    const QString csv = classroom.filePath(u"report.csv"_s);
    QStringList asked;
    // The title tells the two save requests apart, so each button gets its own path.
    window.askSavePath = [&](const QString &title, const QString &) {
        asked.append(title);
        return title.contains(u"PDF"_s) ? pdf : csv;
    };
    QTest::mouseClick(control<QPushButton>(&window, u"SavePdf"_s), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&window, u"SaveCsv"_s), Qt::LeftButton);
    QCOMPARE(asked, (QStringList{u"Save as PDF"_s, u"Save as CSV"_s}));
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    QVERIFY(pdfFile.read(5) == "%PDF-");
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    // The file ends with a newline, so splitting leaves an empty last piece.
    QCOMPARE(lines.size(), 4); // the header, Ana's game, Zoë's game, and the end
    // Ana's game is on the second line and Zoë's on the third, where her name is matched as UTF-8
    // bytes.
    QVERIFY(lines.at(2).contains("Zo\xc3\xab"));
}

// QTEST_MAIN creates the QApplication that the widgets and modal dialogs need.
QTEST_MAIN(tst_ProgressWindows)
#include "tst_progresswindows.moc"
