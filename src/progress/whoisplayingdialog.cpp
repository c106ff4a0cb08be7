/*
 * Shows the given players' names as a list in doubled type, with Play and Cancel buttons, and maps
 * the selected row back to a player. Rows are added in the order of m_players, so a row number
 * indexes that copy directly.
 */
#include "whoisplayingdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WhoIsPlayingDialog::WhoIsPlayingDialog(const QList<Player> &players, std::optional<qint64> current, QWidget *parent)
    : QDialog(parent)
    , m_players(players)
{
    setObjectName(u"WhoIsPlaying"_s);
    setWindowTitle(tr("Who is playing?"));
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(tr("Who is playing?"), this);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 2);
    question->setFont(large);
    layout->addWidget(question);

    m_list = new QListWidget(this);
    m_list->setObjectName(u"Names"_s);
    m_list->setAccessibleName(tr("Names"));
    m_list->setFont(large);
    m_list->setSpacing(6);
    m_list->setMinimumSize(360, 320);
    question->setBuddy(m_list);
    for (const Player &player : players) {
        m_list->addItem(player.name);
        // Selects the row whose id equals current. With no current player, the first row is
        // selected so Enter plays at once. A current id that is not in the list leaves no row
        // selected.
        if (current == player.id || (!current && m_list->count() == 1))
            m_list->setCurrentRow(m_list->count() - 1);
    }
    layout->addWidget(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *play = buttons->button(QDialogButtonBox::Ok);
    play->setText(tr("Play"));
    play->setObjectName(u"Play"_s);
    play->setFont(large);
    play->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a name (a double click, or Enter on it) accepts the dialog just as Play does.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    m_list->setFocus();
}

std::optional<Player> WhoIsPlayingDialog::chosen() const
{
    const int row = m_list->currentRow();
    // With no row selected (an empty list, or nothing chosen), no player is returned.
    if (row < 0 || row >= m_players.size())
        return std::nullopt;
    return m_players.at(row);
}
