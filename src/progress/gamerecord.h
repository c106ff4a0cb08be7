#pragma once

#include <QDateTime>
#include <QString>

// One game a player finished or gave up, as the progress store keeps it. The list is
// known by its file, the word by its text: a list that is edited or moved keeps the
// history of the words it still holds.
struct GameRecord
{
    enum class Outcome : int { Won = 0, Lost = 1, GivenUp = 2 };

    qint64 player = 0;
    QString listFile;
    QString word;
    Outcome outcome = Outcome::GivenUp;
    int wrongGuesses = 0;
    // The symbols guessed, in the order they were guessed.
    QString letters;
    QDateTime played;
    // The sitting of the player the game belongs to (see ProgressStore::beginSitting).
    qint64 sitting = 0;

    bool operator==(const GameRecord &) const = default;
};

struct Player
{
    qint64 id = 0;
    QString name;

    bool operator==(const Player &) const = default;
};
