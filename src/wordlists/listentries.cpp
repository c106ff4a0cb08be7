/*
 * Changes a list in memory by keeping WordTable and the box's item values in step. appendEntry
 * takes nextSlot, writes the record with setSlot, then lists it with listSlot. setEntry and
 * deleteRow find the slot through the value of the item at a row. A delete never removes a slot;
 * it overwrites it with a record marked Deleted.
 */
#include "listentries.h"

#include "wordlist.h"
#include "wordlistmodel.h"

namespace ListEntries {

int nextSlot(const WordList &list)
{
    return list.DatabaseBox().count() == 0 ? 0 : int(list.WordTable.size());
}

void setSlot(WordList &list, int slot, const WordRecord &record)
{
    if (slot < 0)
        return;
    // Growing to slot + 1 fills any gap with default records: slot 5 in a 3-slot table adds slots
    // 3 and 4 too.
    if (list.WordTable.size() <= slot)
        list.WordTable.resize(slot + 1);
    list.WordTable[slot] = record;
}

void releaseSlot(WordList &list, int slot)
{
    // Resizing to slot drops that slot and every slot after it; a slot outside the table changes
    // nothing.
    if (slot >= 0 && slot < list.WordTable.size())
        list.WordTable.resize(slot);
}

int listSlot(WordList &list, int slot, const QString &text)
{
    list.DatabaseBox().append(text, slot);
    return list.DatabaseBox().count() - 1;
}

int appendEntry(WordList &list, const WordRecord &record)
{
    const int slot = nextSlot(list);
    setSlot(list, slot, record);
    return listSlot(list, slot, record.Word);
}

void setEntry(WordList &list, int row, const WordRecord &record)
{
    WordListModel &box = list.DatabaseBox();
    if (row < 0 || row >= box.count())
        return;
    setSlot(list, box.itemDataAt(row), record);
    box.setText(row, record.Word);
}

void deleteRow(WordList &list, int row, const WordRecord &shown)
{
    WordListModel &box = list.DatabaseBox();
    if (row < 0 || row >= box.count())
        return;
    WordRecord deleted = shown;
    deleted.Deleted = true;
    setSlot(list, box.itemDataAt(row), deleted);
    box.remove(row);
}

} // namespace ListEntries
