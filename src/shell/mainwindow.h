#pragma once

#include "activationtracker.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class BoardView;
class EndScreenDialogs;
class GameBoard;
class QAction;
class QMenu;
struct ProgramState;

// The main window (Hangman): the game's board, the status line with the current list,
// and the menus that reach every other window. Constructing it is its load (caption,
// the game's settings), so it is created when the title page hands over. Each time it
// becomes active it starts a new game; the first time it also settles the word list.
class MainWindow : public QMainWindow, public Activatable
{
    Q_OBJECT

public:
    explicit MainWindow(ProgramState &state, QWidget *parent = nullptr);
    ~MainWindow() override;

    QString formName() const override { return QStringLiteral("Hangman"); }
    void activateEvent() override;
    void deactivateEvent() override;

    // Shows the Welcome chooser modally; called when no list is known at the first activation.
    void setWelcomeChooser(std::function<void()> showWelcome) { m_showWelcome = std::move(showWelcome); }
    // Ends the program; by default the application's event loops are left.
    void setEndProgram(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }

    GameBoard &board() const { return *m_board; }
    BoardView *view() const { return m_view; }
    EndScreenDialogs &endScreens() const { return *m_endScreens; }
    bool firstActivate() const { return FirstActivate; }

    // The menu items, for the windows that later commands open.
    QAction *createNewMenu() const { return CreateNewMenu; }
    QAction *selectDatabaseMenu() const { return SelectDatabaseMenu; }
    QAction *beginGameMenu() const { return BeginGameMenu; }
    QAction *hintsEnabledMenu() const { return HintsEnabledMenu; }
    QAction *whenShownMenu() const { return WhenShownMenu; }
    QAction *enableKeyboardMenu() const { return EnableKeyboardMenu; }
    QAction *exitMenu() const { return ExitMenu; }
    QAction *editDatabaseMenu() const { return EditDatabaseMenu; }
    QAction *transferToDatabaseMenu() const { return TransferToDatabaseMenu; }
    QAction *howToPlayMenu() const { return HowToPlayMenu; }
    QAction *helpTopicsMenu() const { return HelpTopicsMenu; }
    QAction *techSupportMenu() const { return TechSupportMenu; }
    QAction *aboutHangmanMenu() const { return AboutHangmanMenu; }
    QAction *fullScreenMenu() const { return FullScreenMenu; }

Q_SIGNALS:
    // Edit Word List and Transfer Words, after the board is cleared: the receiver shows
    // the editor or the transfer window modally. Unconnected, the items do nothing.
    void editWordListRequested();
    void transferWordsRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createMenus();
    void readSettings();
    void readPlacement();
    void writePlacement();
    void setFullScreen(bool on);
    void updateNoListNotice();
    QString fileDialogFolder() const;
    void activate();
    void selectWordList();
    void openListTool(const QString &label, void (MainWindow::*request)());
    void endProgram(const QString &label);

    ProgramState &m_state;
    GameBoard *m_board = nullptr;
    BoardView *m_view = nullptr;
    std::unique_ptr<EndScreenDialogs> m_endScreens;
    std::function<void()> m_showWelcome;
    std::function<void()> m_endProgram;

    bool FirstActivate = true;
    bool m_activationPending = false; // became active while a game's end was still running
    bool m_ending = false;
    bool m_keyPreviewInstalled = false;

    QAction *CreateNewMenu = nullptr;
    QAction *SelectDatabaseMenu = nullptr;
    QAction *BeginGameMenu = nullptr;
    QAction *HintsEnabledMenu = nullptr;
    QAction *WhenShownMenu = nullptr;
    QAction *EnableKeyboardMenu = nullptr;
    QAction *ExitMenu = nullptr;
    QAction *EditDatabaseMenu = nullptr;
    QAction *TransferToDatabaseMenu = nullptr;
    QAction *HowToPlayMenu = nullptr;
    QAction *HelpTopicsMenu = nullptr;
    QAction *TechSupportMenu = nullptr;
    QAction *AboutHangmanMenu = nullptr;
    QAction *FullScreenMenu = nullptr;
    QMenu *HintsMenu = nullptr;
};
