#pragma once

#include <QFrame>

class GameBoard;

// The bevelled panel of the word slots (SSPanel4). To a screen reader it is the word as
// one element named "Word", read as the slots show it; the slots themselves stay out of
// the accessibility tree.
class WordPanel : public QFrame
{
    Q_OBJECT

public:
    explicit WordPanel(const GameBoard &board, QWidget *parent = nullptr);

    // "_ _ A _ _": see GameBoard::spokenWord().
    QString spokenWord() const;
    // Tells a screen reader that the word reads differently now.
    void wordChanged();

private:
    const GameBoard &m_board;
};
