#pragma once

#include <QLabel>

// A label of one line that, where its text is wider than its room, shows it elided in the
// middle: the start of a path and its file name both stay in view. text() stays the whole
// text, as a screen reader reads it and a selection copies it; the caller puts the whole
// text in the tooltip as well (see setTextWithTooltip).
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as drawn: text() itself when it fits, else elided in the middle.
    QString shownText() const;
    // Shows text, with tooltip as its tooltip and accessible description.
    void setTextWithTooltip(const QString &text, const QString &tooltip);

protected:
    void paintEvent(QPaintEvent *event) override;
};
