#pragma once

#include "gamerules.h"

#include <QLabel>

// One tile of the board: a light grey label with its symbol (a letter, a digit),
// clicked to guess it. A used tile is disabled: it stays in place with its symbol
// greyed, and a mark in its corner, a tick or a cross, says whether the symbol was in
// the word, so that the result does not rest on colour alone.
class LetterTile : public QLabel
{
    Q_OBJECT

public:
    explicit LetterTile(QChar symbol, QWidget *parent = nullptr);

    QChar symbol() const { return text().at(0); }
    GameRules::TileState state() const { return m_state; }
    void setState(GameRules::TileState state);
    // What the tile says of its state in words, for a screen reader.
    QString stateDescription() const;

    // Guesses the letter as a click does; nothing when the tile is disabled.
    void press();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintMark(QPainter &painter) const;

    bool m_pressed = false;
    GameRules::TileState m_state = GameRules::TileState::NotGuessed;
};
