#include "startupsequence.h"

#include "mainwindow.h"
#include "titlepage.h"
#include "welcomedialog.h"

StartupSequence::StartupSequence(ProgramState &state)
    : m_state(state)
    , m_titlePage(std::make_unique<TitlePage>(state, [this] { showMainWindow(); }))
{
}

// The chooser, a child of the main window, is destroyed before it: members go in reverse order.
StartupSequence::~StartupSequence() = default;

void StartupSequence::start()
{
    m_titlePage->show();
}

void StartupSequence::showMainWindow()
{
    m_mainWindow = std::make_unique<MainWindow>(m_state);
    m_mainWindow->setWelcomeChooser([this] { showWelcome(); });
    m_mainWindow->show();
}

void StartupSequence::showWelcome()
{
    if (!m_welcome)
        m_welcome = std::make_unique<WelcomeDialog>(m_state, m_mainWindow.get());
    m_welcome->exec();
}
