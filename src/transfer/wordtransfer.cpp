#include "wordtransfer.h"

#include "wordlists/fieldreader.h"
#include "wordlists/listkind.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace WordTransfer {

namespace {

template<typename Reader>
QString readAll(Reader &reader, QList<WordRecord> &table, WordListModel &box)
{
    // The header's numbers are not used: the records run to the end of the file.
    reader.readHeader();
    QList<WordRecord> records;
    QList<WordListModel::Item> items;
    QString language;
    for (int k = 0; auto pair = reader.readPair(); ++k) {
        auto &[word, definition] = *pair;
        items.append({WordListFormat::trimSpaces(word), k});
        records.append(WordRecord{std::move(word), std::move(definition), false});
        if (k == 0)
            language = WordListFormat::languageInSkippedText(reader.skippedAfterQuote());
    }
    table = std::move(records);
    box.setItems(std::move(items));
    return language;
}

} // namespace

Read read(const QByteArray &bytes, QList<WordRecord> &table, WordListModel &box)
{
    // A list saved as UTF-8 with a byte order mark is read as such, as the game reads it.
    WordListFormat::ByteFieldReader reader(bytes);
    Read result;
    result.language = readAll(reader, table, box);
    if (reader.sawBytesNotUtf8())
        result.notUtf8 = WordListFormat::firstNotUtf8(QByteArrayView(bytes).sliced(WordListFormat::utf8ByteOrderMark.size()));
    return result;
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
