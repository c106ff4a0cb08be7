#include "numbertext.h"

#include "wordlistformat_p.h"

#include <cmath>
#include <limits>

namespace NumberText {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QStringView trimBlanks(QStringView text)
{
    return WordListFormat::trimmedBy(text, isBlank);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// Accepts a sign, digits, then an optional point and digits. At least one digit must appear
// somewhere, so ".5" and "5." pass, while "+", "." and "1e3" fail.
bool isNumeric(QStringView text)
{
    const QStringView t = trimBlanks(text);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < t.size() && isDigit(t[i])) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            ++digits;
        }
    }
    return digits > 0 && i == t.size();
}

std::optional<double> toDouble(QStringView text)
{
    if (!isNumeric(text))
        return std::nullopt;
    bool ok = false;
    // The C locale's reading: the decimal point is always a point.
    const double value = trimBlanks(text).toString().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint16> toInt16(QStringView text)
{
    const auto value = toDouble(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value); // the default rounding mode: half to even
    // "32767.4" rounds to 32767 and is kept; "32767.5" rounds to 32768, the even neighbour, and is
    // refused.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

} // namespace NumberText
