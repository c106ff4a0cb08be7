#include "samefile.h"

#include <QDir>
#include <QFileInfo>

namespace WordLists {

bool namesSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString canonical = first.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical == second.canonicalFilePath();
    // a does not exist (yet): neither can b be it, unless both name the same place.
    return second.canonicalFilePath().isEmpty()
        && QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

} // namespace WordLists
