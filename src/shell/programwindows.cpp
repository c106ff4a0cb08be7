#include "programwindows.h"

#include "aboutform.h"
#include "mainwindow.h"
#include "titlepage.h"
#include "welcomedialog.h"

#include "editor/databaseeditor.h"
#include "editor/editmathform.h"
#include "ui/programstate.h"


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
    connect(main, &MainWindow::programEnded, this, &ProgramWindows::programEnded);
    connect(main, &MainWindow::aboutRequested, this, &ProgramWindows::showAbout);
    connect(main, &MainWindow::editWordListRequested, this, &ProgramWindows::editWordList);
    // Transfer Words (transferWordsRequested) is connected here when the transfer window
    // arrives.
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

DatabaseEditor &ProgramWindows::databaseEditor()
{
    if (!m_editor) {
        m_editor = new DatabaseEditor(m_state, m_mainWindow.get());
        connect(m_editor, &DatabaseEditor::wordListNeeded, this, &ProgramWindows::offerWordList);
        connect(m_editor, &DatabaseEditor::addMathRequested, this, &ProgramWindows::addMathFunctions);
    }
    return *m_editor;
}

void ProgramWindows::addMathFunctions()
{
    if (!m_mathForm)
        m_mathForm = new EditMathForm(m_state, m_editor);
    m_mathForm->exec();
}

void ProgramWindows::editWordList()
{
    DatabaseEditor &editor = databaseEditor();
    // Already open (shown modeless by the new-list dialog): brought to the front instead.
    if (editor.isVisible()) {
        editor.raise();
        editor.activateWindow();
        return;
    }
    editor.setModal(true);
    editor.exec();
}

void ProgramWindows::showEditor()
{
    DatabaseEditor &editor = databaseEditor();
    editor.setModal(false);
    editor.show();
    editor.raise();
    editor.activateWindow();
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

DatabaseEditor *ProgramWindows::editor() const
{
    return m_editor;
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
