#pragma once

#include "tileset.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// The game's rules that need no board: laying a word out in the slots, matching
// guesses, the hint text and the hint threshold's answers.
namespace GameRules {

inline constexpr int SlotCount = 20;      // word slots on the board; longer words are never played
inline constexpr int LetterCells = 21;    // cells of WordLetters
inline constexpr int MaxThreshold = 10;   // HintThreshold runs from 0 to this

// The caption of a slot whose character is still to be guessed: it shows as an underline only.
inline QString hiddenSlotCaption()
{
    return QStringLiteral("   ");
}

// A character of the word as it stands in WordLetters: upper case by the platform's
// rules, one character for one.
QChar letterCell(QChar c);

// One word slot as the set-up leaves it.
struct Slot
{
    QString caption;
    bool visible = false;
    friend bool operator==(const Slot &, const Slot &) = default;
};

// The board a word of at most SlotCount characters starts with.
struct WordLayout
{
    QString letters;   // WordLetters: one cell per character of the word (TileSet::cellOf)
    QStringList found; // what each character's slot shows once it is found (TileSet::shownAs)
    QList<Slot> slots; // SlotCount slots; the word occupies the first ones from the left
    int lettersShown = 0; // characters that count as found from the start
};

// What a tile tells the player: still to guess, or guessed and in the word or not.
enum class TileState { NotGuessed, Right, Wrong };

// Lays word out, one slot per character (GameText::characters): a character whose cell is
// a symbol of tiles is hidden; any other character is shown (a space as a gap: a hidden
// slot with a space caption) and counts as found.
WordLayout layOutWord(const QString &word, const TileSet &tiles);

// The word as a screen reader speaks it: one character per slot of the word separated by
// spaces, "_" for a letter still to guess and a wider gap between the words of an entry
// ("_ _ A _ _", "_ _ _   _ _ _ _ _"); empty when no slot of the word is shown.
QString spokenWord(std::span<const Slot> slots, int wordLength);

// The text the hint button shows: the definition with every occurrence of the word
// (compared without regard to case) replaced by as many underscores, or a fixed
// sentence when there is no definition. A word that starts or ends with a digit is not
// blanked where that digit continues a longer number of the definition.
QString hintText(const QString &word, const QString &definition);

// Whether word is a number, as the arithmetic lists' answers are ("72", "-3", "3 1/2",
// "0.5"): at least one digit, and nothing but digits and the signs a number is written
// with (a space, + - / . , and the minus sign).
bool isNumber(QStringView word);

// The question the board shows from the start of a game of word: for a number, its
// definition as it stands (the problem, "9 x 8", whose numbers are the question's own and
// are never blanked); empty for any other word, whose definition stays the hint.
QString questionFor(const QString &word, const QString &definition);

// The hint threshold an answer to "When Shown" sets: the number taken to the nearest
// whole number (halves to the even neighbour) and brought into 0..10; empty when the
// answer is not numeric, which changes nothing.
std::optional<qint16> thresholdFromAnswer(QStringView answer);

// Where a numeric answer to "When Shown", rounded as thresholdFromAnswer rounds it, lies
// against what the board can show: 0 to 10 wrong guesses remaining.
enum class ThresholdRange { Within, Below, Above };
ThresholdRange thresholdRange(QStringView answer);

} // namespace GameRules
