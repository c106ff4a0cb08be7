#pragma once

#include <QLabel>

// One of the 26 letter tiles: a light grey label with its letter, clicked to guess
// the letter. A used tile is disabled: it stays in place with its letter greyed.
class LetterTile : public QLabel
{
    Q_OBJECT

public:
    explicit LetterTile(QChar letter, QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
