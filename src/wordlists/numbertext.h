#pragma once

#include <QString>

#include <optional>

// The one test of what counts as a number in the program's texts: the first field of a
// word list, header fields, the hint threshold's answer and numeric settings.
namespace NumberText {

// True when, after blanks at both ends are removed, text is a decimal number with an
// optional leading sign and an optional decimal point followed by digits.
bool isNumeric(QStringView text);

// The value of a numeric text; empty when the text is not numeric.
std::optional<double> toDouble(QStringView text);

// The value taken to the nearest whole number, a half going to the even neighbour;
// empty when the text is not numeric or the value lies outside -32768..32767.
std::optional<qint16> toInt16(QStringView text);

} // namespace NumberText
