#pragma once

#include "endscreens.h"

#include <QPointer>

class CongratsDialog;
class QWidget;
class SorryDialog;
class ActivationTracker;
class TraceLog;

// The end screens as the main window shows them: the win screen and the loss screen,
// each modal over the main window. Each is created at its first use and then kept.
class EndScreenDialogs : public EndScreens
{
public:
    EndScreenDialogs(TraceLog &log, ActivationTracker &activation, QWidget *window);

    // Creates the win screen, hidden, unless it exists (its animation timer starts then).
    void loadWinScreen();

    void showWin(const QString &word, const QString &definition) override;
    void showLoss(const QString &word, const QString &definition) override;

    // The screens once created; null before.
    CongratsDialog *winScreen() const;
    SorryDialog *lossScreen() const;

private:
    TraceLog &m_log;
    ActivationTracker &m_activation;
    QWidget *m_window;
    QPointer<CongratsDialog> m_congrats;
    QPointer<SorryDialog> m_sorry;
};
