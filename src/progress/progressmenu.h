#pragma once

#include "gamerecord.h"

#include <QObject>

#include <memory>
#include <optional>

class GameBoard;
class PlayerSession;
class Prompter;
class ProgressStore;
class QAction;
class QLabel;
class QMenu;
class QWidget;
class WordList;

// What the main window needs of the children's progress: the Game menu's "Players…" and
// "Progress Report…", the question "Who is playing?" at start, the player's name on the
// board, and the record of games. With no players nothing changes: the database is not
// opened until a player is added.
class ProgressMenu : public QObject
{
    Q_OBJECT

public:
    ProgressMenu(Prompter &prompter, WordList &list, GameBoard &board, QWidget &boardView, QWidget *window);
    ~ProgressMenu() override;

    void addActions(QMenu *menu);
    // The program starts: with players, asks who is playing.
    void start();
    // The program ends: writes this computer's results into the classroom folder, if one
    // was chosen.
    void finish();

    // The database of players, opened (and with create, made) on first need; null while
    // there is none.
    ProgressStore *store(bool create);
    const std::optional<Player> &player() const;

    QAction *PlayersMenu = nullptr;
    QAction *ProgressReportMenu = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPlayers();
    void showReport();
    void askWhoIsPlaying();
    void changePlayer(const std::optional<Player> &player);
    void showName();

    Prompter &m_prompter;
    WordList &m_list;
    GameBoard &m_board;
    QWidget *m_window = nullptr;
    std::unique_ptr<ProgressStore> m_store;
    std::unique_ptr<PlayerSession> m_session;
    QLabel *m_name = nullptr;
};
