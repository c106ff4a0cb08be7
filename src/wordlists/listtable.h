#pragma once

#include "fieldreader.h"
#include "liststream.h"
#include "utf8check.h"
#include "wordlistmodel.h"
#include "wordrecord.h"

#include <QByteArray>
#include <QList>

class QFile;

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
    // In a list saved as UTF-8, the first place whose bytes are not UTF-8: its texts show
    // U+FFFD there, and a save would keep that character.
    std::optional<NotUtf8> notUtf8;
    QString language; // the list's language as stored (see listLanguageTag()), or empty
};

// Reads the bytes of a file of kind ListKind::WordList (see listkind.h); a list that
// begins with a UTF-8 byte order mark is read as UTF-8 text.
ListTable readListTable(QByteArray bytes);

// Reads a list of kind ListKind::WordList as the bytes start, then the rest of file from
// where it stands, a block at a time (see ListStream), so that no more than the table
// and a block are held at once; path names it in messages. A place that is not UTF-8 is
// found by reading the file again from its start. Throws Failure (InvalidFileFormat)
// when the file grows past any list while it is read, or the failure of a read.
ListTable readListTable(QByteArray start, QFile &file, const QString &path,
                        qint64 blockBytes = ListStream::defaultBlockBytes);

} // namespace WordListFormat
