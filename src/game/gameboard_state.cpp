// What the board shows and how it changes: clearing it, its tiles, slots, gallows, hint
// button and question, and a game kept aside while a list tool is open.
#include "gameboard.h"

#include "wordlists/wordlist.h"

#include <algorithm>
#include <utility>

// A game kept aside survives the clear, and its gallows, tiles and slots are restored later by
// resumeGameSetAside.
void GameBoard::clearBoard()
{
    // A game kept aside is not given up yet: it may go on when the list tool closes.
    if (m_phase == Phase::Playing && !m_aside)
        Q_EMIT gameGivenUp();
    ++m_game;
    m_phase = Phase::NoGame;
    hideGallows();
    LettersShown = 0;
    setQuestion({}, {});
    // Every tile goes back to disabled and NotGuessed; setTile signals only for the tiles that
    // actually change.
    for (int tile = 0; tile < tileCount(); ++tile)
        setTile(tile, false);
    // All SlotCount slots are reset, not just the old word's length, so a longer previous word
    // leaves nothing behind.
    for (int index = 0; index < SlotCount; ++index)
        setSlot(index, {GameRules::hiddenSlotCaption(), false});
    UsedWordCount = 0;
    MissCount = 0;
}

void GameBoard::hideGallows()
{
    // An empty gallows returns here, which spares the views a gallowsChanged signal.
    if (std::find(m_partVisible.begin(), m_partVisible.end(), true) == m_partVisible.end())
        return;
    m_partVisible.fill(false);
    Q_EMIT gallowsChanged();
}

void GameBoard::setTileSet(const TileSet &tiles)
{
    // An equal set keeps its tiles' enabled and guessed states; only a different set resets every
    // tile, sized to the new set.
    if (tiles == m_tileSet)
        return;
    m_tileSet = tiles;
    m_tileEnabled = QList<bool>(tiles.size(), false);
    m_tileStates = QList<GameRules::TileState>(tiles.size(), GameRules::TileState::NotGuessed);
    Q_EMIT tileSetChanged();
}

void GameBoard::setTile(int tile, bool enabled, GameRules::TileState state)
{
    // tile must be an index of the current tile set, whose lists setTileSet sized.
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
    // Signals on every call, even for a part that was already shown.
    m_partVisible.at(std::size_t(part)) = true;
    Q_EMIT gallowsChanged();
}

void GameBoard::setHintButton(bool visible, bool giveFocus)
{
    m_hintButtonVisible = visible;
    // hintButtonVisible() is read back rather than visible because it also depends on the question
    // state that setQuestion changes; focus is asked for only when the button ends up visible.
    Q_EMIT hintButtonChanged(hintButtonVisible(), giveFocus && hintButtonVisible());
}

void GameBoard::setQuestion(const QString &word, const QString &definition)
{
    const bool number = GameRules::isNumber(word);
    const QString question = GameRules::questionFor(word, definition);
    if (number == m_numberWord && question == m_question)
        return;
    // A change of question can flip the button's visibility, so it is compared before and after
    // and reported, without focus, only when it flips.
    const bool buttonWasVisible = hintButtonVisible();
    m_numberWord = number;
    m_question = question;
    Q_EMIT questionChanged();
    if (hintButtonVisible() != buttonWasVisible)
        Q_EMIT hintButtonChanged(hintButtonVisible(), false);
}

void GameBoard::dropGameAside()
{
    // Only a game that was actually kept aside is reported as given up.
    if (std::exchange(m_aside, std::nullopt))
        Q_EMIT gameGivenUp();
}

void GameBoard::setGameAside()
{
    // Any earlier saved game is dropped first, so a board that cannot be set aside (no game,
    // mid-guess or abandoned) leaves none.
    m_aside.reset();
    if (m_phase != Phase::Playing || m_guessing || m_abandoned)
        return;
    // The list's first WordCount entries, capped at the table's size, are saved so a resume can
    // tell whether the list changed.
    const qsizetype count = std::min<qsizetype>(m_wordList.WordCount, m_wordList.WordTable.size());
    m_aside = GameAside{m_wordList.CurrentWordList, m_wordList.WordTable.first(std::max<qsizetype>(count, 0)),
                        GameWord, GameDefinition, WordLength, WordLetters, LettersShown, MissCount,
                        UsedWords, UsedWordCount, UsedWordChecks, m_tileSet, m_tileEnabled, m_tileStates,
                        m_slots, m_found, m_partVisible};
}

bool GameBoard::resumeGameSetAside()
{
    // Taking the saved game out first means it is used at most once, whether it resumes or is
    // given up.
    std::optional<GameAside> aside = std::exchange(m_aside, std::nullopt);
    if (!aside)
        return false;
    const qsizetype count = std::min<qsizetype>(m_wordList.WordCount, m_wordList.WordTable.size());
    if (m_phase != Phase::NoGame || m_abandoned || m_wordList.CurrentWordList != aside->list
        || count != aside->entries.size() || m_wordList.WordTable.first(std::max<qsizetype>(count, 0)) != aside->entries) {
        Q_EMIT gameGivenUp();
        return false;
    }

    ++m_game;
    GameWord = aside->word;
    GameDefinition = aside->definition;
    WordLength = aside->wordLength;
    WordLetters = aside->wordLetters;
    LettersShown = aside->lettersShown;
    MissCount = aside->missCount;
    UsedWords = aside->usedWords;
    UsedWordCount = aside->usedWordCount;
    UsedWordChecks = aside->usedWordChecks;
    // The tile set comes before the tile loop because a different set resizes the lists that
    // setTile indexes.
    setTileSet(aside->tileSet);
    for (int tile = 0; tile < tileCount(); ++tile)
        setTile(tile, aside->tileEnabled.at(tile), aside->tileStates.at(tile));
    m_found = aside->found;
    for (int index = 0; index < SlotCount; ++index)
        setSlot(index, aside->slots.at(std::size_t(index)));
    m_partVisible = aside->partVisible;
    Q_EMIT gallowsChanged();
    // The hint button kept its state: clearing the board leaves it.
    setQuestion(GameWord, GameDefinition);
    m_phase = Phase::Playing;
    return true;
}
