#pragma once

#include <QLabel>

// One word slot: its character stands on a line of its own, with a clear gap between
// the two, so that a letter never merges with the line (F does not read as E, nor a
// hyphen as a colon). The caption "   " shows the line only: a letter still to guess.
class WordSlot : public QLabel
{
    Q_OBJECT

public:
    explicit WordSlot(QWidget *parent = nullptr);

    // The slot's line: the same place and thickness under every slot of one size.
    QRect lineRect() const;
    // The room the character stands in, its descent included, above the gap and the line.
    QRect characterRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
