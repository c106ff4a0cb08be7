#pragma once

#include "ui/activationtracker.h"

#include <QDialog>

// What the win and loss screens share: a modal window captioned "Hangman" with a fixed
// single border and only the close box, at its designed place and size, which no key
// but OK's closes (they have no cancel button, so Escape does nothing).
class EndScreenWindow : public QDialog, public Activatable
{
    Q_OBJECT

public:
    // name: the form's name; geometry in twips.
    EndScreenWindow(const QString &name, const QRect &geometry, QWidget *parent = nullptr);

    QString formName() const override { return objectName(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
