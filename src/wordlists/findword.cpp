#include "findword.h"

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

} // namespace

int FindWordInList(QStringView text, const QList<WordListModel::Item> &items)
{
    const QStringView target = text.trimmed();
    int low = 0;
    int high = int(items.size()) - 1;
    while (high >= low) {
        const int mid = middle(low, high);
        const int order = target.compare(QStringView(items.at(mid).text).trimmed(), Qt::CaseInsensitive);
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
