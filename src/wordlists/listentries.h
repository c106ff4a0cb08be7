#pragma once

#include "wordrecord.h"

#include <QString>

class WordList;

// Keeps the word list box and the table in step for everything that changes a list in
// memory (the editor's entries, generated problems). A box item's value is the number
// of the table slot that holds its entry; new entries go to a new slot at the end of
// the table, and a deleted entry's slot is kept (marked Deleted) so the other items'
// values stay right. Nothing here touches a file or WordCount.
namespace ListEntries {

// The slot a new entry takes: the number of slots of the table, or 0 when the box has
// no items (so the first entry of an emptied list takes slot 0).
int nextSlot(const WordList &list);
// Writes record into slot, first growing the table to end at slot when it is shorter.
void setSlot(WordList &list, int slot, const WordRecord &record);
// Shrinks the table to end just before slot, giving back a slot that was taken.
void releaseSlot(WordList &list, int slot);
// Appends a box item with text whose value is slot; returns its row.
int listSlot(WordList &list, int slot, const QString &text);
// Appends an entry: record into the next slot, its word as a new item; returns the row.
int appendEntry(WordList &list, const WordRecord &record);
// Stores record in the slot of the item at row and shows its word there; the item keeps
// its place and its value. Out-of-range rows are ignored.
void setEntry(WordList &list, int row, const WordRecord &record);
// Removes the item at row; its slot keeps shown (the entry as it was on screen) with
// Deleted set. Out-of-range rows are ignored.
void deleteRow(WordList &list, int row, const WordRecord &shown);

} // namespace ListEntries
