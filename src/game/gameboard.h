#pragma once

#include "gamerules.h"
#include "tileset.h"

#include "wordlists/wordrecord.h"

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

class EndScreens;
class HintScreen;
class Prompter;
class TraceLog;
class WordChooser;
class WordList;

// The game on the main window: the hidden word, its slots, the tiles, the
// gallows, the hint button and the used-word history, with the procedures that set a
// game up, take guesses and end it. The window only mirrors this state (through the
// signals below) and forwards clicks, key presses and menu commands to it.
class GameBoard : public QObject
{
    Q_OBJECT

public:
    static constexpr int SlotCount = GameRules::SlotCount;
    static constexpr int PartCount = 10;
    static constexpr int UsedWordCells = 51;
    static constexpr int PickLimit = 10000;
    static constexpr int TimerInterval = 2000; // ms between ticks of Timer1

    // The gallows parts in the order wrong guesses show them.
    enum GallowsPart {
        PlatformBottom, PlatformSide, PlatformTop, Noose, Head,
        Body, LeftArm, RightArm, LeftLeg, RightLeg,
    };

    GameBoard(TraceLog &log, Prompter &prompter, WordList &wordList, QObject *parent = nullptr);
    ~GameBoard() override;

    // The current game (empty word when none has been set up).
    QString GameWord;
    QString GameDefinition;
    int WordLength = 0;
    // The characters of GameWord, as the board gives each a slot (GameText::length).
    // Cell j holds the tile cell of character j + 1 of GameWord (TileSet::cellOf), for j
    // below WordLength.
    std::array<QChar, GameRules::LetterCells> WordLetters{};
    qint16 LettersShown = 0;
    qint16 MissCount = 0;
    // The history of recently picked words: cells 0 to UsedWordCount - 1.
    std::array<QString, UsedWordCells> UsedWords;
    qint16 UsedWordCount = 0;
    int UsedWordChecks = 0;
    // Set before an end screen is shown; cleared by the next tick of Timer1.
    bool WaitForTimer = false;
    // Wrong guesses still allowed at which a miss shows the hint button: 0 never, 10 always.
    qint16 HintThreshold = 1;

    // Starts a game: refuses a list of fewer than two words, clears the board, sets the
    // tiles the list is played with, picks a word of at most 20 characters not in the
    // history and lays it out in the slots.
    void SetUpGameWord();
    // Sets GameWord and GameDefinition to a word of the list that is not in the history.
    void LoadNextGameWord();
    // True when word is in the history; otherwise records it and returns false.
    bool WordAlreadyUsed(const QString &word);

    // A click on tile i (see tileSet()): reveals its symbol or shows the next gallows
    // part, and ends the game with its end screen when it is won or lost.
    void guessTile(int tile);
    // A key press reaching the window's own key handler (key preview on).
    void keyPress(int charCode);
    // "Show Hint": the definition with the word blanked out, on the hint screen.
    void showHint();
    // The Hints submenu's "Enable Hints" and "When Shown", and "Enable Keyboard".
    void toggleHintsEnabled();
    void whenShown();
    void toggleKeyboardEnabled();
    // "Accented letters count as plain letters": the tick changes; a game in progress whose
    // tiles the change alters starts over with a new word on the new tiles, and the player
    // is told so; any other game goes on.
    void togglePlainLetters();

    // A list tool is opening: the game in progress (if any) is kept aside before the tool
    // clears the board, so that it can go on when the tool changed nothing.
    void setGameAside();
    // The game kept aside comes back, as it was, when no game has been set up since and
    // the list is the one it was played from, entry for entry; true when it has. Either
    // way nothing is kept aside afterwards.
    bool resumeGameSetAside();
    // The game kept aside will not go on: it is given up.
    void dropGameAside();

    // The ticks as restored from the settings at load (no other effect).
    void setHintsEnabled(bool ticked);
    void setKeyboardEnabled(bool ticked);
    void setPlainLetters(bool ticked);
    bool hintsEnabled() const { return m_hintsEnabled; }
    bool plainLetters() const { return m_plainLetters; }
    bool keyboardEnabled() const { return m_keyboardEnabled; }

    // The tiles of the board: the letters A to Z until a list calls for others, then the
    // set of the list last set up (kept while the board is cleared).
    const TileSet &tileSet() const { return m_tileSet; }
    int tileCount() const { return m_tileSet.size(); }
    bool tileEnabled(int tile) const { return m_tileEnabled.at(tile); }
    // Whether tile's symbol was guessed in this game, and with what result.
    GameRules::TileState tileState(int tile) const { return m_tileStates.at(tile); }
    const GameRules::Slot &slot(int index) const { return m_slots.at(std::size_t(index)); }
    // The word as the slots show it, for a screen reader (see GameRules::spokenWord).
    QString spokenWord() const { return GameRules::spokenWord(m_slots, WordLength); }
    bool partVisible(int part) const { return m_partVisible.at(std::size_t(part)); }
    // The hint button as the board shows it: as the hint rules have it, but never for a
    // number, whose definition is the question and leaves the hint nothing to add.
    bool hintButtonVisible() const { return m_hintButtonVisible && !m_numberWord; }
    // What the board asks from the start of the game: the problem of a number (see
    // GameRules::questionFor); empty for a word and while no game is set up.
    const QString &question() const { return m_question; }
    // True while a game is in progress and takes guesses.
    bool isPlaying() const { return m_phase == Phase::Playing; }
    // True from the win or loss of a game until its end screen has been closed and the
    // history rule applied.
    bool isEnding() const { return m_endingDepth > 0; }

    void setEndScreens(EndScreens *screens) { m_endScreens = screens; }
    // Where "Show Hint" shows its text; without one, in a message.
    void setHintScreen(HintScreen *screen) { m_hintScreen = screen; }
    // With a chooser, it picks every word and the used-word history is not kept; without
    // one (null), the board picks at random.
    void setWordChooser(WordChooser *chooser) { m_chooser = chooser; }
    // Pins the word picks; by default the generator is seeded once from the system.
    void setRandomSeed(quint32 seed) { m_random.seed(seed); }
    // Timer1's interval; tests shorten it.
    void setTimerInterval(int milliseconds) { m_timer1.setInterval(milliseconds); }
    const QTimer &timer1() const { return m_timer1; }
    // The program is ending: a pick or a pause before an end screen in progress stops at
    // once (no screen, no further picks or traces), and the board takes no more games
    // or guesses.
    void abandon();

Q_SIGNALS:
    // The board has another set of tiles, every one of them disabled and not guessed.
    void tileSetChanged();
    void tileChanged(int tile);
    void slotChanged(int index);
    void gallowsChanged();
    void hintButtonChanged(bool visible, bool giveFocus);
    void questionChanged();
    void hintsEnabledChanged(bool ticked);
    void keyboardEnabledChanged(bool ticked);
    void plainLettersChanged(bool ticked);
    // The end of a game is over: its end screen has been closed and the history rule
    // applied, or the game was abandoned (Restart Game, Select Word List) during the
    // pause before its screen, which is then not shown.
    void gameEnded();
    // abandon() was called: every pause in progress ends.
    void pauseAbandoned();
    // For the record of games: a game is on the board; a tile was guessed; the game was
    // won or lost; the game in progress was left (Restart Game, another list, the end of
    // the program) before it was decided.
    void gameStarted();
    void guessed(QChar symbol, bool inWord);
    void gameDecided(bool won);
    void gameGivenUp();

private:
    enum class Phase { NoGame, SettingUp, Playing, Over };

    // Everything a game in progress is, with the list it is played from.
    struct GameAside
    {
        QString list;
        QList<WordRecord> entries;
        QString word;
        QString definition;
        int wordLength = 0;
        std::array<QChar, GameRules::LetterCells> wordLetters{};
        qint16 lettersShown = 0;
        qint16 missCount = 0;
        std::array<QString, UsedWordCells> usedWords;
        qint16 usedWordCount = 0;
        int usedWordChecks = 0;
        TileSet tileSet;
        QList<bool> tileEnabled;
        QList<GameRules::TileState> tileStates;
        std::array<GameRules::Slot, SlotCount> slots;
        std::array<QString, SlotCount> found;
        std::array<bool, PartCount> partVisible{};
    };

    void clearBoard();       // InitializeVariables' steps on the board
    void hideGallows();
    // The tiles the words of the list call for (see TileSet::Chooser).
    TileSet tilesOfTheList() const;
    void setTileSet(const TileSet &tiles);
    void setTile(int tile, bool enabled, GameRules::TileState state = GameRules::TileState::NotGuessed);
    void setSlot(int index, const GameRules::Slot &slot);
    void showPart(int part);
    void setHintButton(bool visible, bool giveFocus);
    // The question and the hint button for a game of word (none for an empty word).
    void setQuestion(const QString &word, const QString &definition);
    enum class Ending { Win, Loss };
    void endGame(Ending ending);
    void waitForTimer();
    void applyHistoryRule();
    bool stillGame(quint64 game) const { return m_game == game; }

    TraceLog &m_log;
    Prompter &m_prompter;
    WordList &m_wordList;
    EndScreens *m_endScreens = nullptr;
    HintScreen *m_hintScreen = nullptr;
    WordChooser *m_chooser = nullptr;
    QRandomGenerator m_random;
    QTimer m_timer1;

    bool m_hintsEnabled = true;
    bool m_keyboardEnabled = true;
    bool m_plainLetters = false;
    TileSet m_tileSet = TileSet::letters();
    QList<bool> m_tileEnabled = QList<bool>(m_tileSet.size(), false);
    QList<GameRules::TileState> m_tileStates = QList<GameRules::TileState>(m_tileSet.size());
    std::array<GameRules::Slot, SlotCount> m_slots;
    std::array<QString, SlotCount> m_found; // what each slot of the word shows once found
    std::array<bool, PartCount> m_partVisible{};
    bool m_hintButtonVisible = false; // as the hint rules have it
    bool m_numberWord = false;
    QString m_question;

    Phase m_phase = Phase::NoGame;
    quint64 m_game = 0; // changes with every set-up and every clearing of the board
    bool m_guessing = false;
    int m_endingDepth = 0;
    bool m_abandoned = false;
    std::optional<GameAside> m_aside;
};
