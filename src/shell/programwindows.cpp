#include "programwindows.h"

#include "aboutform.h"
#include "mainwindow.h"
#include "titlepage.h"
#include "welcomedialog.h"

#include "ui/programstate.h"

#include <QCoreApplication>

ProgramWindows::ProgramWindows(ProgramState &state)
    : m_state(state)
    , m_titlePage(std::make_unique<TitlePage>(state))
{
    connect(m_titlePage.get(), &TitlePage::finished, this, &ProgramWindows::showMainWindow);
}

// The windows parented to the main window are destroyed with it.
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::start()
{
    m_titlePage->show();
}

void ProgramWindows::showMainWindow()
{
    m_mainWindow = std::make_unique<MainWindow>(m_state);
    MainWindow *main = m_mainWindow.get();
    connect(main, &MainWindow::wordListNeeded, this, &ProgramWindows::chooseWordList);
    connect(main, &MainWindow::programEnded, this, [] { QCoreApplication::exit(0); });
    connect(main, &MainWindow::aboutRequested, this, &ProgramWindows::showAbout);
    // Edit Word List (editWordListRequested) and Transfer Words (transferWordsRequested)
    // are connected here as their windows arrive.
    main->show();
}

WelcomeDialog &ProgramWindows::welcomeDialog()
{
    if (!m_welcome) {
        m_welcome = new WelcomeDialog(m_state, m_mainWindow.get());
        // "Create a new word list" (createNewListRequested) is connected here when the
        // Create a New Word List dialog arrives.
    }
    return *m_welcome;
}

void ProgramWindows::chooseWordList()
{
    welcomeDialog().exec();
}

void ProgramWindows::offerWordList()
{
    WelcomeDialog &welcome = welcomeDialog();
    welcome.setModal(false);
    welcome.show();
    welcome.raise();
}

WelcomeDialog *ProgramWindows::welcome() const
{
    return m_welcome;
}

void ProgramWindows::showAbout()
{
    if (!m_about)
        m_about = new AboutForm(m_state, m_mainWindow.get());
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

AboutForm *ProgramWindows::about() const
{
    return m_about;
}
