/*
 * Shows the players held in the progress store in a list, with buttons to add, rename, remove or
 * play, and asks for names and confirmations through the prompter. Each change goes to the store
 * and is followed by refresh, which reloads the whole list and reselects a given player. The store
 * is fetched through the StoreAccess callback on each action: with false when it only needs
 * reading, and with true only when adding the first player can require creating it.
 */
#include "playersdialog.h"

#include "progressbutton.h"

#include "progressstore.h"

#include "diagnostics/prompter.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;


PlayersDialog::PlayersDialog(Prompter &prompter, StoreAccess store, std::optional<qint64> current, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_store(std::move(store))
{
    setObjectName(u"Players"_s);
    setWindowTitle(tr("Players"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *label = new QLabel(tr("&Children who play on this computer:"), this);
    left->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"PlayerList"_s);
    m_list->setAccessibleName(tr("Players"));
    m_list->setMinimumSize(260, 240);
    label->setBuddy(m_list);
    left->addWidget(m_list);
    layout->addLayout(left, 1);

    auto *buttons = new QVBoxLayout;
    QPushButton *add = newProgressButton(tr("&Add…"), "AddPlayer", this);
    m_rename = newProgressButton(tr("&Rename…"), "RenamePlayer", this);
    m_remove = newProgressButton(tr("Re&move…"), "RemovePlayer", this);
    m_play = newProgressButton(tr("&Play Now"), "PlayNow", this);
    QPushButton *close = newProgressButton(tr("Close"), "ClosePlayers", this);
    for (QPushButton *button : {add, m_rename, m_remove, m_play})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // As the default button, Play is what Enter triggers.
    m_play->setDefault(true);

    connect(add, &QPushButton::clicked, this, &PlayersDialog::addPlayer);
    connect(m_rename, &QPushButton::clicked, this, &PlayersDialog::renamePlayer);
    connect(m_remove, &QPushButton::clicked, this, &PlayersDialog::removePlayer);
    connect(m_play, &QPushButton::clicked, this, &PlayersDialog::play);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &PlayersDialog::play);
    // Rename, Remove and Play act on the selected row, so they are enabled only while one exists.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        for (QPushButton *button : {m_rename, m_remove, m_play})
            button->setEnabled(row >= 0);
    });
    refresh(current);
    m_list->setFocus();
}

void PlayersDialog::refresh(std::optional<qint64> select)
{
    // With no store yet, the list is shown empty rather than created just for display.
    ProgressStore *store = m_store(false);
    m_players = store ? store->players() : QList<Player>();
    m_list->clear();
    // The first player is selected unless select names another; with no players the row is -1 and
    // every action button is disabled.
    int row = m_players.isEmpty() ? -1 : 0;
    for (const Player &player : std::as_const(m_players)) {
        if (select == player.id)
            row = int(m_list->count());
        m_list->addItem(player.name);
    }
    m_list->setCurrentRow(row);
    // Set here as well because setCurrentRow emits no change signal when the row stays the same,
    // as with -1 on an empty list.
    for (QPushButton *button : {m_rename, m_remove, m_play})
        button->setEnabled(row >= 0);
}

std::optional<Player> PlayersDialog::selected() const
{
    const int row = m_list->currentRow();
    // Also guards against the list and m_players disagreeing in size.
    if (row < 0 || row >= m_players.size())
        return std::nullopt;
    return m_players.at(row);
}

void PlayersDialog::addPlayer()
{
    const std::optional<QString> name = m_prompter.inputBox(tr("The name of the child:"), QString());
    if (!name || name->trimmed().isEmpty())
        return;
    // The store is created only after a usable name was given, so cancelling the prompt creates
    // nothing.
    ProgressStore *store = m_store(true);
    if (!store)
        return;
    const std::optional<qint64> id = store->addPlayer(*name);
    if (!id) {
        // A null id with the store still open is taken as a clash of names; otherwise nothing is
        // shown here.
        if (store->isOpen())
            m_prompter.message(tr("There is already a player named %1.").arg(name->trimmed()));
        return;
    }
    refresh(id);
}

void PlayersDialog::renamePlayer()
{
    const std::optional<Player> player = selected();
    ProgressStore *store = m_store(false);
    if (!player || !store)
        return;
    const std::optional<QString> name = m_prompter.inputBox(tr("The new name of %1:").arg(player->name), player->name);
    // An unchanged name, an empty one or a cancelled prompt leaves the store untouched.
    if (!name || name->trimmed().isEmpty() || name->trimmed() == player->name)
        return;
    if (!store->renamePlayer(player->id, *name) && store->isOpen())
        m_prompter.message(tr("There is already a player named %1.").arg(name->trimmed()));
    // Refreshed in either case so the list shows what the store now holds.
    refresh(player->id);
}

void PlayersDialog::removePlayer()
{
    const std::optional<Player> player = selected();
    ProgressStore *store = m_store(false);
    if (!player || !store)
        return;
    const Prompter::Answer answer = m_prompter.question(
        tr("Remove %1 and every record of their games? This cannot be undone.").arg(player->name),
        Prompter::Icon::Question, Prompter::No);
    if (answer != Prompter::Yes)
        return;
    store->removePlayer(player->id);
    // With no id given, the first remaining player is selected.
    refresh();
}

void PlayersDialog::play()
{
    m_chosen = selected();
    // Only with a selected player does the dialog close accepted; otherwise it stays open.
    if (m_chosen)
        accept();
}
