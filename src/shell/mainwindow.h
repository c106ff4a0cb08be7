#pragma once

#include "ui/activationtracker.h"
#include "ui/helprequester.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class BoardView;
class EndScreenDialogs;
class GameBoard;
class ProgressMenu;
class QAction;
class QKeyEvent;
class QMenu;
class ReadAloudControls;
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

    GameBoard &board() const { return *m_board; }
    BoardView *view() const { return m_view; }
    EndScreenDialogs &endScreens() const { return *m_endScreens; }
    ProgressMenu &progress() const { return *m_progress; }
    ReadAloudControls &readAloud() const { return *m_readAloud; }
    bool firstActivate() const { return FirstActivate; }
    // The window that is closing changed nothing for the game (it was cancelled): at the
    // activation that follows, a game in progress goes on instead of a new one starting.
    void letGameGoOnAtNextActivation();

Q_SIGNALS:
    // The first activation found no list to open: the receiver shows the Welcome chooser
    // modally (connected directly, so the activation goes on once the chooser is closed).
    void wordListNeeded();
    // Create New Word List: the receiver shows the Create a New Word List dialog without
    // waiting for it.
    void createNewListRequested();
    // Edit Word List and Transfer Words, after the board is cleared: the receiver shows
    // the editor or the transfer window modally. Unconnected, the items do nothing.
    void editWordListRequested();
    void transferWordsRequested();
    // "About Tamblor Hangman": the receiver shows the About box without waiting for it.
    void aboutRequested();
    // Exit or the close box: the settings are stored and the files closed; the receiver
    // ends the program.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The character a key types for the board, or nothing: the window's keys that the
    // board takes, whatever has the focus.
    static std::optional<QChar> boardCharacter(const QKeyEvent &key);
    bool takeTypedKey(const QKeyEvent &key);
    void createActions();
    void createMenus();
    void readSettings();
    void readPlacement();
    void writePlacement();
    void setFullScreen(bool on);
    void updateNoListNotice();
    void activate();
    void selectWordList();
    void openListTool(const QString &label, void (MainWindow::*request)());
    void requestHelp(HelpRequester::Command command, int context = 0);
    // Help › "Switch Application Language…": stores the choice for the next start.
    void switchLanguage();
    void endProgram(const QString &label);

    ProgramState &m_state;
    GameBoard *m_board = nullptr;
    BoardView *m_view = nullptr;
    std::unique_ptr<EndScreenDialogs> m_endScreens;
    ProgressMenu *m_progress = nullptr;
    ReadAloudControls *m_readAloud = nullptr;

    bool FirstActivate = true;
    bool m_activationPending = false; // became active while a game's end was still running
    bool m_ending = false;
    bool m_gameGoesOn = false; // see letGameGoOnAtNextActivation

    QAction *CreateNewMenu = nullptr;
    QAction *SelectDatabaseMenu = nullptr;
    QAction *BeginGameMenu = nullptr;
    QAction *HintsEnabledMenu = nullptr;
    QAction *WhenShownMenu = nullptr;
    QAction *EnableKeyboardMenu = nullptr;
    QAction *PlainLettersMenu = nullptr;
    QAction *ExitMenu = nullptr;
    QAction *EditDatabaseMenu = nullptr;
    QAction *TransferToDatabaseMenu = nullptr;
    QAction *HowToPlayMenu = nullptr;
    QAction *HelpTopicsMenu = nullptr;
    QAction *TechSupportMenu = nullptr;
    QAction *SwitchLanguageMenu = nullptr;
    QAction *AboutHangmanMenu = nullptr;
    QAction *FullScreenMenu = nullptr;
    QMenu *HintsMenu = nullptr;
};
