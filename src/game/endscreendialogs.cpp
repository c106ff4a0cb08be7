#include "endscreendialogs.h"

#include "congratsdialog.h"
#include "sorrydialog.h"

EndScreenDialogs::EndScreenDialogs(TraceLog &log, ActivationTracker &activation, QWidget *window)
    : m_log(log)
    , m_activation(activation)
    , m_window(window)
{
}

void EndScreenDialogs::loadWinScreen()
{
    if (!m_congrats)
        m_congrats = new CongratsDialog(m_log, m_activation, m_window);
}

void EndScreenDialogs::showWin(const QString &word, const QString &definition)
{
    loadWinScreen();
    m_congrats->fill(word, definition);
    m_congrats->exec();
}

void EndScreenDialogs::showLoss(const QString &word, const QString &definition)
{
    if (!m_sorry)
        m_sorry = new SorryDialog(m_log, m_activation, m_window);
    m_sorry->fill(word, definition);
    m_sorry->exec();
}

CongratsDialog *EndScreenDialogs::winScreen() const
{
    return m_congrats;
}

SorryDialog *EndScreenDialogs::lossScreen() const
{
    return m_sorry;
}
