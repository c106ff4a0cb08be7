#pragma once

#include <QString>

namespace WordLists {

// True when the paths a and b name one file: the same text, the same file reached by
// other names (links, "..", a doubled separator), or, for a file that does not exist
// yet, the same place once made absolute and cleaned. An empty path names no file.
bool namesSameFile(const QString &a, const QString &b);

} // namespace WordLists
