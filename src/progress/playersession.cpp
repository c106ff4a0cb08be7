/*
 * Records each game a chosen player plays on the board and chooses that player's words. The
 * board's signals drive it: gameStarted opens a record, guessed adds each symbol, and gameDecided
 * or gameGivenUp close it, telling the picker and saving it to the store. While a player is set,
 * the session is the board's word chooser, and the picker's boxes are rebuilt from that player's
 * stored games.
 */
#include "playersession.h"

#include "progressstore.h"

#include "game/gameboard.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"

PlayerSession::PlayerSession(ProgressStore &store, GameBoard &board, const WordList &list, quint32 seed,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_board(board)
    , m_list(list)
    , m_picker(seed)
{
    connect(&board, &GameBoard::gameStarted, this, &PlayerSession::start);
    connect(&board, &GameBoard::guessed, this, &PlayerSession::guess);
    connect(&board, &GameBoard::gameDecided, this,
            [this](bool won) { finish(won ? GameRecord::Outcome::Won : GameRecord::Outcome::Lost); });
    connect(&board, &GameBoard::gameGivenUp, this, [this] { finish(GameRecord::Outcome::GivenUp); });
}

PlayerSession::~PlayerSession()
{
    // The board must not keep a pointer to a destroyed session.
    m_board.setWordChooser(nullptr);
}

void PlayerSession::setPlayer(const std::optional<Player> &player)
{
    // A game still running for the previous player is saved as given up before the player changes.
    finish(GameRecord::Outcome::GivenUp);
    m_player = player;
    if (m_player) {
        m_picker.replay(m_store.games(m_player->id));
        m_sitting = m_store.beginSitting(m_player->id);
        // Unrecorded, the sittings are still counted while the program runs.
        if (m_sitting <= m_picker.sitting())
            m_sitting = m_picker.sitting() + 1;
        m_picker.beginSitting(m_sitting);
        m_board.setWordChooser(this);
    } else {
        m_board.setWordChooser(nullptr);
    }
    Q_EMIT playerChanged();
}

void PlayerSession::rename(const QString &name)
{
    if (!m_player)
        return;
    m_player->name = name;
    Q_EMIT playerChanged();
}

qsizetype PlayerSession::chooseWord(const WordList &list)
{
    // Only words present in both the declared count and the table are offered to the picker.
    const qsizetype count = std::min<qsizetype>(list.WordCount, list.WordTable.size());
    return m_picker.pick(count, [&list](qsizetype i) { return WordListFormat::trimSpaces(list.WordTable.at(i).Word); });
}

void PlayerSession::start()
{
    m_inGame = m_player.has_value();
    if (!m_inGame)
        return;
    m_game = GameRecord{};
    m_game.player = m_player->id;
    m_game.listFile = m_list.CurrentWordList;
    m_game.word = m_board.GameWord;
    m_game.sitting = m_sitting;
}

void PlayerSession::guess(QChar symbol, bool inWord)
{
    if (!m_inGame)
        return;
    m_game.letters += symbol;
    if (!inWord)
        ++m_game.wrongGuesses;
}

void PlayerSession::finish(GameRecord::Outcome outcome)
{
    // std::exchange clears the flag while testing it, so a game is recorded only once even when
    // several signals end it.
    if (!std::exchange(m_inGame, false))
        return;
    m_game.outcome = outcome;
    m_game.played = QDateTime::currentDateTimeUtc();
    m_picker.record(m_game.word, outcome, m_game.wrongGuesses);
    m_store.recordGame(m_game);
}
