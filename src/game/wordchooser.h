#pragma once

#include <QtGlobal>

class WordList;

// Chooses the board's next word in place of its own random pick and used-word history
// (see GameBoard::setWordChooser).
class WordChooser
{
public:
    virtual ~WordChooser() = default;
    // The index in list.WordTable of the next word, below list.WordCount; -1 for none.
    virtual qsizetype chooseWord(const WordList &list) = 0;
};
