/*
 * Tests the Read Aloud controls by driving a MainWindow whose program state speaks through a
 * ScriptedSpeaker, which records each utterance as "language: text". Each test stores settings and
 * a word list before open(), then clicks letter tiles. A ScreenCloser polls for the modal screen
 * the game raises, notes what its Say It Again button offers and what had been said, optionally
 * presses it, and closes the screen with OK. The tests then compare these notes and the speaker's
 * record with what they expect. The closer must exist before the clicks that raise a screen, and
 * it only polls while the event loop runs, as inside QTRY_ waits or a modal exec.
 */
#include "shell/mainwindow.h"

#include "game/boardview.h"
#include "game/gameboard.h"
#include "game/hintbox.h"
#include "game/lettertile.h"
#include "speech/letternames.h"
#include "speech/readaloud.h"
#include "speech/readaloudcontrols.h"
#include "support/controls.h"
#include "support/programfixture.h"
#include "support/scriptedspeaker.h"
#include "support/testlists.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a screen over the board offered while it was up.
struct SeenScreen
{
    // The dialog's object name, such as "Congrats", "Sorry" or "HintBox".
    QString form;
    // A copy of what the speaker had said when the closer first found the screen, so later clear()
    // calls in press leave it unchanged.
    QStringList saidWhenShown;
    bool sayAgainVisible = false;
    bool sayAgainEnabled = false;
    QString sayAgainName;
    QString sayAgainToolTip;
    // True when the focus policy has the Qt::TabFocus bit: Qt::StrongFocus gives true,
    // Qt::ClickFocus gives false.
    bool sayAgainTakesTab = false;
};

// Closes each modal screen over the board as a player would, noting first what it
// offers and what was said; press, when set, runs with the screen's "Say It Again".
class ScreenCloser : public QObject
{
public:
    // The speaker is held by reference and must outlive the closer; polling every 5 ms starts at
    // construction.
    ScreenCloser(ScriptedSpeaker &speaker)
        : m_speaker(speaker)
    {
        connect(&m_poll, &QTimer::timeout, this, &ScreenCloser::poll);
        m_poll.start(5);
    }

    QList<SeenScreen> seen;
    // Runs while the screen is still up, before OK is clicked.
    std::function<void(QAbstractButton *)> press;

private:
    // Returns without noting anything unless the active modal widget is a visible QDialog;
    // otherwise it adds one entry to seen for this tick and closes the screen.
    void poll()
    {
        auto *screen = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!screen || !screen->isVisible())
            return;
        // Every dialog reaching this point is expected to have a child named SayAgainButton.
        auto *sayAgain = control<QAbstractButton>(screen, u"SayAgainButton"_s);
        SeenScreen s;
        s.form = screen->objectName();
        s.saidWhenShown = m_speaker.said();
        s.sayAgainVisible = sayAgain->isVisibleTo(screen);
        s.sayAgainEnabled = sayAgain->isEnabled();
        s.sayAgainName = sayAgain->accessibleName();
        s.sayAgainToolTip = sayAgain->toolTip();
        s.sayAgainTakesTab = (sayAgain->focusPolicy() & Qt::TabFocus) != 0;
        seen.append(s);
        if (press)
            press(sayAgain);
        // Clicking OK ends the modal screen so the game can go on and the next poll finds nothing.
        QTest::mouseClick(control<QPushButton>(screen, u"OKButton"_s), Qt::LeftButton);
    }

    ScriptedSpeaker &m_speaker;
    QTimer m_poll;
};

} // namespace

class TestReadAloudControls : public QObject
{
    Q_OBJECT

    struct Fixture : ProgramFixture
    {
        // Points the program state at this fixture's recorder, so the window's speech goes into
        // speaker.said().
        Fixture() { state.speaker = &speaker; }

        ScriptedSpeaker speaker;
        std::unique_ptr<MainWindow> window;

        // A 20 ms timer and seed 1 keep the drawn word repeatable and the game quick; it waits up
        // to 5 s for the first activation to end and play to begin. Callers wrap it in QVERIFY.
        [[nodiscard]] bool open()
        {
            window = std::make_unique<MainWindow>(state);
            window->board().setTimerInterval(20);
            window->board().setRandomSeed(1);
            window->show();
            return QTest::qWaitFor([this] { return !window->firstActivate() && window->board().isPlaying(); }, 5000);
        }
        GameBoard &board() const { return window->board(); }
        QAction *readAloudItem() const { return control<QAction>(window.get(), u"ReadAloudMenu"_s); }
        QMenu *gameMenu() const { return window->menuBar()->actions().at(0)->menu(); }
        void click(QChar symbol) const { QTest::mouseClick(window->view()->tileOf(symbol), Qt::LeftButton); }
        // The letters of the word on the board, each once, in the word's order.
        QString lettersOfTheWord() const
        {
            QString letters;
            // Skips repeated letters and those with no tile (tileForKey below 0): letters A, B, A
            // give "AB".
            for (int i = 0; i < board().WordLength; ++i) {
                const QChar letter = board().WordLetters.at(std::size_t(i));
                if (!letters.contains(letter) && board().tileSet().tileForKey(letter) >= 0)
                    letters += letter;
            }
            return letters;
        }
        void storeAlphabetList(const QString &name)
        {
            QFile file(QDir(QStringLiteral(ALPHABETS_DIR)).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            storeList(name, file.readAll());
        }
    };

private Q_SLOTS:
    // Each row pairs a list file from the alphabets folder with the language code that is expected
    // to prefix each utterance.
    void gameIsReadAloudInTheListsLanguage_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("language");

        QTest::newRow("greek") << u"greek.DAT"_s << u"el"_s;
        QTest::newRow("russian") << u"russian.DAT"_s << u"ru"_s;
        QTest::newRow("polish") << u"polish.DAT"_s << u"pl"_s;
        QTest::newRow("german") << u"german.DAT"_s << u"de"_s;
    }

    // Each letter guessed is said by its name as the list's language names it, the win
    // screen says the word and then its definition, and Say It Again says them again.
    void gameIsReadAloudInTheListsLanguage()
    {
        QFETCH(QString, list);
        QFETCH(QString, language);
        Fixture f;
        f.store(SettingKeys::ReadAloud, u"True"_s);
        f.storeAlphabetList(list);
        QVERIFY(f.open());
        QVERIFY(f.readAloudItem()->isChecked());
        const QString word = f.board().GameWord;
        const QString definition = f.board().GameDefinition;
        const QString letters = f.lettersOfTheWord();
        QVERIFY(!letters.isEmpty());

        ScreenCloser closer(f.speaker);
        bool pressed = false;
        // Clearing before the click leaves said() holding only what Say It Again repeats.
        closer.press = [&](QAbstractButton *sayAgain) {
            f.speaker.clear();
            QTest::mouseClick(sayAgain, Qt::LeftButton);
            pressed = true;
        };
        QStringList expected;
        for (const QChar letter : letters) {
            expected << language + u": "_s + LetterNames::builtIn().letterName(letter, language);
            f.click(letter);
            f.speaker.finish(); // each letter said to its end before the next guess
        }
        // Waiting here runs the event loop, which lets the closer's poll find the win screen.
        QTRY_COMPARE(closer.seen.size(), 1);
        // The expected order is each letter's name in guessing order, then the word, then its
        // definition.
        expected << language + u": "_s + word << language + u": "_s + definition;
        const SeenScreen &screen = closer.seen.first();
        QCOMPARE(screen.form, u"Congrats"_s);
        QCOMPARE(screen.saidWhenShown, expected);
        QVERIFY(screen.sayAgainVisible);
        QVERIFY(screen.sayAgainEnabled);
        QCOMPARE(screen.sayAgainName, u"Say It Again"_s);
        QVERIFY(screen.sayAgainTakesTab);
        QVERIFY(pressed);
        // Only the last two entries are repeated: with three letters, expected has five entries
        // and mid(3) keeps the word and the definition.
        QCOMPARE(f.speaker.said(), expected.mid(expected.size() - 2));
    }

    // With Read Aloud off nothing is said of its own accord, and still, where a voice
    // can say the language, the end screens offer Say It Again.
    void withReadAloudOffOnlySayItAgainSpeaks()
    {
        Fixture f;
        // Both entries are the same word, so whichever one is drawn the word is "ox".
        f.storeList(u"ox.DAT"_s, TestLists::of({{"ox", "An animal."}, {"ox", "An animal."}}));
        QVERIFY(f.open());
        QVERIFY(!f.readAloudItem()->isChecked());
        ScreenCloser closer(f.speaker);
        // Ten wrong guesses, none of them O or X, end the game on the Sorry screen.
        for (const QChar key : u"abcdefghij"_s)
            f.click(key.toUpper());
        QTRY_COMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen.first().form, u"Sorry"_s);
        QCOMPARE(closer.seen.first().saidWhenShown, QStringList());
        QVERIFY(closer.seen.first().sayAgainVisible);
        QVERIFY(closer.seen.first().sayAgainEnabled);
        QCOMPARE(f.speaker.said(), QStringList());

        // The second game presses Say It Again with the space key, so keyboard activation is
        // checked as well.
        closer.press = [](QAbstractButton *sayAgain) { QTest::keyClick(sayAgain, Qt::Key_Space); };
        // Waits for the next game to start after OK closed the Sorry screen.
        QTRY_VERIFY(f.board().isPlaying());
        for (const QChar key : u"abcdefghij"_s)
            f.click(key.toUpper());
        QTRY_COMPARE(closer.seen.size(), 2);
        // Only Say It Again spoke, saying the word and then its definition.
        QCOMPARE(f.speaker.said(), (QStringList{u"en: ox"_s, u"en: An animal."_s}));
    }

    void readAloudIsOffByDefaultAndRemembered()
    {
        Fixture f;
        f.storeList(u"ox.DAT"_s, TestLists::of({{"ox", "An animal."}, {"ox", "An animal."}}));
        QVERIFY(f.open());
        QAction *item = f.readAloudItem();
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        QCOMPARE(item->text(), u"Read &Aloud"_s);
        // The item must sit in the first menu of the menu bar, the one gameMenu() returns.
        QVERIFY(f.gameMenu()->actions().contains(item));
        item->trigger();
        QCOMPARE(f.stored(SettingKeys::ReadAloud), u"True"_s);
        f.click(u'O');
        // O is the first letter of "ox", and its English name is recorded as "oh".
        QCOMPARE(f.speaker.said(), QStringList{u"en: oh"_s});
        item->trigger();
        QCOMPARE(f.stored(SettingKeys::ReadAloud), u"False"_s);
        f.speaker.clear();
        f.click(u'Q');
        QCOMPARE(f.speaker.said(), QStringList());
    }

    void withoutAVoiceTheItemsSayWhyAndWhatToInstall_data()
    {
        QTest::addColumn<bool>("withSpeaker");
        QTest::addColumn<QString>("reason");

        // With the scripted speaker the whole reason is expected in the tooltips; without a
        // speaker the tooltip only has to name the package.
        QTest::newRow("no_voice_for_the_language") << true << u"No voice: install speech-dispatcher-espeak-ng."_s;
        QTest::newRow("program_without_speech") << false << u"speech-dispatcher-espeak-ng"_s;
    }

    void withoutAVoiceTheItemsSayWhyAndWhatToInstall()
    {
        QFETCH(bool, withSpeaker);
        QFETCH(QString, reason);
        Fixture f;
        // Leaves the program state with no speaker at all.
        if (!withSpeaker)
            f.state.speaker = nullptr;
        f.speaker.setDefaultAvailability({Speaker::Availability::State::Unavailable, reason});
        f.store(SettingKeys::ReadAloud, u"True"_s);
        f.storeList(u"ox.DAT"_s, TestLists::of({{"ox", "An animal."}, {"ox", "An animal."}}));
        QVERIFY(f.open());
        // The engine is asked when the menu opens, not at start-up.
        QMetaObject::invokeMethod(f.gameMenu(), "aboutToShow");
        QVERIFY(!f.readAloudItem()->isEnabled());
        QVERIFY2(f.readAloudItem()->toolTip().contains(reason), qPrintable(f.readAloudItem()->toolTip()));

        ScreenCloser closer(f.speaker);
        f.click(u'O');
        f.click(u'X');
        QTRY_COMPARE(closer.seen.size(), 1);
        QVERIFY(closer.seen.first().sayAgainVisible);
        QVERIFY(!closer.seen.first().sayAgainEnabled);
        // Say It Again stays visible but disabled, and its tooltip carries the same reason as the
        // menu item.
        QVERIFY(closer.seen.first().sayAgainToolTip.contains(reason));
    }

    void anEngineThatAnswersLaterEnablesTheItems()
    {
        Fixture f;
        // A default availability stands for an engine that has not yet answered.
        f.speaker.setDefaultAvailability({});
        f.storeList(u"ox.DAT"_s, TestLists::of({{"ox", "An animal."}, {"ox", "An animal."}}));
        QVERIFY(f.open());
        QMetaObject::invokeMethod(f.gameMenu(), "aboutToShow");
        QVERIFY(f.readAloudItem()->isEnabled()); // still being asked: the tick stays
        // Each later availability change updates the item at once, without reopening the menu.
        f.speaker.setDefaultAvailability({Speaker::Availability::State::Unavailable, u"No sound device."_s});
        QVERIFY(!f.readAloudItem()->isEnabled());
        f.speaker.setDefaultAvailability({Speaker::Availability::State::Ready, {}});
        QVERIFY(f.readAloudItem()->isEnabled());
        QCOMPARE(f.readAloudItem()->toolTip(), u"Read Aloud"_s); // its text: no reason left
    }

    // The hint box says the hint with "something" for the word, never its letters.
    void hintBoxSaysTheHintWithoutTheWord()
    {
        Fixture f;
        f.store(SettingKeys::ReadAloud, u"True"_s);
        // The wrong guess Q below is what makes the hint button appear.
        f.store(SettingKeys::Guesses, u"9"_s);
        f.storeList(u"ox.DAT"_s, TestLists::of({{"ox", "The ox pulls the cart."}, {"ox", "The ox pulls the cart."}}));
        QVERIFY(f.open());
        f.click(u'Q');
        QTRY_VERIFY(f.window->view()->hintButton()->isVisible());
        f.speaker.clear();
        ScreenCloser closer(f.speaker);
        QTest::mouseClick(f.window->view()->hintButton(), Qt::LeftButton);
        QTRY_COMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen.first().form, u"HintBox"_s);
        QVERIFY(closer.seen.first().sayAgainVisible);
        // The word is replaced by "something" set off with commas, leaving "The , something, pulls
        // the cart.".
        QCOMPARE(closer.seen.first().saidWhenShown, QStringList{u"en: The , something, pulls the cart."_s});
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestReadAloudControls)
#include "tst_readaloudcontrols.moc"
