#pragma once

#include <QDialog>

class QLabel;
class SayAgainButton;

// The hint as a message box with an OK button only, captioned with the program's title,
// at the scale of the board it is shown over, so that a class reads it from as far as
// it reads the board. At the board's designed size it is an ordinary message.
class HintBox : public QDialog
{
    Q_OBJECT

public:
    // Lines of the hint wrap at this width, in pixels of the board as designed.
    static constexpr int WrapWidth = 480;

    // maxTextHeight: the most room the text takes; a longer hint scrolls within it.
    HintBox(const QString &text, qreal scale, int maxTextHeight, QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }
    SayAgainButton *sayAgainButton() const { return m_sayAgain; }

private:
    QLabel *m_text = nullptr;
    SayAgainButton *m_sayAgain = nullptr;
};
