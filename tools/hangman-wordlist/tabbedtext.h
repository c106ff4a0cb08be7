#pragma once

#include "wordlists/wordrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The plain text that the tool exchanges with spreadsheets and scripts: UTF-8 lines
// "word<TAB>definition", the definition being the rest of the line after the first tab.
namespace TabbedText {

struct Line
{
    int number = 0; // counted from 1 in the text
    WordRecord record;
};

struct Parsed
{
    QList<Line> lines;        // every line that is not empty, in text order
    QList<int> invalidLines;  // numbers of the lines that are not valid UTF-8
};

// Splits text at LF or CRLF line ends. A UTF-8 byte order mark at the start is
// dropped; a line without a tab is a word with an empty definition.
Parsed parse(const QByteArray &utf8);

struct Formatted
{
    QString text;
    QList<int> tabsReplaced; // entries, counted from 1, whose tabs became spaces
};

// One "word<TAB>definition" line per pair, each ended by LF. A tab inside a word or a
// definition would move the split on import, so it is written as a space.
Formatted format(const QList<std::pair<QString, QString>> &pairs);

} // namespace TabbedText
