#include "gameboard.h"
#include "wordlists/gametext.h"

#include "endscreens.h"
#include "hintscreen.h"

#include "diagnostics/prompter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/numbertext.h"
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

    const quint64 game = ++m_game;
    m_phase = Phase::SettingUp;
    hideGallows();
    if (HintThreshold < GameRules::MaxThreshold)
        setHintButton(false, false);
    LettersShown = 0;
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
            m_cells.at(std::size_t(j)) = layout.cells.at(j);
            m_slotFound.at(std::size_t(j)) = !m_tileSet.contains(layout.letters.at(j));
            setSlot(j, layout.slots.at(j));
        }
        LettersShown = qint16(LettersShown + layout.lettersShown);
        m_phase = Phase::Playing;
    }
    MissCount = 0;
}

void GameBoard::LoadNextGameWord()
{
    // Events run between the picks (and in every trace). A command handled there that
    // clears the board, sets up another game or ends the program ends this pick: from
    // then on it writes neither the game word nor the history.
    const quint64 game = m_game;
    m_log.trace(u"Hangman LoadNextGameWord"_s);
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
    const auto word = std::span(m_cells).first(std::size_t(std::clamp(WordLength, 0, SlotCount)));
    const bool inWord = std::any_of(word.begin(), word.end(), [symbol](const QString &cells) { return cells.contains(symbol); });
    setTile(tile, false, inWord ? GameRules::TileState::Right : GameRules::TileState::Wrong);

    bool found = false;
    for (int j = 0; j < WordLength && j < SlotCount; ++j) {
        if (!m_cells.at(std::size_t(j)).contains(symbol))
            continue;
        // A tile in the word is never a miss, though its character was found by another.
        found = true;
        if (m_slotFound.at(std::size_t(j)))
            continue;
        m_slotFound.at(std::size_t(j)) = true;
        setSlot(j, {m_found.at(std::size_t(j)), true});
        letPendingEventsRun();
        if (!stillGame(game))
            return;
        ++LettersShown;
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

void GameBoard::showHint()
{
    m_log.trace(u"Hangman HintButton.Click"_s);
    const QString hint = GameRules::hintText(GameWord, GameDefinition);
    if (m_hintScreen)
        m_hintScreen->showHint(hint);
    else
        m_prompter.message(hint);
}

void GameBoard::toggleHintsEnabled()
{
    m_log.trace(u"Hangman HintsEnabledMenu.Click"_s);
    setHintsEnabled(!m_hintsEnabled);
    if (m_hintsEnabled && HintThreshold >= GameRules::MaxThreshold) {
        HintThreshold = GameRules::MaxThreshold;
        setHintButton(true, true);
    } else if (!m_hintsEnabled && HintThreshold <= 0) {
        HintThreshold = 0;
        setHintButton(false, false);
    }
}

void GameBoard::whenShown()
{
    m_log.trace(u"Hangman WhenShownMenu"_s);
    // The user sees before pressing OK what an answer does that the board cannot show as
    // given: the gallows has ten parts, so from 0 to 10 wrong guesses can remain.
    const auto remark = [](const QString &text) -> QString {
        if (!NumberText::isNumeric(text))
            return tr("Not a number: OK leaves the setting as it is.");
        switch (GameRules::thresholdRange(text)) {
        case GameRules::ThresholdRange::Above:
            return tr("At most 10: the gallows has ten parts. OK sets 10, the hint always offered.");
        case GameRules::ThresholdRange::Below:
            return tr("At least 0: OK sets 0, which turns hints off.");
        case GameRules::ThresholdRange::Within:
            break;
        }
        return {};
    };
    const std::optional<QString> answer = m_prompter.checkedInputBox(
        tr("How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)"),
        QString::number(HintThreshold), remark);
    const std::optional<qint16> threshold = GameRules::thresholdFromAnswer(answer.value_or(QString()));
    if (!threshold)
        return;
    HintThreshold = *threshold;
    if (HintThreshold == GameRules::MaxThreshold)
        setHintButton(true, true);
    else if (HintThreshold == 0)
        setHintButton(false, false);
}

void GameBoard::toggleKeyboardEnabled()
{
    m_log.trace(u"Hangman EnableKeyboardMenu.Click"_s);
    setKeyboardEnabled(!m_keyboardEnabled);
}

void GameBoard::togglePlainLetters()
{
    m_log.trace(u"Hangman PlainLettersMenu.Click"_s);
    setPlainLetters(!m_plainLetters);
    // The word in play was laid out on the other tiles; a guess being revealed or an end
    // in progress finishes first, and the next game has the new tiles.
    if (m_phase == Phase::Playing && !m_guessing)
        SetUpGameWord();
}

void GameBoard::setPlainLetters(bool ticked)
{
    m_plainLetters = ticked;
    Q_EMIT plainLettersChanged(ticked);
}

void GameBoard::setHintsEnabled(bool ticked)
{
    m_hintsEnabled = ticked;
    Q_EMIT hintsEnabledChanged(ticked);
}

void GameBoard::setKeyboardEnabled(bool ticked)
{
    m_keyboardEnabled = ticked;
    Q_EMIT keyboardEnabledChanged(ticked);
}

void GameBoard::clearBoard()
{
    ++m_game;
    m_phase = Phase::NoGame;
    hideGallows();
    LettersShown = 0;
    for (int tile = 0; tile < tileCount(); ++tile)
        setTile(tile, false);
    for (int index = 0; index < SlotCount; ++index)
        setSlot(index, {GameRules::hiddenSlotCaption(), false});
    UsedWordCount = 0;
    MissCount = 0;
}

void GameBoard::hideGallows()
{
    if (std::find(m_partVisible.begin(), m_partVisible.end(), true) == m_partVisible.end())
        return;
    m_partVisible.fill(false);
    Q_EMIT gallowsChanged();
}

TileSet GameBoard::tilesOfTheList() const
{
    // The entries the picks draw from, as they are picked.
    TileSet::Chooser chooser(m_plainLetters);
    const qsizetype count = std::min<qsizetype>(m_wordList.WordCount, m_wordList.WordTable.size());
    for (qsizetype i = 0; i < count; ++i)
        chooser.add(m_wordList.WordTable.at(i).Word);
    return chooser.tileSet(ListLanguage::resolve(m_wordList.LanguageCode, chooser.census()));
}

void GameBoard::setTileSet(const TileSet &tiles)
{
    if (tiles == m_tileSet)
        return;
    m_tileSet = tiles;
    m_tileEnabled = QList<bool>(tiles.size(), false);
    m_tileStates = QList<GameRules::TileState>(tiles.size(), GameRules::TileState::NotGuessed);
    Q_EMIT tileSetChanged();
}

void GameBoard::setTile(int tile, bool enabled, GameRules::TileState state)
{
    bool &isEnabled = m_tileEnabled[tile];
    GameRules::TileState &tileState = m_tileStates[tile];
    if (isEnabled == enabled && tileState == state)
        return;
    isEnabled = enabled;
    tileState = state;
    Q_EMIT tileChanged(tile);
}

void GameBoard::setSlot(int index, const GameRules::Slot &slot)
{
    GameRules::Slot &state = m_slots.at(std::size_t(index));
    if (state == slot)
        return;
    state = slot;
    Q_EMIT slotChanged(index);
}

void GameBoard::showPart(int part)
{
    m_partVisible.at(std::size_t(part)) = true;
    Q_EMIT gallowsChanged();
}

void GameBoard::setHintButton(bool visible, bool giveFocus)
{
    m_hintButtonVisible = visible;
    Q_EMIT hintButtonChanged(visible, giveFocus);
}
