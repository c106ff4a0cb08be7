#pragma once

#include <QLabel>
#include <QTextDocument>

// True when label shows text exactly as given: the text is the label's, and Qt does
// not take it for markup ("<b>" stays "<b>", "&lt;" stays "&lt;").
inline bool showsAsTyped(const QLabel *label, const QString &text)
{
    if (!label || label->text() != text)
        return false;
    switch (label->textFormat()) {
    case Qt::PlainText:
        return true;
    case Qt::AutoText:
        return !Qt::mightBeRichText(text);
    default:
        return false;
    }
}
