#include "alphabeticalorder.h"

#include "wordlistformat_p.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

namespace WordListFormat {

namespace {

// Words are compared as QString::compare compares them ignoring case: each UTF-16 unit
// folded on its own, except that a low surrogate after a high one stands for their whole
// code point, folded.
char32_t foldedUnit(char16_t unit, char16_t previous)
{
    if (unit < 0x80) {
        // ASCII folds to lower case and nothing else; no table is needed.
        return (unit >= u'A' && unit <= u'Z') ? char32_t(unit + (u'a' - u'A')) : char32_t(unit);
    }
    if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
        return QChar::toCaseFolded(QChar::surrogateToUcs4(previous, unit));
    return QChar::toCaseFolded(char32_t(unit));
}

std::u32string folded(QStringView word)
{
    std::u32string result(word.size(), U'\0');
    char16_t previous = 0;
    for (qsizetype u = 0; u < word.size(); ++u) {
        result[u] = foldedUnit(word[u].unicode(), previous);
        previous = word[u].unicode();
    }
    return result;
}

// What the sort goes by: a key of the first four folded units, 16 bits each (a word's end
// counts as 0, at or below every character), and the word's position. A unit of 0xFFFF
// or more (a folded surrogate pair) counts as 0xFFFF and ends the key.
struct SortItem
{
    quint64 key = 0;
    int index = 0;
};

constexpr int keyUnits = 4;

// The key of word; whether the key is the whole folded word, so that words with equal
// whole keys are equal. It is not when the word is longer than the key, holds a unit the
// key cannot tell apart (0xFFFF or more), or a character 0, which the key cannot tell
// from the word's end.
quint64 keyOf(QStringView word, bool *whole)
{
    quint64 key = 0;
    bool ended = false;
    *whole = word.size() <= keyUnits;
    char16_t previous = 0;
    for (int u = 0; u < keyUnits; ++u) {
        quint64 part = 0;
        if (!ended && u < word.size()) {
            part = std::min<char32_t>(foldedUnit(word[u].unicode(), previous), 0xFFFF);
            previous = word[u].unicode();
            ended = part == 0xFFFF;
            if (part == 0 || part == 0xFFFF)
                *whole = false;
        }
        key = (key << 16) | part;
    }
    return key;
}

// Sorts items by key, keeping the order of items with equal keys: a radix sort, a byte
// at a time from the lowest, leaving out the bytes in which all keys agree.
void sortByKey(QList<SortItem> &items)
{
    constexpr int bytes = sizeof(quint64);
    std::array<std::array<qsizetype, 256>, bytes> counts{};
    for (const SortItem &item : items) {
        for (int b = 0; b < bytes; ++b)
            ++counts[b][(item.key >> (8 * b)) & 0xFF];
    }
    QList<SortItem> other(items.size());
    for (int b = 0; b < bytes; ++b) {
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

} // namespace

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
    // Most words are told apart by their first four folded units; the sort by those keys
    // keeps the words' order among equal keys. Where equal keys are not whole words, the
    // words are compared whole, folded once each, equal words by their position.
    QList<SortItem> items(words.size());
    QList<bool> whole(words.size());
    for (int i = 0; i < words.size(); ++i) {
        // The words lie apart in memory: those ahead are asked for while this one is keyed.
        if (i + prefetchDistance < words.size())
            __builtin_prefetch(words.at(i + prefetchDistance).data());
        bool isWhole = false;
        items[i] = {keyOf(words.at(i), &isWhole), i};
        whole[i] = isWhole;
    }
    sortByKey(items);

    for (qsizetype first = 0; first < items.size();) {
        qsizetype last = first + 1;
        bool allWhole = whole.at(items.at(first).index);
        while (last < items.size() && items.at(last).key == items.at(first).key) {
            allWhole = allWhole && whole.at(items.at(last).index);
            ++last;
        }
        if (!allWhole && last - first > 1) {
            QList<std::u32string> foldedWords(last - first);
            for (qsizetype i = first; i < last; ++i)
                foldedWords[i - first] = folded(words.at(items.at(i).index));
            QList<int> run(last - first);
            std::iota(run.begin(), run.end(), 0);
            std::stable_sort(run.begin(), run.end(),
                             [&](int a, int b) { return foldedWords.at(a).compare(foldedWords.at(b)) < 0; });
            const QList<SortItem> unsorted(items.cbegin() + first, items.cbegin() + last);
            for (qsizetype i = 0; i < run.size(); ++i)
                items[first + i] = unsorted.at(run.at(i));
        }
        first = last;
    }

    QList<int> order;
    order.reserve(items.size());
    for (const SortItem &item : items)
        order.append(item.index);
    return order;
}

} // namespace WordListFormat
