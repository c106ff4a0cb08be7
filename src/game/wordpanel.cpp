#include "wordpanel.h"

#include "gameboard.h"

#include <QAccessible>

WordPanel::WordPanel(const GameBoard &board, QWidget *parent)
    : QFrame(parent)
    , m_board(board)
{
    //: The word on the board being guessed, letter by letter.
    setAccessibleName(tr("Word"));
}

QString WordPanel::spokenWord() const
{
    return m_board.spokenWord();
}

void WordPanel::wordChanged()
{
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
