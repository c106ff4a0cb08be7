#include "mainwindow.h"

#include "gamesettings.h"
#include "languagedialog.h"
#include "windowplacement.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "game/boardview.h"
#include "game/endscreendialogs.h"
#include "game/gameboard.h"
#include "languages/uilanguage.h"
#include "progress/progressmenu.h"
#include "speech/readaloudcontrols.h"
#include "ui/keypreview.h"
#include "ui/programstate.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaMethod>
#include <QScreen>
#include <QShortcut>

#include <utility>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(ProgramState &state, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_state(state)
{
    m_state.log.trace(u"Hangman Form.Load"_s);
    setObjectName(u"Hangman"_s);
    setWindowTitle(tr("Tamblor Hangman"));

    m_board = new GameBoard(m_state.log, m_state.prompter, m_state.wordList, this);
    m_view = new BoardView(*m_board, this);
    setCentralWidget(m_view);
    // The board has the keyboard from the start, and a menu used by keys hands it back.
    m_view->setFocus(Qt::OtherFocusReason);
    m_endScreens = std::make_unique<EndScreenDialogs>(m_state.log, m_state.activation, *m_view);
    m_board->setEndScreens(m_endScreens.get());
    m_board->setHintScreen(m_endScreens.get());
    m_progress = new ProgressMenu(m_state.prompter, m_state.wordList, *m_board, *m_view, this);

    createActions();
    createMenus();
    readSettings();
    FirstActivate = true;

    connect(&m_state.wordList, &WordList::listLoaded, this, [this](const QString &path) {
        BeginGameMenu->setEnabled(true);
        m_view->showWordList(path);
        updateNoListNotice();
    });
    connect(&m_state.wordList, &WordList::variablesInitialized, this, &MainWindow::updateNoListNotice);
    // An activation that arrived while a game was ending runs once the end is complete,
    // after the used-word history has had its end-of-game rule.
    connect(m_board, &GameBoard::gameEnded, this, [this] {
        if (std::exchange(m_activationPending, false))
            activate();
    });

    // The window keeps the size it was designed with; maximising still enlarges it.
    setMinimumSize(sizeHint());
    resize(minimumSize());
    move(Twips::point(120, 855));
    readPlacement();
    m_state.activation.track(this, this);

    // The board sees every key before the control that has the focus. A typed character
    // is the board's alone: a guess, or nothing.
    new KeyPreview(
        this, [this](const QKeyEvent &key) { return takeTypedKey(key); },
        [](const QKeyEvent &key) { return boardCharacter(key).has_value(); });
}

std::optional<QChar> MainWindow::boardCharacter(const QKeyEvent &key)
{
    // Space, like Return, presses the focused button.
    const std::optional<QChar> typed = KeyPreview::typedCharacter(key);
    if (!typed || typed->isSpace())
        return std::nullopt;
    return typed;
}

bool MainWindow::takeTypedKey(const QKeyEvent &key)
{
    const std::optional<QChar> typed = boardCharacter(key);
    if (!typed)
        return false;
    // After a menu used by keys the menu bar can keep the keyboard, and it takes a letter
    // typed alone as a menu's access key: the board takes the keyboard back, which ends
    // the menu bar's keyboard mode, and the letter never reaches it.
    if (menuBar()->hasFocus())
        m_view->setFocus(Qt::OtherFocusReason);
    if (m_board->keyboardEnabled())
        m_board->keyPress(typed->unicode());
    return true;
}

MainWindow::~MainWindow()
{
    // The board's end screens are children of this window and go with it.
    m_board->setEndScreens(nullptr);
    m_board->setHintScreen(nullptr);
    // The progress menu's session holds on to the board: it goes while the board is there.
    delete std::exchange(m_progress, nullptr);
}

void MainWindow::createActions()
{
    // Each item is known by its name, as the windows it opens and the tests look it up.
    const auto newAction = [this](const QString &text, const char *name) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1StringView(name));
        return action;
    };
    CreateNewMenu = newAction(tr("Create New Word List"), "CreateNewMenu");
    connect(CreateNewMenu, &QAction::triggered, this, &MainWindow::createNewListRequested);
    SelectDatabaseMenu = newAction(tr("Select Word List"), "SelectDatabaseMenu");
    SelectDatabaseMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(SelectDatabaseMenu, &QAction::triggered, this, &MainWindow::selectWordList);
    BeginGameMenu = newAction(tr("Restart Game"), "BeginGameMenu");
    BeginGameMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    BeginGameMenu->setEnabled(false);
    connect(BeginGameMenu, &QAction::triggered, m_board, &GameBoard::SetUpGameWord);

    HintsEnabledMenu = newAction(tr("Enable Hints"), "HintsEnabledMenu");
    HintsEnabledMenu->setCheckable(true);
    HintsEnabledMenu->setChecked(true);
    connect(HintsEnabledMenu, &QAction::triggered, m_board, &GameBoard::toggleHintsEnabled);
    connect(m_board, &GameBoard::hintsEnabledChanged, HintsEnabledMenu, &QAction::setChecked);
    WhenShownMenu = newAction(tr("When Shown"), "WhenShownMenu");
    connect(WhenShownMenu, &QAction::triggered, m_board, &GameBoard::whenShown);

    EnableKeyboardMenu = newAction(tr("Enable Keyboard"), "EnableKeyboardMenu");
    EnableKeyboardMenu->setCheckable(true);
    EnableKeyboardMenu->setChecked(true);
    connect(EnableKeyboardMenu, &QAction::triggered, m_board, &GameBoard::toggleKeyboardEnabled);
    connect(m_board, &GameBoard::keyboardEnabledChanged, EnableKeyboardMenu, &QAction::setChecked);
    PlainLettersMenu = newAction(tr("Accented letters count as plain letters"), "PlainLettersMenu");
    PlainLettersMenu->setCheckable(true);
    connect(PlainLettersMenu, &QAction::triggered, m_board, &GameBoard::togglePlainLetters);
    connect(m_board, &GameBoard::plainLettersChanged, PlainLettersMenu, &QAction::setChecked);

    // Shortcuts all hold a modifier or are function keys: a letter typed alone is a guess.
    FullScreenMenu = newAction(tr("Full Screen"), "FullScreenMenu");
    FullScreenMenu->setCheckable(true);
    FullScreenMenu->setShortcut(QKeySequence(Qt::Key_F11));
    connect(FullScreenMenu, &QAction::triggered, this, &MainWindow::setFullScreen);

    ExitMenu = newAction(tr("Exit"), "ExitMenu");
    ExitMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(ExitMenu, &QAction::triggered, this, [this] { endProgram(u"Hangman ExitMenu.Click"_s); });

    EditDatabaseMenu = newAction(tr("Edit Word List"), "EditDatabaseMenu");
    connect(EditDatabaseMenu, &QAction::triggered, this, [this] {
        openListTool(u"Hangman EditDatabaseMenu.click"_s, &MainWindow::editWordListRequested);
    });
    TransferToDatabaseMenu = newAction(tr("Transfer Words "), "TransferToDatabaseMenu");
    connect(TransferToDatabaseMenu, &QAction::triggered, this, [this] {
        // Words are copied into another list: the game's own list is changed only by a
        // save that makes the new list the game's.
        m_board->setGameAside();
        openListTool(u"Hangman TransferToDatabaseMenu.Click"_s, &MainWindow::transferWordsRequested);
    });

    HowToPlayMenu = newAction(tr("How To Play "), "HowToPlayMenu");
    HowToPlayMenu->setShortcut(QKeySequence::HelpContents);
    // F1 and How To Play open the page a player needs, not the contents a teacher reads.
    connect(HowToPlayMenu, &QAction::triggered, this, [this] {
        requestHelp(HelpRequester::Command::Context, HelpRequester::HowToPlayTopic);
    });
    HelpTopicsMenu = newAction(tr("Help Topics"), "HelpTopicsMenu");
    connect(HelpTopicsMenu, &QAction::triggered, this,
            [this] { requestHelp(HelpRequester::Command::PartialKeyword); });
    TechSupportMenu = newAction(tr("Technical Support"), "TechSupportMenu");
    connect(TechSupportMenu, &QAction::triggered, this, [this] {
        requestHelp(HelpRequester::Command::Context, HelpRequester::TechnicalSupportTopic);
    });
    SwitchLanguageMenu = newAction(tr("Switch Application Language…"), "SwitchLanguageMenu");
    connect(SwitchLanguageMenu, &QAction::triggered, this, &MainWindow::switchLanguage);
    AboutHangmanMenu = newAction(tr("About Tamblor Hangman"), "AboutHangmanMenu");
    connect(AboutHangmanMenu, &QAction::triggered, this, &MainWindow::aboutRequested);
}

void MainWindow::createMenus()
{
    QMenu *game = menuBar()->addMenu(tr("&Game"));
    game->addAction(CreateNewMenu);
    game->addAction(SelectDatabaseMenu);
    game->addAction(BeginGameMenu);
    game->addSeparator();
    HintsMenu = game->addMenu(tr("Hints"));
    HintsMenu->addAction(HintsEnabledMenu);
    HintsMenu->addAction(WhenShownMenu);
    game->addAction(EnableKeyboardMenu);
    game->addAction(PlainLettersMenu);
    game->addAction(FullScreenMenu);
    m_readAloud = new ReadAloudControls(m_state, *m_board, *game, FullScreenMenu, this);
    m_endScreens->setSpeech(m_readAloud);
    game->addSeparator();
    m_progress->addActions(game);
    game->addSeparator();
    game->addAction(ExitMenu);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(EditDatabaseMenu);
    edit->addAction(TransferToDatabaseMenu);

    // F10 opens the first menu, as on every desktop; the arrow keys go on from there.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this, game] { menuBar()->setActiveAction(game->menuAction()); });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(HowToPlayMenu);
    help->addAction(HelpTopicsMenu);
    help->addSeparator();
    help->addAction(TechSupportMenu);
    help->addAction(SwitchLanguageMenu);
    help->addSeparator();
    help->addAction(AboutHangmanMenu);
}

void MainWindow::readSettings()
{
    const GameSettings settings = GameSettings::read(m_state.settings);
    m_state.wordList.CurrentWordList = settings.Words;
    m_board->setHintsEnabled(settings.ShowHints);
    m_board->HintThreshold = settings.Guesses;
    // The tick of "Enable Keyboard" is the key preview switch.
    m_board->setKeyboardEnabled(settings.Keyboard);
    m_board->setPlainLetters(settings.PlainLetters);
}

void MainWindow::readPlacement()
{
    const std::optional<WindowPlacement> placement = WindowPlacement::read(m_state.settings);
    if (!placement)
        return;
    // Only a place that a screen of today still shows, and there the whole window with
    // its title bar; a size no smaller than the board.
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const std::optional<QRect> geometry = WindowPlacement::fitted(placement->normalGeometry, screens,
                                                                  WindowPlacement::frameAllowance(), minimumSize());
    if (!geometry)
        return;
    setGeometry(*geometry);
    if (placement->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::writePlacement()
{
    WindowPlacement placement;
    placement.normalGeometry = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.maximized = windowState().testFlag(Qt::WindowMaximized);
    placement.write(m_state.settings);
}

void MainWindow::setFullScreen(bool on)
{
    setWindowState(on ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool fullScreen = windowState().testFlag(Qt::WindowFullScreen);
        FullScreenMenu->setChecked(fullScreen);
        m_view->setListNameOnly(fullScreen);
    }
}

void MainWindow::updateNoListNotice()
{
    const WordList &list = m_state.wordList;
    m_view->setNoListNotice(list.CurrentWordList.isEmpty() || list.WordCount < 2);
}

void MainWindow::activateEvent()
{
    if (m_ending)
        return;
    if (m_board->isEnding()) {
        m_activationPending = true;
        return;
    }
    activate();
}

void MainWindow::activate()
{
    // Retained drawing needs no switching here: Qt repaints from its own backing store.
    ErrorHandler handler(m_state.errors, u"Hangman.Form_Activate"_s, ErrorHandler::ReportAndContinue);
    WordList &list = m_state.wordList;
    handler.step([&] { m_state.log.trace(u"Hangman Form.Activate"_s); });
    handler.step([&] { m_view->showWordList(list.CurrentWordList); });
    handler.step([&] { m_endScreens->loadWinScreen(); });
    if (FirstActivate) {
        handler.step([&] {
            const QString commandLine = m_state.commandLineList();
            if (!commandLine.isEmpty())
                list.CurrentWordList = commandLine;
        });
        handler.step([&] {
            if (!list.CurrentWordList.isEmpty())
                list.LoadDatabase();
            // No list, or one that was refused as no list: the chooser offers another.
            if (list.CurrentWordList.isEmpty())
                Q_EMIT wordListNeeded();
        });
        handler.step([&] { list.InitializeVariables(); });
        handler.step([&] { m_progress->start(); });
        FirstActivate = false;
    }
    // A tool cancelled, or one that left the game's list as it was, lets the game go on.
    const bool gameGoesOn = (std::exchange(m_gameGoesOn, false) && m_board->isPlaying())
                            || m_board->resumeGameSetAside();
    handler.step([&] {
        if (m_state.CreatingNewList || gameGoesOn)
            return;
        if (!list.CurrentWordList.isEmpty())
            m_board->SetUpGameWord();
        else
            BeginGameMenu->setEnabled(false);
    });
    handler.step([&] {
        if (!list.LongWordsFound)
            return;
        m_state.prompter.message(tr("This word list contains words longer than 20 characters. These words will "
                                    "not be used while playing Hangman."));
        list.LongWordsFound = false;
    });
}

void MainWindow::letGameGoOnAtNextActivation()
{
    m_gameGoesOn = true;
}

void MainWindow::deactivateEvent()
{
    if (m_ending)
        return;
    m_state.log.trace(u"Hangman Form.Deactivate"_s);
}

void MainWindow::selectWordList()
{
    m_state.log.trace(u"Hangman SelectDatabaseMenu.Click"_s);
    WordList &list = m_state.wordList;
    // The file comes first: cancelled, the game goes on with its list as it was.
    std::optional<QString> chosen;
    passOverFailure([&] {
        chosen = m_state.prompter.openFile({tr("Open"), wordListFileFilter(), m_state.dialogFolder(list.CurrentWordList)});
    });
    if (!chosen)
        return;
    const QString previous = list.CurrentWordList;
    // Failures other than cancelling are passed over: each step goes on to the next.
    passOverFailure([&] { list.CloseDatabase(list.CurrentWordList, list.WordListFile); });
    passOverFailure([&] {
        list.CurrentWordList.clear();
        BeginGameMenu->setEnabled(false);
        list.InitializeVariables();
    });
    list.CurrentWordList = QFileInfo(*chosen).absoluteFilePath();
    passOverFailure([&] { list.LoadDatabase(); });
    // A file refused as no list (the user has been told why) leaves the game the list it
    // played.
    if (list.CurrentWordList.isEmpty() && !previous.isEmpty()) {
        list.CurrentWordList = previous;
        passOverFailure([&] { list.LoadDatabase(); });
    }
    if (list.CurrentWordList.isEmpty())
        m_view->showWordList(list.CurrentWordList);
    passOverFailure([&] {
        if (!list.CurrentWordList.isEmpty())
            m_board->SetUpGameWord();
    });
}

void MainWindow::openListTool(const QString &label, void (MainWindow::*request)())
{
    if (!isSignalConnected(QMetaMethod::fromSignal(request)))
        return;
    m_state.log.trace(label);
    m_state.wordList.InitializeVariables();
    Q_EMIT(this->*request)();
}

void MainWindow::switchLanguage()
{
    LanguageDialog dialog(m_state.settings, UiLanguage::shipped(), this);
    dialog.exec();
}

void MainWindow::requestHelp(HelpRequester::Command command, int context)
{
    // The viewer has told the user what went wrong; the game goes on.
    passOverFailure([&] { m_state.help->showHelp(HelpRequester::helpFileName(), command, context); });
}

void MainWindow::endProgram(const QString &label)
{
    if (m_ending)
        return;
    m_ending = true;
    // The game stops first: a word being picked or a pause before an end screen ends
    // here, and nothing that runs while the trace below lets events run starts another.
    m_board->abandon();
    m_progress->finish();
    m_state.log.trace(label);
    const GameSettings settings{m_state.wordList.CurrentWordList, m_board->hintsEnabled(), m_board->HintThreshold,
                                m_board->keyboardEnabled(), m_board->plainLetters()};
    SaveGameSettings(m_state.settings, settings);
    writePlacement();
    m_state.wordList.WordListFile.close();
    Q_EMIT programEnded();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    endProgram(u"Hangman Form.Unload"_s);
    event->accept();
}
