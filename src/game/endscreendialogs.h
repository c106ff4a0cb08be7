#pragma once

#include "endscreens.h"
#include "hintscreen.h"

#include <QPointer>

class ActivationTracker;
class BoardView;
class CongratsDialog;
class ScreenSpeech;
class SorryDialog;
class TraceLog;

// The screens the main window shows over its board, each modal over the main window,
// at the board's scale and in the middle of it: the win screen and the loss screen,
// each created at its first use and then kept, and the hint's box.
class EndScreenDialogs : public EndScreens, public HintScreen
{
public:
    EndScreenDialogs(TraceLog &log, ActivationTracker &activation, BoardView &view);

    // What the screens say aloud; none says nothing and shows no "Say It Again".
    void setSpeech(ScreenSpeech *speech) { m_speech = speech; }

    // Creates the win screen, hidden, unless it exists (its animation timer starts then).
    void loadWinScreen();

    void showWin(const QString &word, const QString &definition) override;
    void showLoss(const QString &word, const QString &definition) override;
    void showHint(const QString &text) override;

    // The screens once created; null before.
    CongratsDialog *winScreen() const;
    SorryDialog *lossScreen() const;

private:
    TraceLog &m_log;
    ActivationTracker &m_activation;
    BoardView &m_view;
    QPointer<CongratsDialog> m_congrats;
    QPointer<SorryDialog> m_sorry;
    ScreenSpeech *m_speech = nullptr;
};
