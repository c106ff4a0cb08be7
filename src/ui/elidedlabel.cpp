/*
 * Paints a plain-text, one-line label elided in the middle when its text is wider than its
 * contents rectangle, while text() stays whole. setTextWithTooltip also gives the tooltip as the
 * accessible description.
 */
#include "ui/elidedlabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void ElidedLabel::setTextWithTooltip(const QString &text, const QString &tooltip)
{
    setText(text);
    setToolTip(tooltip);
    setAccessibleDescription(tooltip);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    // A text that fits is drawn by the label itself, with its selection.
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The elided text is drawn through the style, honouring alignment, direction and the enabled
    // state.
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}
