#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AboutForm;
class CreateNewList;
class CustomWordListEditor;
class DatabaseEditor;
class EditMathForm;
class MainWindow;
class TitlePage;
class WelcomeDialog;
struct ProgramState;

// The owner of the program's windows. Each window is created at its first use and then
// hidden and shown again; one that its close box destroyed is created afresh at its next
// use. The windows do not know one another: they ask for the next one by a signal, and
// this class answers it.
//
// The road from start to the first game: the title page hands over to the main window,
// which asks for the Welcome chooser when it knows no list.
class ProgramWindows : public QObject
{
    Q_OBJECT

public:
    explicit ProgramWindows(ProgramState &state);
    ~ProgramWindows() override;

    // Shows the title page; the rest follows from its timer.
    void start();

    TitlePage &titlePage() const { return *m_titlePage; }
    // The windows once created; null before their first use.
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    WelcomeDialog *welcome() const;
    DatabaseEditor *editor() const;
    CreateNewList *createNewList() const;
    CustomWordListEditor *transferWindow() const;
    // The About box while it is open.
    AboutForm *about() const;

    // Edit Word List: the editor, modally; returns when it is hidden or closed.
    void editWordList();
    // The editor as an ordinary window, brought to the front when it is already shown.
    void showEditor();

Q_SIGNALS:
    // Exit or the main window's close box: the settings are stored and the files closed;
    // the receiver ends the program.
    void programEnded();

private:
    void showMainWindow();
    WelcomeDialog &welcomeDialog();
    DatabaseEditor &databaseEditor();
    // Add Math Functions: the arithmetic generator, modally over the editor.
    void addMathFunctions();
    // The main window's first activation found no list: the chooser, modally.
    void chooseWordList();
    // A word list tool closed while the game has no words: the chooser, modeless, over
    // the main window.
    void offerWordList();
    // The About box, without waiting for it; closing it destroys it.
    void showAbout();

    CreateNewList &createNewListDialog();
    CustomWordListEditor &transferWindowDialog();
    // Game, Create New Word List: the dialog, modeless.
    void showCreateNewList();
    // The chooser's "Create a new word list": the dialog, modally over the chooser.
    void runCreateNewList();
    // Edit, Transfer Words: the transfer window, modally.
    void runTransferWindow();
    // A new list was named for transferring words: the transfer window comes up modeless.
    void showTransferWindow();
    // The transfer window never opens with one file as both source and destination: a
    // destination that is the game's list is dropped, and the game keeps its list.
    void keepSourceApartFromDestination();
    // A list made by typing words was left without words: the game goes back to the
    // list it played before. False when there is none, or it has no words either.
    bool returnToListSetAside();
    // Runs show now, or, while the chooser is up modally, once it has closed and the main
    // window's activation has finished: a modeless window that came up under a modal
    // chooser could not be used until the chooser closed.
    void showWhenUsable(std::function<void()> show);

    ProgramState &m_state;
    std::unique_ptr<TitlePage> m_titlePage;
    std::unique_ptr<MainWindow> m_mainWindow;
    // Children of the main window (so that they stay over it): they go with it.
    QPointer<WelcomeDialog> m_welcome;
    QPointer<DatabaseEditor> m_editor;
    // A child of the editor; it deletes itself when cancelled.
    QPointer<EditMathForm> m_mathForm;
    QPointer<AboutForm> m_about;
    QPointer<CreateNewList> m_createNewList;
    QPointer<CustomWordListEditor> m_transferWindow;
    // The chooser is shown modally by the main window's first activation.
    bool m_choosing = false;
    // The list the game played before Create New Word List replaced it with a list to be
    // typed in; kept until the game is back in front.
    QString m_listSetAside;
    QList<std::function<void()>> m_afterChoosing;
};
