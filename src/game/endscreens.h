#pragma once

#include <QString>

// The two screens that end a game. The main window shows its win and loss screens
// through this; tests of the game's logic use a fake.
class EndScreens
{
public:
    virtual ~EndScreens() = default;

    // Fills the win screen with word and definition, shows it modally and returns
    // when it has been closed (OK or its close box).
    virtual void showWin(const QString &word, const QString &definition) = 0;
    // The same with the loss screen.
    virtual void showLoss(const QString &word, const QString &definition) = 0;
};
