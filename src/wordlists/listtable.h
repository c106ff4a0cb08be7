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
    // As many entries as the header's count (none when it is negative or unreadable):
    // entry i holds the i-th pair as read, untrimmed, and entries the file holds no pair
    // for are empty.
    QList<WordRecord> table;
    // One item per pair in file order, also for pairs beyond the count: the word with
    // spaces removed at both ends, and the pair's number as item data.
    QList<WordListModel::Item> items;
};

// Reads the bytes of a file of kind ListKind::WordList (see listkind.h); a list that
// begins with a UTF-8 byte order mark is read as UTF-8 text.
ListTable readListTable(QByteArray bytes);

} // namespace WordListFormat
