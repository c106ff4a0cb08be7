#pragma once

#include <QString>

// Where "Show Hint" shows its text. The main window shows it in a box over the board;
// without one, the board gives it to its Prompter as a message.
class HintScreen
{
public:
    virtual ~HintScreen() = default;

    // Shows text with an OK button only and returns when it has been closed.
    virtual void showHint(const QString &text) = 0;
};
