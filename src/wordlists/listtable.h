#pragma once

#include "fieldreader.h"
#include "wordlistmodel.h"
#include "wordrecord.h"

#include <QByteArray>
#include <QList>

namespace WordListFormat {

// A list read into the shape the program's windows keep it in: a table of entries and
// the items of a word list box.
struct ListTable
{
    Header header;
    // An entry for every pair, and as many more as the header's count asks for: entry i
    // holds the i-th pair as read, untrimmed, and entries the file holds no pair for are
    // empty. A count lower than the pairs (or negative, or unreadable) drops none of
    // them, so every item below has its own entry and a save writes them all.
    QList<WordRecord> table;
    // One item per pair in file order, also for pairs beyond the count: the word with
    // spaces removed at both ends, and the pair's number as item data.
    QList<WordListModel::Item> items;
    QString language; // the list's language as stored (see listLanguageTag()), or empty
};

// Reads the bytes of a file of kind ListKind::WordList (see listkind.h); a list that
// begins with a UTF-8 byte order mark is read as UTF-8 text.
ListTable readListTable(QByteArray bytes);

} // namespace WordListFormat
