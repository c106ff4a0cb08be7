#include "wordtransfer.h"

#include "wordlists/listtable.h"
#include "wordlists/wordlistmodel.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <utility>

namespace WordTransfer {

namespace {

// Hands a list read as the game reads it to the window: only the pairs, every one with
// its item, whatever the header's count says.
Read take(WordListFormat::ListTable list, QList<WordRecord> &table, WordListModel &box)
{
    list.table.resize(list.items.size());
    table = std::move(list.table);
    box.setItems(std::move(list.items));
    return Read{std::move(list.language), list.notUtf8};
}

} // namespace

Read read(const QByteArray &bytes, QList<WordRecord> &table, WordListModel &box)
{
    return take(WordListFormat::readListTable(bytes), table, box);
}

Read read(WordListFormat::ListStart start, QFile &file, const QString &path, QList<WordRecord> &table,
          WordListModel &box, qint64 blockBytes)
{
    QByteArray bytes = std::exchange(start.bytes, {});
    return take(start.whole ? WordListFormat::readListTable(std::move(bytes))
                            : WordListFormat::readListTable(std::move(bytes), file, path, blockBytes),
                table, box);
}

QList<int> selectedRows(const QItemSelectionModel &selection)
{
    QList<int> rows;
    for (const QItemSelectionRange &range : selection.selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int add(const QList<WordRecord> &sourceTable, const WordListModel &sourceBox, QList<int> sourceRows,
        QList<WordRecord> &destinationTable, WordListModel &destinationBox)
{
    std::sort(sourceRows.begin(), sourceRows.end());
    sourceRows.erase(std::unique(sourceRows.begin(), sourceRows.end()), sourceRows.end());
    QList<WordListModel::Item> added;
    added.reserve(sourceRows.size());
    // An emptied list starts its table afresh: the records marked deleted go with it.
    if (destinationBox.count() == 0)
        destinationTable.clear();
    destinationTable.reserve(destinationTable.size() + sourceRows.size());
    for (const int row : sourceRows) {
        if (row < 0 || row >= sourceBox.count())
            continue;
        const WordListModel::Item &item = sourceBox.item(row);
        if (item.itemData < 0 || item.itemData >= sourceTable.size())
            continue;
        const int slot = int(destinationTable.size());
        added.append({item.text, slot});
        destinationTable.append(sourceTable.at(item.itemData));
    }
    if (added.isEmpty())
        return -1;
    destinationBox.append(std::move(added));
    return destinationBox.count() - 1;
}

int remove(QList<WordRecord> &destinationTable, WordListModel &destinationBox, QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&](int row) { return row < 0 || row >= destinationBox.count(); });
    for (const int row : rows) {
        const int slot = destinationBox.itemDataAt(row);
        if (slot >= 0 && slot < destinationTable.size())
            destinationTable[slot].Deleted = true;
    }
    // Runs of neighbouring rows go in one removal each, from the bottom up, so that
    // deleting a whole long list does not move the rest of it once per item.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i + 1;
        while (j < rows.size() && rows.at(j) == rows.at(j - 1) - 1)
            ++j;
        destinationBox.remove(rows.at(j - 1), int(j - i));
        i = j;
    }
    return rows.isEmpty() ? -1 : rows.last();
}

SavePlan planSave(const QList<WordRecord> &table, const WordListModel &box, WordListFormat::SaveOrder order)
{
    // Exactly the entries the box shows are written, and the header counts and measures
    // those: an entry whose item is gone (deleted, or a list emptied on screen) is not.
    SavePlan plan;
    plan.positions = WordListFormat::savedPositions(box, table, order);
    plan.header = WordListFormat::headerFor(table, plan.positions);
    return plan;
}

} // namespace WordTransfer
