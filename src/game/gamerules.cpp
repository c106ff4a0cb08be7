#include "gamerules.h"
#include "wordlists/gametext.h"

#include "wordlists/numbertext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameRules {

QChar letterCell(QChar c)
{
    // Character by character, so that a letter whose capital is two letters (ß) stays
    // one cell and the word keeps its length.
    return c.toUpper();
}

WordLayout layOutWord(const QString &word, const TileSet &tiles)
{
    WordLayout layout;
    layout.slots.fill(Slot{hiddenSlotCaption(), false}, SlotCount);
    const QList<QStringView> characters = GameText::characters(word);
    const qsizetype length = std::min<qsizetype>(characters.size(), SlotCount);
    const Letters::Folding folding = tiles.foldingOf(word);
    for (qsizetype j = 0; j < length; ++j) {
        const QString cells = tiles.cellsOf(characters.at(j), folding);
        const auto symbol = std::find_if(cells.begin(), cells.end(), [&](QChar cell) { return tiles.contains(cell); });
        const QChar cell = symbol == cells.end() ? cells.front() : *symbol;
        layout.letters.append(cell);
        layout.cells.append(cells);
        layout.found.append(tiles.shownAs(characters.at(j), folding, j > 0 ? characters.at(j - 1) : QStringView()));
        Slot &slot = layout.slots[j];
        slot.visible = true;
        if (tiles.contains(cell))
            continue;
        ++layout.lettersShown;
        slot.caption = layout.found.at(j);
        if (cell == QLatin1Char(' '))
            slot.visible = false; // a gap between the words of the entry
    }
    return layout;
}

QString spokenWord(std::span<const Slot> slots, int wordLength)
{
    const auto length = std::min<std::size_t>(slots.size(), std::size_t(std::max(wordLength, 0)));
    const auto word = slots.first(length);
    if (std::none_of(word.begin(), word.end(), [](const Slot &slot) { return slot.visible; }))
        return {};
    QStringList cells;
    for (const Slot &slot : word) {
        if (!slot.visible)
            cells << QStringLiteral(" ");
        else if (slot.caption == hiddenSlotCaption())
            cells << QStringLiteral("_");
        else
            cells << slot.caption;
    }
    return cells.join(QLatin1Char(' '));
}

QString hintText(const QString &word, const QString &definition)
{
    if (definition.isEmpty())
        return QCoreApplication::translate("GameRules", "No hint in database for this word.");
    // Each replacement turns at least one character that is not an underscore into one,
    // so the search ends, unless the word has nothing but underscores (or nothing at
    // all): blanking such a word would leave the text as it is.
    const bool blanksNothing = !word.contains(QRegularExpression(QStringLiteral("[^_]")));
    if (blanksNothing)
        return definition;
    QString text = definition;
    const QString blank(word.size(), QLatin1Char('_'));
    // A number is not blanked out of a longer number: the answer 1 stays in "11 - 10".
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const bool digitFirst = isDigit(word.front());
    const bool digitLast = isDigit(word.back());
    qsizetype position = 0;
    while ((position = text.indexOf(word, position, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = position + word.size();
        const bool insideNumber = (digitFirst && position > 0 && isDigit(text.at(position - 1)))
                                  || (digitLast && end < text.size() && isDigit(text.at(end)));
        if (insideNumber)
            ++position;
        else
            text.replace(position, word.size(), blank);
    }
    return text;
}

bool isNumber(QStringView word)
{
    bool digit = false;
    for (const QChar c : word) {
        if (c.isDigit())
            digit = true;
        else if (!QStringView(u" +-/.,\u2212").contains(c))
            return false;
    }
    return digit;
}

QString questionFor(const QString &word, const QString &definition)
{
    return isNumber(word) ? definition : QString();
}

namespace {

// A numeric answer taken to the nearest whole number (halves to even); a number too long
// to convert is taken as a huge one of its sign, or as 0 when it is a tiny fraction.
double roundedAnswer(QStringView answer)
{
    if (const auto value = NumberText::toDouble(answer))
        return std::nearbyint(*value); // the default rounding mode: halves to even
    const QString text = answer.trimmed().toString();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    if (!whole.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return 0;
    return text.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::max()
                                              : std::numeric_limits<double>::max();
}

} // namespace

std::optional<qint16> thresholdFromAnswer(QStringView answer)
{
    if (!NumberText::isNumeric(answer))
        return std::nullopt;
    const double rounded = roundedAnswer(answer);
    if (rounded > MaxThreshold - 1)
        return qint16(MaxThreshold);
    if (rounded <= 0)
        return qint16(0);
    return qint16(rounded);
}

ThresholdRange thresholdRange(QStringView answer)
{
    if (!NumberText::isNumeric(answer))
        return ThresholdRange::Within;
    const double rounded = roundedAnswer(answer);
    if (rounded > MaxThreshold)
        return ThresholdRange::Above;
    if (rounded < 0)
        return ThresholdRange::Below;
    return ThresholdRange::Within;
}

} // namespace GameRules
