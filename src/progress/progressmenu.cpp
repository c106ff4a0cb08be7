/*
 * Joins the children's progress to the main window through two menu actions, a name label over the
 * board view, and a store and player session made together on first need. store is the only place
 * that opens the database; with create false it makes nothing when no file exists, so start and
 * the report leave a computer without players untouched. The session's playerChanged signal
 * redraws the label, and the event filter places it again when the board view is resized. After
 * its dialog, showPlayers decides whether the child was only renamed, another child plays, or the
 * question must be asked again.
 */
#include "progressmenu.h"

#include "classroomfile.h"
#include "playersdialog.h"
#include "playersession.h"
#include "progressreportwindow.h"
#include "progressstore.h"
#include "whoisplayingdialog.h"

#include "game/gameboard.h"
#include "wordlists/wordlist.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

ProgressMenu::ProgressMenu(Prompter &prompter, WordList &list, GameBoard &board, QWidget &boardView, QWidget *window)
    : QObject(window)
    , m_prompter(prompter)
    , m_list(list)
    , m_board(board)
    , m_window(window)
{
    PlayersMenu = new QAction(tr("Players…"), this);
    PlayersMenu->setObjectName(u"PlayersMenu"_s);
    connect(PlayersMenu, &QAction::triggered, this, &ProgressMenu::showPlayers);
    ProgressReportMenu = new QAction(tr("Progress Report…"), this);
    ProgressReportMenu->setObjectName(u"ProgressReportMenu"_s);
    connect(ProgressReportMenu, &QAction::triggered, this, &ProgressMenu::showReport);

    // The label lives on the board view, not in a layout: showName places it by hand at the top
    // right, and it stays hidden until there is a player.
    m_name = new QLabel(&boardView);
    m_name->setObjectName(u"PlayerName"_s);
    m_name->setAccessibleName(tr("Player"));
    QFont font = m_name->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    m_name->setFont(font);
    m_name->setStyleSheet(u"QLabel { background: rgba(255, 255, 255, 200); border-radius: 6px; padding: 2px 8px; }"_s);
    m_name->hide();
    boardView.installEventFilter(this);
}

bool ProgressMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden label needs no moving: showName places it when it shows it.
    if (event->type() == QEvent::Resize && m_name->isVisible())
        showName();
    return QObject::eventFilter(watched, event);
}

ProgressMenu::~ProgressMenu()
{
    // The session records through the store: it goes first.
    m_session.reset();
}

void ProgressMenu::addActions(QMenu *menu)
{
    menu->addAction(PlayersMenu);
    menu->addAction(ProgressReportMenu);
}

ProgressStore *ProgressMenu::store(bool create)
{
    if (!m_store) {
        const QString path = ProgressStore::defaultPath();
        // Without create and without a file, nothing is made and null comes back.
        if (!create && !QFileInfo::exists(path))
            return nullptr;
        // The store is kept whatever open returns; finish and the report window check isOpen
        // before reading.
        m_store = std::make_unique<ProgressStore>(&m_prompter);
        m_store->open(path);
        m_session = std::make_unique<PlayerSession>(*m_store, m_board, m_list);
        connect(m_session.get(), &PlayerSession::playerChanged, this, &ProgressMenu::showName);
    }
    return m_store.get();
}

const std::optional<Player> &ProgressMenu::player() const
{
    // A static empty value, so the returned reference stays valid while there is no session.
    static const std::optional<Player> nobody;
    return m_session ? m_session->player() : nobody;
}

void ProgressMenu::start()
{
    ProgressStore *progress = store(false);
    if (progress && !progress->players().isEmpty())
        askWhoIsPlaying();
}

void ProgressMenu::finish()
{
    if (!m_store || !m_store->isOpen())
        return;
    const QString folder = m_store->setting(ProgressReportWindow::FolderSetting);
    if (folder.isEmpty())
        return;
    ClassroomFile::write(folder, {ClassroomFile::computerName(), m_store->players(), m_store->games()});
}

void ProgressMenu::askWhoIsPlaying()
{
    const QList<Player> players = m_store ? m_store->players() : QList<Player>();
    if (players.isEmpty()) {
        changePlayer(std::nullopt);
        return;
    }
    const std::optional<Player> &current = player();
    WhoIsPlayingDialog dialog(players, current ? std::optional(current->id) : std::nullopt, m_window);
    changePlayer(dialog.exec() == QDialog::Accepted ? dialog.chosen() : std::nullopt);
}

void ProgressMenu::changePlayer(const std::optional<Player> &chosen)
{
    if (!m_session)
        return;
    m_session->setPlayer(chosen);
}

void ProgressMenu::showPlayers()
{
    // A copy, so the comparisons below see the player from before the dialog.
    const std::optional<Player> before = player();
    // The dialog reaches store through a callback that passes create on, so the database can be
    // made from inside it.
    PlayersDialog dialog(m_prompter, [this](bool create) { return store(create); },
                         before ? std::optional(before->id) : std::nullopt, m_window);
    const bool play = dialog.exec() == QDialog::Accepted;
    if (!m_store)
        return;
    std::optional<Player> next = play ? dialog.chosen() : before;
    if (!play && before) {
        // Renamed or removed meanwhile: the name on the board follows.
        next.reset();
        for (const Player &p : m_store->players())
            if (p.id == before->id)
                next = p;
    }
    if (next == before) {
        showName();
        return;
    }
    // E.g. the child playing was removed and other children remain: ask who plays now.
    if (!next && !play && !m_store->players().isEmpty()) {
        askWhoIsPlaying();
    } else if (next && before && next->id == before->id) {
        // A new name only: the child plays on.
        m_session->rename(next->name);
        return;
    } else {
        // Another child or nobody was chosen, or the player was removed and no player is left.
        changePlayer(next);
    }
    // Another child plays another word: the one on the board was picked for the last.
    if (m_board.isPlaying() || m_list.WordCount >= 2)
        m_board.SetUpGameWord();
}

void ProgressMenu::showName()
{
    const std::optional<Player> &current = player();
    if (!current) {
        m_name->hide();
        return;
    }
    m_name->setText(current->name);
    m_name->adjustSize();
    // Right edge less 12 px, 8 px down: a 100 px label on an 800 px view goes to x 688, and a
    // label wider than the view starts at 0.
    m_name->move(std::max(0, m_name->parentWidget()->width() - m_name->width() - 12), 8);
    m_name->show();
    m_name->raise();
}

void ProgressMenu::showReport()
{
    // Never creates a database: with none, the window gets null.
    ProgressReportWindow window(store(false), m_window);
    window.exec();
}
