#pragma once

#include "gamerules.h"

#include <QLabel>

// One of the 26 letter tiles: a light grey label with its letter, clicked to guess
// the letter. A used tile is disabled: it stays in place with its letter greyed, and a
// mark in its corner, a tick or a cross, says whether the letter was in the word, so
// that the result does not rest on colour alone.
class LetterTile : public QLabel
{
    Q_OBJECT

public:
    explicit LetterTile(QChar letter, QWidget *parent = nullptr);

    QChar letter() const { return text().at(0); }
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
