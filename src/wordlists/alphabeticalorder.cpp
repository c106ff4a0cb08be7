#include "alphabeticalorder.h"

#include "collation.h"
#include "wordlistformat_p.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace WordListFormat {

namespace {

// The collation of locale, made once per thread while the locale stays the same.
Collation &collationFor(const QLocale &locale)
{
    thread_local std::unique_ptr<Collation> cached;
    thread_local QLocale cachedFor;
    // Comparing locales is cheap; their names are made only when the locales differ.
    if (!cached || locale != cachedFor) {
        if (!cached || cached->name() != locale.bcp47Name())
            cached = std::make_unique<Collation>(locale);
        cachedFor = locale;
    }
    return *cached;
}

// What a sort goes by first: 64 bits taken from the start of a word's key, and the
// word's position.
struct SortItem
{
    quint64 key = 0;
    int index = 0;
};

constexpr int keyBytes = sizeof(quint64);

// Sorts items by key, keeping the order of items with equal keys: a radix sort, a byte
// at a time from the lowest, leaving out the bytes in which all keys agree.
void sortByKey(QList<SortItem> &items)
{
    std::array<std::array<qsizetype, 256>, keyBytes> counts{};
    for (const SortItem &item : items) {
        for (int b = 0; b < keyBytes; ++b)
            ++counts[b][(item.key >> (8 * b)) & 0xFF];
    }
    QList<SortItem> other(items.size());
    for (int b = 0; b < keyBytes; ++b) {
        std::array<qsizetype, 256> &count = counts[b];
        if (std::find(count.cbegin(), count.cend(), items.size()) != count.cend())
            continue;
        qsizetype next = 0;
        for (qsizetype &c : count)
            next += std::exchange(c, next);
        for (const SortItem &item : items)
            other[count[(item.key >> (8 * b)) & 0xFF]++] = item;
        items.swap(other);
    }
}

// Sorts items by key and then, within each run of equal keys that isKeyWhole does not
// settle, by less; the order of items that neither tells apart is kept.
template<typename IsKeyWhole, typename Less>
void sortItems(QList<SortItem> &items, IsKeyWhole isKeyWhole, Less less)
{
    sortByKey(items);
    for (qsizetype first = 0; first < items.size();) {
        qsizetype last = first + 1;
        bool allWhole = isKeyWhole(items.at(first).index);
        while (last < items.size() && items.at(last).key == items.at(first).key) {
            allWhole = allWhole && isKeyWhole(items.at(last).index);
            ++last;
        }
        if (!allWhole && last - first > 1)
            std::stable_sort(items.begin() + first, items.begin() + last, less);
        first = last;
    }
}

// The order of the words at positions, by the collation's own sort keys: ICU's keys
// compare byte by byte as the words do.
QList<SortItem> orderedByCollationKeys(const Collation &collation, const QList<QStringView> &words,
                                       const QList<int> &positions)
{
    QByteArray keys;
    keys.reserve(4 * positions.size() * keyBytes);
    QList<qsizetype> keyStart(words.size() + 1);
    for (const int i : positions) {
        keyStart[i] = keys.size();
        collation.appendSortKey(words.at(i), keys);
    }
    const auto keyOf = [&](int index) { return keys.constData() + keyStart.at(index); };

    QList<SortItem> items;
    items.reserve(positions.size());
    for (const int i : positions) {
        // The key's first bytes; the key ends with its only 0 byte, and 0 follows it.
        quint64 first = 0;
        bool ended = false;
        for (int b = 0; b < keyBytes; ++b) {
            const quint8 byte = ended ? 0 : quint8(keyOf(i)[b]);
            ended = ended || byte == 0;
            first = (first << 8) | byte;
        }
        items.append({first, i});
    }
    sortItems(
        items, [&](int index) { return std::strlen(keyOf(index)) < keyBytes; },
        [&](const SortItem &a, const SortItem &b) { return std::strcmp(keyOf(a.index), keyOf(b.index)) < 0; });
    return items;
}

// Sorts the items of table-keyed words.
void sortByTable(const Collation &collation, const QList<QStringView> &words, QList<SortItem> &items)
{
    constexpr qsizetype primariesInKey = keyBytes / 2;
    sortItems(
        items, [](int) { return false; },
        [&](const SortItem &a, const SortItem &b) {
            return collation.compareByTable(words.at(a.index), words.at(b.index), primariesInKey) < 0;
        });
}

// Interleaves two sorted runs into one, by the collation, equal words by their positions.
QList<SortItem> merged(const Collation &collation, const QList<QStringView> &words, const QList<SortItem> &a,
                       const QList<SortItem> &b)
{
    // The shorter run's words are placed among the longer's by halving: few comparisons
    // when one run is short, as when a list holds a handful of words the table does not key.
    const QList<SortItem> &shorter = a.size() <= b.size() ? a : b;
    const QList<SortItem> &longer = a.size() <= b.size() ? b : a;
    const auto before = [&](const SortItem &x, const SortItem &y) {
        const int order = collation.compare(words.at(x.index), words.at(y.index));
        return order < 0 || (order == 0 && x.index < y.index);
    };
    QList<SortItem> all;
    all.reserve(a.size() + b.size());
    auto from = longer.cbegin();
    for (const SortItem &item : shorter) {
        const auto at = std::lower_bound(from, longer.cend(), item, before);
        all.append(QList<SortItem>(from, at));
        all.append(item);
        from = at;
    }
    all.append(QList<SortItem>(from, longer.cend()));
    return all;
}

} // namespace

QLocale collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

QList<int> alphabeticalOrder(const QStringList &words)
{
    QList<QStringView> views;
    views.reserve(words.size());
    for (const QString &word : words)
        views.append(word);
    return alphabeticalOrder(views);
}

QList<int> alphabeticalOrder(const QList<QStringView> &words)
{
    return alphabeticalOrder(words, collationLocale());
}

QList<int> alphabeticalOrder(const QList<QStringView> &words, const QLocale &locale)
{
    Collation &collation = collationFor(locale);
    // Nearly every word of a list is made of letters the collation's table keys; those
    // are sorted by the table, the few others by the collation's own keys, and the two
    // runs merged.
    QList<SortItem> byTable;
    QList<int> byKeys;
    byTable.reserve(words.size());
    for (int i = 0; i < words.size(); ++i) {
        if (i + prefetchDistance < words.size())
            __builtin_prefetch(words.at(i + prefetchDistance).data());
        quint64 key = 0;
        if (collation.tableKey(words.at(i), key))
            byTable.append({key, i});
        else
            byKeys.append(i);
    }
    if (!collation.tableAgreesWithCollation()) {
        for (const SortItem &item : std::as_const(byTable))
            byKeys.append(item.index);
        byTable.clear();
        std::sort(byKeys.begin(), byKeys.end());
    }
    sortByTable(collation, words, byTable);
    const QList<SortItem> items = merged(collation, words, byTable, orderedByCollationKeys(collation, words, byKeys));

    QList<int> order;
    order.reserve(items.size());
    for (const SortItem &item : items)
        order.append(item.index);
    return order;
}

int compareAlphabetically(QStringView a, QStringView b)
{
    return collationFor(collationLocale()).compare(a, b);
}

AlphabeticalSearch::AlphabeticalSearch(QStringView target)
    : m_collation(collationFor(collationLocale()))
    , m_target(target)
{
    quint64 key = 0;
    m_targetKeyed = m_collation.tableKey(target, key) && m_collation.tableAgreesWithCollation();
    if (m_targetKeyed) {
        m_targetPrimaries.reserve(target.size());
        m_collation.appendTablePrimaries(target, m_targetPrimaries);
    }
}

int AlphabeticalSearch::compareWith(QStringView word)
{
    if (!m_targetKeyed)
        return m_collation.compare(m_target, word);
    // Nearly always the word's letters were checked before (by this search or an earlier
    // one, or by a sort), and the table compares it at once.
    if (const std::optional<int> order = m_collation.compareWithChecked(m_target, m_targetPrimaries.constData(), word))
        return *order;
    // The table's order stands only where it is ICU's for the letters of both words. A
    // check that fails forgets only the letters it looked at, which were the word's new
    // ones: the target's stay checked.
    quint64 key = 0;
    if (!m_collation.tableKey(word, key) || !m_collation.tableAgreesWithCollation())
        return m_collation.compare(m_target, word);
    return m_collation.compareByTable(m_target, word, 0);
}

} // namespace WordListFormat
