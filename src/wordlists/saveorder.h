#pragma once

#include "wordlistmodel.h"
#include "wordrecord.h"

#include <QList>

namespace WordListFormat {

// The two orders in which the editor saves a list.
enum class SaveOrder {
    Alphabetical, // by the texts of the list box's items, ignoring case
    Entry,        // the list box's own order
};

// The table positions a save writes, in the file's order: the item data of the list
// box's items in order, leaving out the items whose entry's word is blank (and any item
// whose data is no position of the table).
QList<int> savedPositions(const WordListModel &box, const QList<WordRecord> &table, SaveOrder order);

} // namespace WordListFormat
