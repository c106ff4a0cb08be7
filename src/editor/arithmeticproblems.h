#pragma once

#include "wordlists/wordlistwriter.h"
#include "wordlists/wordrecord.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Failure;
class WordList;

// Arithmetic problems as word list entries: the answer is the word ("12") and the
// problem is the definition ("3 x 4"), which the game shows as the hint.
namespace ArithmeticProblems {

enum class Operation { Addition, Subtraction, Multiplication, Division };

// The division sign; Windows-1252 stores it as the single byte 247.
inline constexpr char16_t DivisionSign = u'\u00f7';

// The largest number of entries a list can hold: its header counts them in 16 bits.
inline constexpr int largestEntryCount = WordListFormat::largestEntryCount;

// Which problems are acceptable beyond the ones that always are.
struct Format
{
    bool negativeAnswers = false; // subtractions whose answer is below 0
    bool fractions = false;       // divisions that leave a remainder, answered as "3 1/2"
};

// The entry for a op b; empty when the problem is not acceptable under format (a
// division by 0 never is). Throws Failure (overflow) when the answer of an acceptable
// problem lies outside -32768..32767.
std::optional<WordRecord> makeProblem(Operation op, qint16 a, qint16 b, const Format &format);

// The answer of a / b: the exact quotient, else (fractions allowed) the whole part and
// the unreduced remainder over b, "3 1/2", "-1/2", "1 2/4"; empty when b is 0, or when
// b does not divide a and fractions are not allowed. Throws Failure as makeProblem does.
std::optional<QString> quotientText(qint16 a, qint16 b, bool fractions);

// The failure of a number outside the 16-bit range.
Failure overflow();

// A number uniform in [0, 1); tests script it, the program draws from a generator.
using RandomSource = std::function<double()>;

// What to make: every pair of numbers of the range (b running fastest), or count pairs
// drawn at random, for each operation named, in the order addition, subtraction,
// multiplication, division.
struct Request
{
    QList<Operation> operations;
    qint16 from = 1; // from <= to
    qint16 to = 10;
    bool allCombinations = true;
    qint16 count = 10; // per operation; 0 or less makes none
    Format format;
};

// The operations named by four flags, in the generator's order.
QList<Operation> operationsOf(bool addition, bool subtraction, bool multiplication, bool division);

// Decides whether the making goes on after a failure (true) or ends at once.
using FailureHandler = std::function<bool(const Failure &)>;

// Appends the requested problems to list as entries (table slot and list box item in
// step), selecting each new item as it is listed. A failure (an answer outside the
// 16-bit range, a list that would hold more than largestEntryCount entries) goes to
// goOn: when it goes on, the failed problem is listed as an empty entry, which a save
// leaves out. random is asked only in the random mode.
struct Outcome
{
    int added = 0;      // entries listed, empty ones included
    bool ended = false; // a failure ended the making before its end
};
Outcome addProblems(WordList &list, const Request &request, const RandomSource &random, const FailureHandler &goOn);

} // namespace ArithmeticProblems
