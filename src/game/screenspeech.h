#pragma once

#include <QString>

class QAbstractButton;

// What the screens over the board say aloud. The end screens and the hint box tell it
// when they show, and give it their "Say It Again" button to show, enable and explain.
class ScreenSpeech
{
public:
    virtual ~ScreenSpeech() = default;

    // A win or loss screen with word and definition is about to show.
    virtual void endScreenShowing(const QString &word, const QString &definition, QAbstractButton *sayAgain) = 0;
    // The hint box with hint (the word blanked out) is about to show.
    virtual void hintShowing(const QString &hint, QAbstractButton *sayAgain) = 0;
};
