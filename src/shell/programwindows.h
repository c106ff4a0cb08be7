#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class AboutForm;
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
    // The About box while it is open.
    AboutForm *about() const;

private:
    void showMainWindow();
    WelcomeDialog &welcomeDialog();
    // The main window's first activation found no list: the chooser, modally.
    void chooseWordList();
    // A word list tool closed while the game has no words: the chooser, modeless, over
    // the main window.
    void offerWordList();
    // The About box, without waiting for it; closing it destroys it.
    void showAbout();

    ProgramState &m_state;
    std::unique_ptr<TitlePage> m_titlePage;
    std::unique_ptr<MainWindow> m_mainWindow;
    // Children of the main window (so that they stay over it): they go with it.
    QPointer<WelcomeDialog> m_welcome;
    QPointer<AboutForm> m_about;
};
