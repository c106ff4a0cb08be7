#pragma once

#include "ui/activationtracker.h"

#include <QDialog>
#include <QFont>
#include <QPointer>

#include <utility>
#include <vector>

// What the win and loss screens share: a modal window captioned "Hangman" with a fixed
// single border and only the close box, at its designed size, which no key but OK's
// closes (they have no cancel button, so Escape does nothing).
//
// On a large board the screen is shown at the board's scale: every control, its text
// and its frame grow by the same factor, as the board's do. Whoever shows the screen
// puts it over the board.
class QLabel;

class EndScreenWindow : public QDialog, public Activatable
{
    Q_OBJECT

public:
    // name: the form's name; geometry in twips.
    EndScreenWindow(const QString &name, const QRect &geometry, QWidget *parent = nullptr);

    QString formName() const override { return objectName(); }

    // Lays the screen out at factor times its designed size (1: as designed).
    void setScale(qreal factor);
    qreal scale() const { return m_scale; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The screen's pictures are painted afresh for factor.
    virtual void scaleChanged(qreal factor) { Q_UNUSED(factor); }
    // caption names box, to its left on the same line: at every scale the box starts after
    // the caption's text, however long a language makes it (the box keeps its right edge).
    void keepBeside(QLabel *caption, QWidget *box);

private:
    // A control as designed: its place in pixels, its font and its frame's line width.
    struct Designed
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        int lineWidth = 0;
    };

    void recordDesign();
    // Every caption gets the width its text needs at the font it has now; the boxes
    // beside captions make room for them.
    void fitCaptions();

    std::vector<Designed> m_design;
    std::vector<std::pair<QPointer<QLabel>, QPointer<QWidget>>> m_besides;
    QSize m_designSize;
    QFont m_designFont;
    qreal m_scale = 1.0;
};
