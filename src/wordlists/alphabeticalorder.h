#pragma once

#include <QList>
#include <QStringList>
#include <QStringView>

namespace WordListFormat {

// The positions of words in alphabetical order: ascending, ignoring case, equal
// words keeping their relative order.
QList<int> alphabeticalOrder(const QStringList &words);
// The same over views of texts held elsewhere (a list box's), so none is copied.
QList<int> alphabeticalOrder(const QList<QStringView> &words);

} // namespace WordListFormat
