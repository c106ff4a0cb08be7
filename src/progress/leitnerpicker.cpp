/*
 * Implements the Leitner scheduling described in the header over a hash of per-word states keyed
 * by trimmed, case-folded text. replay rebuilds the states from stored games and then calls
 * beginSitting, which fills the due list; record updates a state after each game and keeps the
 * returning and due lists current; pick chooses among returning words, then due words, then random
 * draws. pick reads the list only through the wordAt callback, and lastIndex caches each word's
 * position so that most lookups need no scan.
 */
#include "leitnerpicker.h"

#include <algorithm>

LeitnerPicker::LeitnerPicker(quint32 seed)
    : m_random(seed)
{
}

// Box 3 last played in sitting 5 rests through sitting 7 (7 − 5 = 2 < 3) and is due from sitting 8
// on; boxes above 4 all wait 8.
int LeitnerPicker::interval(int box)
{
    switch (box) {
    case 0:
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 5;
    default:
        return 8;
    }
}

void LeitnerPicker::apply(WordState &state, GameRecord::Outcome outcome, int wrongGuesses, qint64 sitting)
{
    switch (outcome) {
    case GameRecord::Outcome::Lost:
        state.box = 1;
        state.lostAtGame = m_gamesThisSitting;
        break;
    case GameRecord::Outcome::Won:
        // A word in box 0 or 1 won cleanly goes to box 2; box 5 stays at 5. A win with more wrong
        // guesses only lifts a new word to box 1.
        if (wrongGuesses <= 1)
            state.box = std::min(LastBox, std::max(state.box, 1) + 1);
        else
            state.box = std::max(state.box, 1);
        // lostAtGame holds the game number as counted before record increments it, so a word lost
        // in game 2 waits while the count is 3, 4 or 5 and can return at 6.
        state.lostAtGame = -1;
        break;
    case GameRecord::Outcome::GivenUp:
        // Still waiting, if lost before: it comes back later in the sitting.
        return;
    }
    // Reached only for a win or a loss; a game given up leaves the box, the sitting and any
    // pending return untouched.
    state.lastSitting = sitting;
}

void LeitnerPicker::replay(const QList<GameRecord> &games)
{
    m_states.clear();
    m_returning.clear();
    m_due.clear();
    m_gamesThisSitting = 0;
    for (const GameRecord &game : games) {
        WordState &state = m_states[key(game.word)];
        apply(state, game.outcome, game.wrongGuesses, game.sitting);
        // Past losses belong to earlier sittings, so no replayed word is left waiting to return.
        state.lostAtGame = -1;
    }
    if (!games.isEmpty())
        m_lastWord = key(games.constLast().word);
    // Taking the maximum keeps a sitting number already reached in this run from going backwards
    // when the stored games are older.
    beginSitting(std::max(m_sitting, games.isEmpty() ? 0 : games.constLast().sitting));
}

void LeitnerPicker::beginSitting(qint64 sitting)
{
    m_sitting = sitting;
    m_gamesThisSitting = 0;
    m_returning.clear();
    m_due.clear();
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        it->lostAtGame = -1;
        // Only words that have been played (box above 0) and are not resting become due; new words
        // come from the random draw.
        if (it->box > 0 && !isResting(*it))
            m_due.append(it.key());
    }
    // The words that waited longest first, then the lower boxes.
    std::sort(m_due.begin(), m_due.end(), [this](const QString &a, const QString &b) {
        const WordState &sa = m_states[a];
        const WordState &sb = m_states[b];
        return std::pair(sa.box, sa.lastSitting) < std::pair(sb.box, sb.lastSitting);
    });
}

void LeitnerPicker::record(const QString &word, GameRecord::Outcome outcome, int wrongGuesses)
{
    const QString k = key(word);
    WordState &state = m_states[k];
    apply(state, outcome, wrongGuesses, m_sitting);
    // Removing before the optional append keeps each word at most once in m_returning, moved to
    // the end when lost again.
    m_returning.removeAll(k);
    if (state.lostAtGame >= 0)
        m_returning.append(k);
    // A given-up due word stays on the due list and can be offered again.
    if (outcome != GameRecord::Outcome::GivenUp)
        m_due.removeAll(k);
    ++m_gamesThisSitting;
}

bool LeitnerPicker::isResting(const WordState &state) const
{
    return state.box > 0 && m_sitting - state.lastSitting < interval(state.box);
}

bool LeitnerPicker::isWaiting(const WordState &state) const
{
    return state.lostAtGame >= 0 && m_gamesThisSitting - state.lostAtGame < ReturnGap;
}

qsizetype LeitnerPicker::find(const QString &wordKey, qsizetype count,
                              const std::function<QString(qsizetype)> &wordAt)
{
    // operator[] adds a default state for a word not seen before, which is where lastIndex is then
    // cached.
    WordState &state = m_states[wordKey];
    if (state.lastIndex >= 0 && state.lastIndex < count && key(wordAt(state.lastIndex)) == wordKey)
        return state.lastIndex;
    for (qsizetype i = 0; i < count; ++i) {
        if (key(wordAt(i)) == wordKey) {
            state.lastIndex = i;
            return i;
        }
    }
    return -1;
}

qsizetype LeitnerPicker::pick(qsizetype count, const std::function<QString(qsizetype)> &wordAt)
{
    if (count <= 0)
        return -1;
    // Marks the word as the last one played, so the next pick avoids it, and caches the index for
    // words that already have a state.
    const auto chosen = [this](qsizetype index, const QString &wordKey) {
        m_lastWord = wordKey;
        auto it = m_states.find(wordKey);
        if (it != m_states.end())
            it->lastIndex = index;
        return index;
    };

    // A word lost this sitting, once enough other games have passed.
    for (qsizetype n = 0; n < m_returning.size(); ++n) {
        const QString wordKey = m_returning.at(n);
        if (wordKey == m_lastWord || isWaiting(m_states.value(wordKey)))
            continue;
        const qsizetype index = find(wordKey, count, wordAt);
        if (index >= 0)
            return chosen(index, wordKey);
        // No longer in this list: it comes back when its list is played.
    }

    // Every other game, a word that has rested long enough.
    if (m_gamesThisSitting % 2 == 0) {
        for (qsizetype n = 0; n < m_due.size(); ++n) {
            const QString wordKey = m_due.at(n);
            if (wordKey == m_lastWord)
                continue;
            const qsizetype index = find(wordKey, count, wordAt);
            if (index >= 0) {
                m_due.removeAt(n);
                return chosen(index, wordKey);
            }
        }
    }

    // Otherwise a word drawn at random that is neither resting, waiting nor the last.
    qsizetype fallback = -1;
    QString fallbackKey;
    for (int draw = 0; draw < DrawLimit; ++draw) {
        const auto index = qsizetype(m_random.bounded(quint64(count)));
        const QString wordKey = key(wordAt(index));
        // With a single word the last word is allowed, since no other exists.
        if (wordKey == m_lastWord && count > 1)
            continue;
        const auto it = m_states.constFind(wordKey);
        // A word with no state is new and always eligible; the first resting or waiting word drawn
        // is kept as a fallback.
        if (it == m_states.cend() || (!isResting(*it) && !isWaiting(*it)))
            return chosen(index, wordKey);
        if (fallback < 0) {
            fallback = index;
            fallbackKey = wordKey;
        }
    }
    if (fallback >= 0)
        return chosen(fallback, fallbackKey);
    // Every draw met the last word: any other word will do.
    for (qsizetype i = 0; i < count; ++i) {
        const QString wordKey = key(wordAt(i));
        if (wordKey != m_lastWord)
            return chosen(i, wordKey);
    }
    return chosen(0, key(wordAt(0)));
}
