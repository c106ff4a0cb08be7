#include "findword.h"

#include "alphabeticalorder.h"

#include <algorithm>

namespace WordLists {

namespace {

// (low + high) / 2 rounded half to even, for any sign of the sum.
int middle(int low, int high)
{
    const int sum = low + high;
    const int floorHalf = sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
    if (sum % 2 == 0)
        return floorHalf;
    // sum is odd: exactly between floorHalf and floorHalf + 1; take the even one.
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

// Whether text begins with prefix, ignoring case: ASCII letters fold to lower case and
// nothing else; at the first difference outside ASCII Qt compares the whole texts.
bool startsWithIgnoringCase(QStringView text, QStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char16_t x = text[i].unicode();
        char16_t y = prefix[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return text.startsWith(prefix, Qt::CaseInsensitive);
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')
            return false;
    }
    return true;
}

// text.trimmed(), at once for a text that begins and ends with a character that is
// plainly no blank (the items of a list box are kept trimmed).
QStringView trimmedView(QStringView text)
{
    const auto plain = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
    if (!text.isEmpty() && plain(text.front()) && plain(text.back()))
        return text;
    return text.trimmed();
}

} // namespace

int FindFirstBeginningWith(QStringView text, const QList<WordListModel::Item> &items)
{
    if (text.isEmpty())
        return -1;
    for (int row = 0; row < items.size(); ++row) {
        if (startsWithIgnoringCase(items.at(row).text, text))
            return row;
    }
    return -1;
}

int FindWordInList(QStringView text, const QList<WordListModel::Item> &items)
{
    const QStringView target = text.trimmed();
    WordListFormat::AlphabeticalSearch search(target);
    int low = 0;
    int high = int(items.size()) - 1;
    while (high >= low) {
        const int mid = middle(low, high);
        // A long list's items lie beyond the nearer caches: the two that may come next
        // are fetched while this one is compared.
        if (low < mid)
            __builtin_prefetch(items.constData() + middle(low, mid - 1));
        if (mid < high)
            __builtin_prefetch(items.constData() + middle(mid + 1, high));
        const int order = search.compareWith(trimmedView(items.at(mid).text));
        if (order == 0)
            return mid;
        if (order < 0)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return -1;
}

} // namespace WordLists
