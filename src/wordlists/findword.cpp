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
        const int order = search.compareWith(QStringView(items.at(mid).text).trimmed());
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
