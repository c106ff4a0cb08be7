#pragma once

#include "gamerecord.h"

#include <QDialog>

#include <optional>

class QListWidget;

// "Who is playing?": the children's names in a list large enough for a child to click;
// a double click, or Enter on the selected name, chooses. Cancel plays without a name.
class WhoIsPlayingDialog : public QDialog
{
    Q_OBJECT

public:
    WhoIsPlayingDialog(const QList<Player> &players, std::optional<qint64> current, QWidget *parent = nullptr);

    std::optional<Player> chosen() const;

private:
    QList<Player> m_players;
    QListWidget *m_list = nullptr;
};
