#pragma once

#include "wordlists/listfile.h"
#include "wordlists/liststream.h"
#include "wordlists/saveorder.h"
#include "wordlists/utf8check.h"
#include "wordlists/wordlistwriter.h"
#include "wordlists/wordrecord.h"

#include <QByteArray>
#include <QList>

#include <optional>

class QFile;
class QItemSelectionModel;
class WordListModel;

// Moving words between two lists in memory and planning the save of the one that
// receives them. Each list is a table of records and a box whose items show the
// undeleted records in table order, each item's value the index of its record.
namespace WordTransfer {

// What reading a list found beside its entries: its language as stored (empty when none)
// and, in a list saved as UTF-8, the first place whose bytes are not UTF-8 (shown as U+FFFD).
struct Read
{
    QString language;
    std::optional<WordListFormat::NotUtf8> notUtf8;
};
// Reads every word and definition of a list's bytes (a file of the current format), to
// the end of the bytes whatever the header's count says: the table starts afresh with
// every flag clear, one record per pair, and the box gets one item per record, the word
// trimmed of spaces.
Read read(const QByteArray &bytes, QList<WordRecord> &table, WordListModel &box);
// The same for a list whose kind readListStart() found to be ListKind::WordList: its
// start, then the rest of file from where it stands, a block at a time, so that the list
// is held only as the table made of it (see readListTable()); path names it in messages.
// Throws as readListTable() does.
Read read(WordListFormat::ListStart start, QFile &file, const QString &path, QList<WordRecord> &table,
          WordListModel &box, qint64 blockBytes = WordListFormat::ListStream::defaultBlockBytes);

// The rows of a list's selected items, top to bottom.
QList<int> selectedRows(const QItemSelectionModel &selection);

// Copies the records shown at sourceRows (rows of sourceBox, in any order; taken top to
// bottom) to the end of the destination, with items of their own. A destination box
// without items first empties its table, so that the records deleted from it are
// dropped. Words the destination holds already are added again. Returns the destination
// row added last, or -1 when none was.
int add(const QList<WordRecord> &sourceTable, const WordListModel &sourceBox, QList<int> sourceRows,
        QList<WordRecord> &destinationTable, WordListModel &destinationBox);

// Removes the items at rows (in any order), bottom up, setting the Deleted flag of
// their records, which stay in the table. Returns the topmost row removed, or -1 when
// none was.
int remove(QList<WordRecord> &destinationTable, WordListModel &destinationBox, QList<int> rows);

// What a save of the destination writes.
struct SavePlan
{
    // Measured on the records written, as held, untrimmed; the count is theirs.
    WordListFormat::WriteHeader header;
    // The records written, in the file's order: those the box shows, blank words left out.
    QList<int> positions;

    // Nothing to save: no item shows a record with a word.
    bool isEmpty() const { return positions.isEmpty(); }
};
SavePlan planSave(const QList<WordRecord> &table, const WordListModel &box, WordListFormat::SaveOrder order);

} // namespace WordTransfer
