#include "endscreenwindow.h"

#include "ui/twips.h"

#include <QKeyEvent>

EndScreenWindow::EndScreenWindow(const QString &name, const QRect &geometry, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(tr("Hangman"));
    setModal(true);
    setFixedSize(Twips::size(geometry.width(), geometry.height()));
    move(Twips::point(geometry.x(), geometry.y()));
}

void EndScreenWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
