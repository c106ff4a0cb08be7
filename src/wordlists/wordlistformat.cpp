#include "wordlistformat.h"

#include "wordlistformat_p.h"

#include <algorithm>

namespace WordListFormat {

QString trimSpaces(const QString &text)
{
    const QStringView kept = trimmedBy(text, [](QChar c) { return c == u' '; });
    // A text with nothing to trim is shared, not copied.
    return kept.size() == text.size() ? text : kept.toString();
}

bool isBlank(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

} // namespace WordListFormat
