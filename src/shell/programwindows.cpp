#include "programwindows.h"

#include "aboutform.h"
#include "mainwindow.h"
#include "titlepage.h"
#include "welcomedialog.h"

#include "editor/databaseeditor.h"
#include "transfer/createnewlist.h"
#include "transfer/customwordlisteditor.h"
#include "editor/editmathform.h"
#include "ui/programstate.h"
#include "wordlists/samefile.h"

#include <QTimer>

#include <utility>


ProgramWindows::ProgramWindows(ProgramState &state)
    : m_state(state)
    , m_titlePage(std::make_unique<TitlePage>(state))
{
    connect(m_titlePage.get(), &TitlePage::finished, this, &ProgramWindows::showMainWindow);
    // Back at the game, the tools that a new list was made with are done with it; one
    // closed without a word in it (by its close box, which offers no chooser) leaves the
    // game the list it played before.
    connect(&m_state.activation, &ActivationTracker::activeWindowChanged, this, [this](QWidget *window) {
        if (!window || window != m_mainWindow.get())
            return;
        if (m_state.wordList.WordCount <= 0)
            returnToListSetAside();
        m_listSetAside.clear();
    });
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
    connect(main, &MainWindow::createNewListRequested, this, &ProgramWindows::showCreateNewList);
    connect(main, &MainWindow::transferWordsRequested, this, &ProgramWindows::runTransferWindow);
    main->show();
}

WelcomeDialog &ProgramWindows::welcomeDialog()
{
    if (!m_welcome) {
        m_welcome = new WelcomeDialog(m_state, m_mainWindow.get());
        connect(m_welcome, &WelcomeDialog::createNewListRequested, this, &ProgramWindows::runCreateNewList);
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
    m_choosing = true;
    welcomeDialog().exec();
    m_choosing = false;
    // The main window's activation goes on when this returns; the windows asked for
    // meanwhile come up after it, in the order asked.
    for (std::function<void()> &show : std::exchange(m_afterChoosing, {}))
        QTimer::singleShot(0, this, std::move(show));
}

void ProgramWindows::showWhenUsable(std::function<void()> show)
{
    if (m_choosing)
        m_afterChoosing.append(std::move(show));
    else
        show();
}

void ProgramWindows::offerWordList()
{
    if (returnToListSetAside())
        return;
    if (m_choosing) {
        // Asked for from inside the modal chooser (its Create a New Word List cancelled):
        // it comes back, modeless, once it has closed.
        showWhenUsable([this] { offerWordList(); });
        return;
    }
    WelcomeDialog &welcome = welcomeDialog();
    welcome.setModal(false);
    welcome.show();
    welcome.raise();
}

bool ProgramWindows::returnToListSetAside()
{
    const QString previous = std::exchange(m_listSetAside, {});
    if (previous.isEmpty())
        return false;
    WordList &list = m_state.wordList;
    list.CurrentWordList = previous;
    list.LoadDatabase();
    return list.WordCount > 0;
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

CreateNewList *ProgramWindows::createNewList() const
{
    return m_createNewList;
}

CustomWordListEditor *ProgramWindows::transferWindow() const
{
    return m_transferWindow;
}

CreateNewList &ProgramWindows::createNewListDialog()
{
    if (!m_createNewList) {
        m_createNewList = new CreateNewList(m_state, m_mainWindow.get());
        connect(m_createNewList, &CreateNewList::transferRequested, this, [this] {
            showWhenUsable([this] { showTransferWindow(); });
        });
        connect(m_createNewList, &CreateNewList::editorRequested, this, [this] {
            showWhenUsable([this] { showEditor(); });
        });
        connect(m_createNewList, &CreateNewList::wordListNeeded, this, &ProgramWindows::offerWordList);
        connect(m_createNewList, &CreateNewList::listSetAside, this,
                [this](const QString &path) { m_listSetAside = path; });
        // Cancelled, the dialog changed nothing: a game in progress goes on.
        connect(m_createNewList, &CreateNewList::cancelled, m_mainWindow.get(),
                &MainWindow::letGameGoOnAtNextActivation);
        connect(m_createNewList, &CreateNewList::editorFileNamed, this,
                [this](const QString &path) { databaseEditor().showFileName(path); });
    }
    return *m_createNewList;
}

CustomWordListEditor &ProgramWindows::transferWindowDialog()
{
    if (!m_transferWindow) {
        m_transferWindow = new CustomWordListEditor(m_state, m_mainWindow.get());
        connect(m_transferWindow, &CustomWordListEditor::wordListNeeded, this, &ProgramWindows::offerWordList);
    }
    return *m_transferWindow;
}

void ProgramWindows::showCreateNewList()
{
    CreateNewList &dialog = createNewListDialog();
    dialog.setModal(false);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void ProgramWindows::runCreateNewList()
{
    createNewListDialog().exec();
}

void ProgramWindows::runTransferWindow()
{
    CustomWordListEditor &window = transferWindowDialog();
    // Already up, modeless, for a new list: it only comes to the front.
    if (window.isVisible()) {
        window.raise();
        window.activateWindow();
        return;
    }
    keepSourceApartFromDestination();
    window.exec();
}

void ProgramWindows::keepSourceApartFromDestination()
{
    // The source is the list the game plays, which a transfer may have made of the last
    // destination: then that list is the source again, and no destination is chosen yet.
    if (WordLists::namesSameFile(m_state.DestinationWordList, m_state.wordList.CurrentWordList))
        m_state.DestinationWordList.clear();
}

void ProgramWindows::showTransferWindow()
{
    keepSourceApartFromDestination();
    CustomWordListEditor &window = transferWindowDialog();
    window.setModal(false);
    window.show();
    window.raise();
    window.activateWindow();
}
