#pragma once

#include "gamerecord.h"

#include <QDialog>

#include <functional>
#include <optional>

class Prompter;
class ProgressStore;
class QListWidget;
class QPushButton;

// "Players": adds, renames and removes the children who play on this computer and
// chooses who plays now. Names are asked and removals confirmed through the prompter.
// The store is asked for only when needed: with create false it may be null (no players
// yet); with create true it is made.
class PlayersDialog : public QDialog
{
    Q_OBJECT

public:
    using StoreAccess = std::function<ProgressStore *(bool create)>;

    PlayersDialog(Prompter &prompter, StoreAccess store, std::optional<qint64> current, QWidget *parent = nullptr);

    // The child chosen by Play, when Play closed the window.
    std::optional<Player> chosen() const { return m_chosen; }

private:
    void addPlayer();
    void renamePlayer();
    void removePlayer();
    void play();
    void refresh(std::optional<qint64> select = std::nullopt);
    std::optional<Player> selected() const;

    Prompter &m_prompter;
    StoreAccess m_store;
    QList<Player> m_players;
    std::optional<Player> m_chosen;
    QListWidget *m_list = nullptr;
    QPushButton *m_rename = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_play = nullptr;
};
