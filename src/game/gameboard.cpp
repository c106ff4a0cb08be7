// The road of a game: its set-up and the picks, the guesses, and its end with the pause
// before the end screen.
#include "gameboard.h"
#include "wordlists/gametext.h"

#include "endscreens.h"
#include "wordchooser.h"

#include "diagnostics/prompter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace {

void letPendingEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

GameBoard::GameBoard(TraceLog &log, Prompter &prompter, WordList &wordList, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_prompter(prompter)
    , m_wordList(wordList)
    , m_random(QRandomGenerator::system()->generate())
{
    m_slots.fill(GameRules::Slot{GameRules::hiddenSlotCaption(), false});
    connect(&m_wordList, &WordList::variablesInitialized, this, &GameBoard::clearBoard);
    m_timer1.setInterval(TimerInterval);
    connect(&m_timer1, &QTimer::timeout, this, [this] { WaitForTimer = false; });
    m_timer1.start();
}

GameBoard::~GameBoard() = default;

void GameBoard::SetUpGameWord()
{
    if (m_abandoned)
        return;
    m_log.trace(u"Hangman SetUpGameWord"_s);
    if (m_wordList.WordCount <= 1) {
        m_prompter.message(tr("Your word list has less than 2 words. You must select a word list "
                              "with at least 2 words to play the game."));
        GameWord.clear();
        m_wordList.InitializeVariables();
        return;
    }

    if (m_phase == Phase::Playing)
        Q_EMIT gameGivenUp();
    const quint64 game = ++m_game;
    dropGameAside();
    m_phase = Phase::SettingUp;
    hideGallows();
    if (HintThreshold < GameRules::MaxThreshold)
        setHintButton(false, false);
    LettersShown = 0;
    setQuestion({}, {});
    setTileSet(tilesOfTheList());
    for (int tile = 0; tile < tileCount(); ++tile)
        setTile(tile, true);
    for (int index = 0; index < SlotCount; ++index)
        setSlot(index, {GameRules::hiddenSlotCaption(), false});

    // Every word picked enters the history, a long one too, so a long word is not
    // drawn again until the history empties.
    WordLength = SlotCount + 1;
    for (int tries = 0; WordLength > SlotCount && tries < PickLimit; ++tries) {
        LoadNextGameWord();
        // A command handled while picking cleared the board, began another game or ended
        // the program: what it left stands.
        if (!stillGame(game))
            return;
        WordLength = int(GameText::length(GameWord));
    }

    if (WordLength > SlotCount) {
        m_prompter.message(tr("Error in word list. Please select a different word list."));
        // Nothing on the board can be guessed; the tiles say so.
        for (int tile = 0; tile < tileCount(); ++tile)
            setTile(tile, false);
        m_phase = Phase::NoGame;
    } else {
        const GameRules::WordLayout layout = GameRules::layOutWord(GameWord, m_tileSet);
        for (int j = 0; j < WordLength; ++j) {
            WordLetters.at(std::size_t(j)) = layout.letters.at(j);
            m_found.at(std::size_t(j)) = layout.found.at(j);
            setSlot(j, layout.slots.at(j));
        }
        LettersShown = qint16(LettersShown + layout.lettersShown);
        setQuestion(GameWord, GameDefinition);
        m_phase = Phase::Playing;
    }
    MissCount = 0;
    if (m_phase == Phase::Playing)
        Q_EMIT gameStarted();
}

void GameBoard::LoadNextGameWord()
{
    // Events run between the picks (and in every trace). A command handled there that
    // clears the board, sets up another game or ends the program ends this pick: from
    // then on it writes neither the game word nor the history.
    const quint64 game = m_game;
    m_log.trace(u"Hangman LoadNextGameWord"_s);
    if (m_chooser && stillGame(game)) {
        const qsizetype i = m_chooser->chooseWord(m_wordList);
        if (i >= 0 && i < m_wordList.WordTable.size()) {
            const WordRecord &entry = m_wordList.WordTable.at(i);
            GameWord = WordListFormat::trimSpaces(entry.Word);
            GameDefinition = WordListFormat::trimSpaces(entry.Definition);
        }
        return;
    }
    bool used = true;
    while (used && stillGame(game)) {
        const double r = m_random.generateDouble();
        const auto i = qsizetype(m_wordList.WordCount * r);
        // An index the table does not hold is passed over: the word stays as it was.
        if (i >= 0 && i < m_wordList.WordTable.size()) {
            const WordRecord &entry = m_wordList.WordTable.at(i);
            GameWord = WordListFormat::trimSpaces(entry.Word);
            GameDefinition = WordListFormat::trimSpaces(entry.Definition);
        }
        used = WordAlreadyUsed(QString(GameWord));
        if (!stillGame(game))
            return;
        letPendingEventsRun();
    }
}

bool GameBoard::WordAlreadyUsed(const QString &word)
{
    const quint64 game = m_game;
    m_log.trace(u"Hangman WordAlreadyUsed"_s);
    // The board changed hands while the trace let events run: the pick that asked is
    // over, and the history belongs to what came since.
    if (!stillGame(game))
        return true;
    if (++UsedWordChecks > 100) {
        for (int cell = 0; cell < UsedWordCount; ++cell)
            UsedWords.at(std::size_t(cell)).clear();
        UsedWordCount = 0;
        UsedWordChecks = 0;
    }
    const auto history = std::span(UsedWords).first(std::size_t(UsedWordCount));
    if (std::find(history.begin(), history.end(), word) != history.end())
        return true;
    // A full history cannot record the word; it is played all the same.
    if (UsedWordCount < UsedWordCells) {
        UsedWords.at(std::size_t(UsedWordCount)) = word;
        ++UsedWordCount;
    }
    return false;
}

void GameBoard::guessTile(int tile)
{
    if (tile < 0 || tile >= tileCount() || !m_tileEnabled.at(tile))
        return;
    // One guess at a time, and none once the game is decided: a guess that arrives while
    // another is revealing its slots or pausing before the end screen is ignored, which
    // keeps every game to at most one end screen.
    if (m_phase != Phase::Playing || m_guessing || m_abandoned)
        return;
    const QScopedValueRollback guessing(m_guessing, true);
    const quint64 game = m_game;

    m_log.trace(u"Hangman Label1.Click"_s);
    const int activeThreshold = m_hintsEnabled ? HintThreshold : 0;
    const QChar symbol = m_tileSet.symbol(tile);
    const auto word = std::span(WordLetters).first(std::size_t(std::clamp(WordLength, 0, SlotCount)));
    const bool inWord = std::find(word.begin(), word.end(), symbol) != word.end();
    setTile(tile, false, inWord ? GameRules::TileState::Right : GameRules::TileState::Wrong);
    Q_EMIT guessed(symbol, inWord);

    bool found = false;
    for (int j = 0; j < WordLength && j < SlotCount; ++j) {
        if (WordLetters.at(std::size_t(j)) != symbol)
            continue;
        setSlot(j, {m_found.at(std::size_t(j)), true});
        letPendingEventsRun();
        if (!stillGame(game))
            return;
        ++LettersShown;
        found = true;
        if (LettersShown >= WordLength) {
            endGame(Ending::Win);
            break;
        }
    }

    if (!found) {
        if (MissCount < PartCount - 1) {
            showPart(MissCount);
            ++MissCount;
            if (activeThreshold == PartCount - MissCount)
                setHintButton(true, true);
            letPendingEventsRun();
        } else {
            showPart(RightLeg);
            letPendingEventsRun();
            if (stillGame(game))
                endGame(Ending::Loss);
        }
    }
    letPendingEventsRun();
}

void GameBoard::keyPress(int charCode)
{
    m_log.trace(u"Hangman Form.KeyPress"_s);
    if (charCode < 0 || charCode > 0xFFFF)
        return;
    const int tile = m_tileSet.tileForKey(QChar(char16_t(charCode)));
    if (tile >= 0 && m_tileEnabled.at(tile))
        guessTile(tile);
}

void GameBoard::endGame(Ending ending)
{
    m_phase = Phase::Over;
    Q_EMIT gameDecided(ending == Ending::Win);
    ++m_endingDepth;
    WaitForTimer = true;
    // The screen is filled now; later changes to the board do not reach it.
    const quint64 game = m_game;
    const QString word = GameWord;
    const QString definition = GameDefinition;
    waitForTimer();
    if (m_abandoned) {
        --m_endingDepth;
        return;
    }
    if (!stillGame(game)) {
        // Restart Game, Select Word List or a list tool took the board during the pause:
        // the game was abandoned, and its screen would show a word the board no longer holds.
        --m_endingDepth;
        Q_EMIT gameEnded();
        return;
    }
    if (m_endScreens) {
        if (ending == Ending::Win)
            m_endScreens->showWin(word, definition);
        else
            m_endScreens->showLoss(word, definition);
    }
    applyHistoryRule();
    --m_endingDepth;
    Q_EMIT gameEnded();
    letPendingEventsRun();
}

void GameBoard::waitForTimer()
{
    // Only the next tick of Timer1 ends the pause; window events run meanwhile.
    QEventLoop loop;
    connect(&m_timer1, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &GameBoard::pauseAbandoned, &loop, &QEventLoop::quit);
    while (WaitForTimer && !m_abandoned)
        loop.exec();
}

void GameBoard::abandon()
{
    if (m_phase == Phase::Playing && !m_aside)
        Q_EMIT gameGivenUp();
    dropGameAside();
    // Every procedure that lets events run sees that its game is over and returns.
    ++m_game;
    m_phase = Phase::NoGame;
    m_abandoned = true;
    WaitForTimer = false;
    Q_EMIT pauseAbandoned();
}

void GameBoard::applyHistoryRule()
{
    const qint16 count = m_wordList.WordCount;
    if ((count <= 50 && UsedWordCount >= count) || (count > 50 && UsedWordCount >= 50))
        UsedWordCount = 0;
}

TileSet GameBoard::tilesOfTheList() const
{
    // The entries the picks draw from, as they are picked.
    TileSet::Chooser chooser(m_plainLetters);
    const qsizetype count = std::min<qsizetype>(m_wordList.WordCount, m_wordList.WordTable.size());
    for (qsizetype i = 0; i < count; ++i)
        chooser.add(m_wordList.WordTable.at(i).Word);
    return chooser.tileSet();
}
