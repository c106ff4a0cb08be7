#include "gametext.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace GameText {

namespace {

// Whether a UTF-16 unit is a character on its own whatever stands beside it: no mark,
// joiner, Hangul jamo, regional indicator or surrogate, which a grapheme cluster can
// join to a neighbour, lies in these ranges (a test holds every one of them to that).
// They cover the Latin, Greek, Cyrillic, Armenian and Georgian alphabets and common
// punctuation and symbols, so the texts of nearly every list are counted unit by unit.
bool standsAlone(char16_t c)
{
    if (c < 0x300)
        return true;
    if (c < 0x2000) {
        return (c >= 0x370 && c < 0x483) || (c >= 0x48A && c < 0x591) || (c >= 0x10A0 && c < 0x1100)
            || c >= 0x1E00;
    }
    return (c >= 0x2010 && c < 0x2028) || (c >= 0x2030 && c < 0x2060) || (c >= 0x2070 && c < 0x20D0)
        || (c >= 0x2100 && c < 0x2300) || (c >= 0x4E00 && c < 0xA000);
}

bool allStandAlone(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return standsAlone(c.unicode()); });
}

// Calls take(cluster) for each character of text that needs the full rules.
template<typename Take>
void forEachCluster(QStringView text, Take take)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), int(text.size()));
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QStringView cluster = text.sliced(start, end - start);
        // CR LF is one cluster; the game counts the two as it writes them, two spaces.
        if (cluster == u"\r\n") {
            take(cluster.first(1));
            take(cluster.sliced(1));
        } else {
            take(cluster);
        }
        start = end;
    }
}

} // namespace

QList<QStringView> characters(QStringView text)
{
    QList<QStringView> found;
    found.reserve(text.size());
    if (allStandAlone(text)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            found.append(text.sliced(i, 1));
        return found;
    }
    forEachCluster(text, [&](QStringView cluster) { found.append(cluster); });
    return found;
}

bool unitsAreCharacters(QStringView text)
{
    return allStandAlone(text);
}

qsizetype length(QStringView text)
{
    if (allStandAlone(text))
        return text.size();
    qsizetype count = 0;
    forEachCluster(text, [&](QStringView) { ++count; });
    return count;
}

} // namespace GameText
