#pragma once

#include "languages/language.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

// The letters of every alphabet as the game plays them: which tile a character of a word
// is guessed with, how a found character shows in its slot, the order of the tiles on
// the board and the letters a script's board always shows.
//
// A character is one as the game counts them (GameText::characters): "e" followed by a
// combining acute is one character, as a precomposed "é" is.
namespace Letters {

// How the letters of a list are matched, beyond upper and lower case being one.
struct Folding
{
    // An accented letter is guessed with its plain letter: é, è and ê with E, ά with Α.
    bool plainAccents = false;
    // Turkish I's: i is the small letter of İ and ı that of I. Taken in a Turkish list,
    // and in a word of any other list that holds ı or İ (see foldingOf()); otherwise i is
    // the small letter of I.
    bool dottedI = false;
    // The list's language: a marked letter that is no letter of its own there is guessed
    // with its plain letter (E finds é in French, Α finds ά in Greek), and capitals are
    // written as the language writes them. Invalid: every marked letter is a letter of its
    // own and capitals are Unicode's, as for a list of no known language.
    Language language;
    friend bool operator==(const Folding &, const Folding &) = default;
};

// The folding of one word of a list folded as listFolding: with the Turkish I's when the
// word holds ı or İ, whatever the list's language. The rule of dotted and dotless I
// belongs to the words that use it.
Folding foldingOf(QStringView word, const Folding &listFolding);

// The tile a character of a word is guessed with: its letter in capitals, folded as
// folding says, or a null QChar when the character is no letter (or one beyond 16 bits,
// which has no tile). ß is a letter of its own and its tile is ß (its capital "SS" would
// be two letters); a final ς is guessed with Σ.
QChar tileLetter(QStringView character, const Folding &folding);

// The tiles of every letter of a character, the first one's first: a character of
// several letters (Thai ทำ, a Devanagari conjunct) is found by each of them. Empty when
// the character holds no letter that has a tile.
QString tileLetters(QStringView character, const Folding &folding);

// How a character shows in its slot: in capitals, with its accents whatever the folding,
// except where the capital is not the letter the word holds (ß stays ß, a final ς stays ς).
// With a language, as it writes capitals, after previous, the character before it in the
// word (see Language::capital).
QString shown(QStringView character, const Folding &folding, QStringView previous = {});

// Whether tile letter a comes before b on the board. With a language: the letters of its
// script first, in the order of its alphabet (Polish A Ą B C Ć, Swedish ... Z Å Ä Ö), a
// letter it does not teach after the plain letter it is written with (Polish ... P Q R);
// then the other scripts. Without one: Latin, then Greek, then Cyrillic, then other
// scripts; within a script in the order of its alphabet, a letter with an accent or a
// stroke right after its plain letter (A Ą Ä B ... L Ł ... S Ś ß, Е Ё Ж).
bool before(QChar a, QChar b, const Language &language = {});

// Puts tile letters in the order of before(), each letter's place worked out once.
void sortTiles(QString &letters, const Language &language);

// The letters the board shows for the script of tile letter even when no word uses them,
// so that the tiles give nothing away, folded as folding says. For the script of the
// folding's language its whole alphabet (with A to Z for a Latin one); for another script
// (or without a language) A to Z for Latin, the 24 Greek letters, the 33 Russian letters
// for Cyrillic; empty for any other script.
QString baseAlphabet(QChar letter, const Folding &folding);

// Whether c is a Turkish I (ı or İ), which tells that a list's i is the small İ.
inline bool isTurkishI(QChar c)
{
    return c == u'\u0131' || c == u'\u0130';
}

} // namespace Letters
