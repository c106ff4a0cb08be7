/*
 * Shows the win, loss and hint screens over the board. Each call readies its screen, fills it,
 * scales it to the board, centres it, passes its say-again button to the speech if there is one,
 * then runs it modally and returns when it closes. The win and loss screens are kept through
 * QPointer, so one deleted elsewhere reads as null and is built again at its next use.
 */
#include "endscreendialogs.h"

#include "boardview.h"
#include "congratsdialog.h"
#include "hintbox.h"
#include "sayagainbutton.h"
#include "screenspeech.h"
#include "sorrydialog.h"

EndScreenDialogs::EndScreenDialogs(TraceLog &log, ActivationTracker &activation, BoardView &view)
    : m_log(log)
    , m_activation(activation)
    , m_view(view)
{
}

void EndScreenDialogs::loadWinScreen()
{
    if (!m_congrats)
        m_congrats = new CongratsDialog(m_log, m_activation, m_view.window());
}

void EndScreenDialogs::showWin(const QString &word, const QString &definition)
{
    loadWinScreen();
    m_congrats->fill(word, definition);
    m_congrats->setScale(m_view.scale());
    m_view.centreOverBoard(m_congrats);
    // The speech gets the button before exec, because exec blocks until the screen is closed.
    if (m_speech)
        m_speech->endScreenShowing(word, definition, m_congrats->sayAgainButton());
    m_congrats->exec();
}

void EndScreenDialogs::showLoss(const QString &word, const QString &definition)
{
    if (!m_sorry)
        m_sorry = new SorryDialog(m_log, m_activation, m_view.window());
    m_sorry->fill(word, definition);
    m_sorry->setScale(m_view.scale());
    m_view.centreOverBoard(m_sorry);
    if (m_speech)
        m_speech->endScreenShowing(word, definition, m_sorry->sayAgainButton());
    m_sorry->exec();
}

void EndScreenDialogs::showHint(const QString &text)
{
    // However long the hint, the box and its OK stay within the board.
    HintBox box(text, m_view.scale(), m_view.boardRect().height() * 2 / 3, m_view.window());
    if (m_speech)
        m_speech->hintShowing(text, box.sayAgainButton());
    box.adjustSize();
    m_view.centreOverBoard(&box);
    box.exec();
}

CongratsDialog *EndScreenDialogs::winScreen() const
{
    return m_congrats;
}

SorryDialog *EndScreenDialogs::lossScreen() const
{
    return m_sorry;
}
