#pragma once

#include <QList>
#include <QStringView>

// How the game counts the characters of a text: one for each character a reader sees,
// whatever code points it is made of. A letter with its accents is one (an "e" followed
// by a combining acute as much as a precomposed "é"), "ß" is one, and so is a character
// beyond 16 bits. The board gives each one slot; a list's header counts its texts so.
namespace GameText {

// The characters of text in order: each an extended grapheme cluster, except that a
// carriage return and a line feed are two (the writer turns each into a space).
QList<QStringView> characters(QStringView text);

// How many characters the game counts in text: the size of characters(text). At most
// text.size().
qsizetype length(QStringView text);

// Whether every UTF-16 unit of text is a character of its own whatever stands beside it
// (text in the Latin, Greek, Cyrillic alphabets and common signs): then characters(text)
// is its units. False says nothing: text may still be one character per unit.
bool unitsAreCharacters(QStringView text);

} // namespace GameText
