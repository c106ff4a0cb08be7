#pragma once

#include "gamerecord.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <functional>

// Picks a player's next word so that the words they missed come back sooner and the words
// they know come back later (Leitner boxes). Time is counted in sittings: a sitting is a
// start of the program or a change of player, since a class does not play every day.
//
// - A word never played is in box 0. A lost word goes to box 1 and comes back in the same
//   sitting after ReturnGap - 1 other games.
// - A word won with at most one wrong guess moves up a box (at most LastBox); a word won
//   with more stays in its box; a game given up changes nothing.
// - A word in box b rests for interval(b) sittings after it was last played; then it is
//   due, and due words are offered before new ones every other game.
// - The same word never comes twice in a row.
// Words are known by their text, whatever list they come from.
class LeitnerPicker
{
public:
    static constexpr int LastBox = 5;
    // A lost word comes back after ReturnGap - 1 other games.
    static constexpr int ReturnGap = 4;
    // Random draws looked at for a word that is neither resting nor just played.
    static constexpr int DrawLimit = 24;

    struct WordState
    {
        int box = 0;
        qint64 lastSitting = 0;
        // The game of the sitting (see gamesThisSitting) at which it was lost; -1 when it
        // is not waiting to come back in this sitting.
        qint64 lostAtGame = -1;
        // Where it was last found in the list, to find it again without a search.
        qsizetype lastIndex = -1;
    };

    explicit LeitnerPicker(quint32 seed = QRandomGenerator::system()->generate());

    // Sittings of this many or more since the word was last played make it due again.
    static int interval(int box);

    // Rebuilds the boxes from the player's games in the order they were played.
    void replay(const QList<GameRecord> &games);
    // A new sitting begins: the words lost in the last one wait no longer for it.
    void beginSitting(qint64 sitting);
    qint64 sitting() const { return m_sitting; }
    qint64 gamesThisSitting() const { return m_gamesThisSitting; }
    // A game of word ended so.
    void record(const QString &word, GameRecord::Outcome outcome, int wrongGuesses);

    // The index of the next word among count words, wordAt(i) giving the text of each.
    // -1 when count is 0.
    qsizetype pick(qsizetype count, const std::function<QString(qsizetype)> &wordAt);

    WordState state(const QString &word) const { return m_states.value(key(word)); }

private:
    static QString key(const QString &word) { return word.trimmed().toCaseFolded(); }
    bool isResting(const WordState &state) const;
    bool isWaiting(const WordState &state) const;
    qsizetype find(const QString &wordKey, qsizetype count, const std::function<QString(qsizetype)> &wordAt);
    void apply(WordState &state, GameRecord::Outcome outcome, int wrongGuesses, qint64 sitting);

    QRandomGenerator m_random;
    QHash<QString, WordState> m_states;
    qint64 m_sitting = 0;
    qint64 m_gamesThisSitting = 0;
    QString m_lastWord;
    // Lost this sitting, in the order they were lost.
    QStringList m_returning;
    // Due this sitting, in the order they were found due.
    QStringList m_due;
};
