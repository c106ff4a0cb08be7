#pragma once

#include <QList>
#include <QString>

#include <utility>

// The plain text that export gives spreadsheets and scripts: UTF-8 lines
// "word<TAB>definition", which import reads back.
namespace TabbedText {

struct Formatted
{
    QString text;
    QList<int> tabsReplaced; // entries, counted from 1, whose tabs became spaces
};

// One "word<TAB>definition" line per pair, each ended by LF. A tab inside a word or a
// definition would move the split on import, so it is written as a space. A text that
// begins with a double quote is written in quotes, its quotes doubled, so that import
// keeps its quotes rather than taking them for a quoted field's.
Formatted format(const QList<std::pair<QString, QString>> &pairs);

} // namespace TabbedText
