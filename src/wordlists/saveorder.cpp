#include "saveorder.h"

#include "alphabeticalorder.h"
#include "wordlistformat.h"
#include "wordlistformat_p.h"

namespace WordListFormat {

QList<int> savedPositions(const WordListModel &box, const QList<WordRecord> &table, SaveOrder order)
{
    // Leaving out the blank words first gives the same order as sorting all the items
    // and leaving them out afterwards, since the sort keeps equal texts in their order.
    QList<int> positions;
    positions.reserve(box.count());
    QList<QStringView> texts;
    if (order == SaveOrder::Alphabetical)
        texts.reserve(box.count());
    const QList<WordListModel::Item> &items = box.items();
    for (qsizetype row = 0; row < items.size(); ++row) {
        // The words lie apart in memory: those ahead are asked for while this one is looked at.
        if (row + prefetchDistance < items.size()) {
            const int ahead = items.at(row + prefetchDistance).itemData;
            if (ahead >= 0 && ahead < table.size())
                __builtin_prefetch(table.at(ahead).Word.constData());
        }
        const WordListModel::Item &item = items.at(row);
        if (item.itemData < 0 || item.itemData >= table.size() || isBlank(table.at(item.itemData).Word))
            continue;
        positions.append(item.itemData);
        if (order == SaveOrder::Alphabetical)
            texts.append(item.text);
    }
    if (order == SaveOrder::Entry)
        return positions;

    QList<int> sorted;
    sorted.reserve(positions.size());
    for (const int index : alphabeticalOrder(texts))
        sorted.append(positions.at(index));
    return sorted;
}

} // namespace WordListFormat
