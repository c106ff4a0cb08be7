/*
 * Base of the end screens: a modal dialog of fixed size, placed from twips, which swallows Escape.
 * On its first call, setScale records each direct child's designed geometry, font and frame width.
 * Each factor is then computed from those records, so repeated scaling never compounds. Captions
 * are then widened and their boxes pushed right, and scaleChanged lets a subclass repaint its
 * pictures.
 */
#include "endscreenwindow.h"

#include "ui/designscale.h"
#include "ui/twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

EndScreenWindow::EndScreenWindow(const QString &name, const QRect &geometry, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(tr("Hangman"));
    setModal(true);
    setFixedSize(Twips::size(geometry.width(), geometry.height()));
    move(Twips::point(geometry.x(), geometry.y()));
}

void EndScreenWindow::recordDesign()
{
    // The controls are all made by the screen's constructor, so the first scaling finds
    // them as designed.
    m_designSize = size();
    m_designFont = font();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *frame = qobject_cast<QFrame *>(child);
        m_design.push_back({child, child->geometry(), child->font(), frame ? frame->lineWidth() : 0});
    }
}

void EndScreenWindow::setScale(qreal factor)
{
    // Recording comes before the equal-factor check, so a first call at factor 1 still captures
    // the design.
    if (m_design.empty())
        recordDesign();
    if (qFuzzyCompare(factor, m_scale))
        return;
    m_scale = factor;
    const auto grown = [factor](QFont font) {
        // A font sized in pixels reports a point size of -1 and keeps its size.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        return font;
    };
    setFont(grown(m_designFont));
    for (const Designed &designed : m_design) {
        // A control deleted since the design was recorded is skipped.
        if (!designed.widget)
            continue;
        designed.widget->setGeometry(DesignScale::rect(designed.geometry, factor));
        designed.widget->setFont(grown(designed.font));
        if (designed.lineWidth > 0) {
            if (auto *frame = qobject_cast<QFrame *>(designed.widget.data()))
                frame->setLineWidth(DesignScale::lineWidth(designed.lineWidth, factor));
        }
    }
    setFixedSize(DesignScale::rect(QRect(QPoint(), m_designSize), factor).size());
    fitCaptions();
    scaleChanged(factor);
}

void EndScreenWindow::keepBeside(QLabel *caption, QWidget *box)
{
    m_besides.emplace_back(caption, box);
    fitCaptions();
}

void EndScreenWindow::fitCaptions()
{
    // Fonts do not grow exactly with their point size, and translations are longer than
    // the English the screens were laid out for.
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        // Only plain one-line captions are widened, and a caption never shrinks.
        if (label->text().isEmpty() || label->wordWrap() || label->frameShape() != QFrame::NoFrame)
            continue;
        const int needed = label->sizeHint().width();
        if (needed > label->width())
            label->resize(needed, label->height());
    }
    const int gap = qRound(6 * m_scale);
    for (const auto &[caption, box] : m_besides) {
        if (!caption || !box)
            continue;
        // Example: a caption spanning x 10 to 59 at scale 1 gives left = 59 + 1 + 6 = 66. A box at
        // x 60 then starts at 66 and keeps its right edge, so it narrows by 6.
        const int left = caption->geometry().right() + 1 + gap;
        if (box->x() < left) {
            const QRect place = box->geometry();
            box->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
        }
    }
}

void EndScreenWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is accepted here and never reaches QDialog, which would reject and close the screen.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
