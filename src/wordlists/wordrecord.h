#pragma once

#include <QString>

// One entry of a word list in memory.
struct WordRecord
{
    QString Word;
    QString Definition; // also the game's hint; may be empty
    // Marks an entry deleted in the editor or the transfer window and not saved since.
    bool Deleted = false;

    friend bool operator==(const WordRecord &, const WordRecord &) = default;
};
