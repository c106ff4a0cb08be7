#pragma once

#include "gamerecord.h"
#include "leitnerpicker.h"

#include "game/wordchooser.h"

#include <QObject>

#include <optional>

class GameBoard;
class ProgressStore;
class WordList;

// The child playing now: records every game the board decides or that is left undecided,
// and picks the board's words with the child's Leitner boxes. Without a player the board
// picks and records as it does alone.
class PlayerSession : public QObject, public WordChooser
{
    Q_OBJECT

public:
    PlayerSession(ProgressStore &store, GameBoard &board, const WordList &list,
                  quint32 seed = QRandomGenerator::system()->generate(), QObject *parent = nullptr);
    ~PlayerSession() override;

    // The child sits down to play (a new sitting begins), or nobody (empty) does. A game
    // in progress is recorded as given up for the child who played it.
    void setPlayer(const std::optional<Player> &player);
    const std::optional<Player> &player() const { return m_player; }
    // The player playing now has another name.
    void rename(const QString &name);

    qsizetype chooseWord(const WordList &list) override;

Q_SIGNALS:
    void playerChanged();

private:
    void start();
    void guess(QChar symbol, bool inWord);
    void finish(GameRecord::Outcome outcome);

    ProgressStore &m_store;
    GameBoard &m_board;
    const WordList &m_list;
    LeitnerPicker m_picker;
    std::optional<Player> m_player;
    qint64 m_sitting = 0;

    bool m_inGame = false;
    GameRecord m_game;
};
