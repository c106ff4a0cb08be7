#include "alphabeticalorder.h"

#include "wordlistformat_p.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace WordListFormat {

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
    // Case is folded once per word rather than at every comparison, as QString::compare
    // folds it: each UTF-16 unit on its own, except that a low surrogate after a high one
    // stands for their whole code point. All folded words go into one buffer.
    qsizetype units = 0;
    for (const QStringView word : words)
        units += word.size();
    std::u32string folded(units, U'\0');
    QList<qsizetype> starts;
    starts.reserve(words.size() + 1);
    qsizetype end = 0;
    for (qsizetype w = 0; w < words.size(); ++w) {
        // The texts lie apart in memory: those ahead are asked for while this one is folded.
        if (w + prefetchDistance < words.size())
            __builtin_prefetch(words.at(w + prefetchDistance).data());
        const QStringView word = words.at(w);
        starts.append(end);
        char16_t previous = 0;
        for (const QChar c : word) {
            char32_t unit = c.unicode();
            if (unit < 0x80) {
                // ASCII folds to lower case and nothing else; no table is needed.
                if (unit >= U'A' && unit <= U'Z')
                    unit += U'a' - U'A';
            } else {
                if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
                    unit = QChar::surrogateToUcs4(previous, c.unicode());
                unit = QChar::toCaseFolded(unit);
            }
            previous = c.unicode();
            folded[end++] = unit;
        }
    }
    starts.append(end);
    const auto foldedWord = [&](int i) {
        return std::u32string_view(folded).substr(starts.at(i), starts.at(i + 1) - starts.at(i));
    };

    // Most comparisons are settled by a key of the first four folded units, 16 bits each
    // (a word's end counts as 0, at or below every character); the rest by the whole
    // folded words, and equal words by their position, so the order is stable. A unit of
    // 0xFFFF or more (a folded surrogate pair) counts as 0xFFFF and ends the key: two such
    // units, which the key cannot tell apart, then leave the order to the full comparison.
    struct SortItem
    {
        quint64 key = 0;
        int index = 0;
    };
    QList<SortItem> items(words.size());
    for (int i = 0; i < words.size(); ++i) {
        const std::u32string_view word = foldedWord(i);
        quint64 key = 0;
        bool ended = false;
        for (std::size_t u = 0; u < 4; ++u) {
            quint64 part = 0;
            if (!ended && u < word.size()) {
                part = std::min<char32_t>(word[u], 0xFFFF);
                ended = part == 0xFFFF;
            }
            key = (key << 16) | part;
        }
        items[i] = {key, i};
    }
    std::sort(items.begin(), items.end(), [&](const SortItem &a, const SortItem &b) {
        if (a.key != b.key)
            return a.key < b.key;
        const int order = foldedWord(a.index).compare(foldedWord(b.index));
        return order != 0 ? order < 0 : a.index < b.index;
    });

    QList<int> order;
    order.reserve(items.size());
    for (const SortItem &item : items)
        order.append(item.index);
    return order;
}

} // namespace WordListFormat
