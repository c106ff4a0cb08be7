#pragma once

#include <memory>

class MainWindow;
class TitlePage;
class WelcomeDialog;
struct ProgramState;

// The program's windows from start to the first game: the title page, which hands over
// to the main window, which asks the Welcome chooser for a list when it knows none.
// The main window is created (loaded) when the title page hands over, the chooser at
// its first use; all three live for the rest of the run.
class StartupSequence
{
public:
    explicit StartupSequence(ProgramState &state);
    ~StartupSequence();

    // Shows the title page; the rest follows from its timer.
    void start();

    TitlePage &titlePage() const { return *m_titlePage; }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    WelcomeDialog *welcome() const { return m_welcome.get(); }

private:
    void showMainWindow();
    void showWelcome();

    ProgramState &m_state;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<WelcomeDialog> m_welcome;
    std::unique_ptr<TitlePage> m_titlePage;
};
