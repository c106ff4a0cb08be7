#pragma once

#include "wordlistmodel.h"

#include <QList>
#include <QStringView>

namespace WordLists {

// Looks text up in items by halving, as in a list in ascending order: both sides are
// compared with their blanks at both ends removed, in the order of the alphabetical save
// (WordListFormat::compareAlphabetically, which ignores case). Returns the position of an equal item, or -1. The middle of
// low and high is rounded to the nearest position, a half to the even one, so on a list
// out of order the result is still determined (and may miss a word that is present).
int FindWordInList(QStringView text, const QList<WordListModel::Item> &items);

// The first of items whose text begins with text, ignoring case, or -1; -1 for an empty
// text. This is how a combo box's list follows what is typed in its field.
int FindFirstBeginningWith(QStringView text, const QList<WordListModel::Item> &items);

} // namespace WordLists
