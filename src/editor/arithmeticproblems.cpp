#include "arithmeticproblems.h"

#include "diagnostics/failure.h"
#include "wordlists/listentries.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <QCoreApplication>
#include <QItemSelectionModel>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ArithmeticProblems {

namespace {

// The failure number of a value beyond the range of its type.
constexpr int overflowNumber = 6;

QString problemText(qint16 a, QStringView sign, qint16 b)
{
    return QString::number(a) + u' ' + sign + u' ' + QString::number(b);
}

// The answer of the problem a sign b, which fails when it does not fit in 16 bits.
qint16 checked(int value, qint16 a, QStringView sign, qint16 b)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        throw Failure(overflowNumber, QCoreApplication::translate("ArithmeticProblems",
                                                                  "Overflow: the answer of %1 is outside -32768 to 32767.")
                                          .arg(problemText(a, sign, b)));
    }
    return qint16(value);
}

const QStringView divisionSign(&DivisionSign, 1);

// One number of the range, every value equally likely.
qint16 draw(const RandomSource &random, qint16 from, qint16 to)
{
    const double span = double(to) - double(from) + 1.0;
    const int value = int(std::floor(span * random() + from));
    // A source that gives 1.0 (or more) must not reach beyond the range.
    return qint16(std::clamp<int>(value, from, to));
}

// Lists record as the next entry of list and selects it, as an entry added in the editor.
void listEntry(WordList &list, const WordRecord &record)
{
    if (list.DatabaseBox().count() >= largestEntryCount) {
        throw Failure(overflowNumber, QCoreApplication::translate("ArithmeticProblems",
                                                                  "A word list holds at most %1 entries.")
                                          .arg(largestEntryCount));
    }
    const int slot = ListEntries::nextSlot(list);
    ListEntries::setSlot(list, slot, record);
    const int row = ListEntries::listSlot(list, slot, record.Word);
    WordListModel &box = list.DatabaseBox();
    list.DatabaseBoxSelection().setCurrentIndex(box.index(row),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
}

} // namespace

Failure overflow()
{
    return Failure(overflowNumber, QCoreApplication::translate("ArithmeticProblems", "Overflow"));
}

std::optional<QString> quotientText(qint16 a, qint16 b, bool fractions)
{
    if (b == 0)
        return std::nullopt;
    if (a % b == 0)
        return QString::number(checked(a / b, a, divisionSign, b));
    if (!fractions)
        return std::nullopt;
    // Truncated towards zero, so the remainder takes the sign of a: both are written
    // without a sign, the whole answer's sign in front.
    const int whole = std::abs(a / b);
    const int numerator = std::abs(a % b);
    const int denominator = std::abs(int(b));
    const bool negative = (a < 0) != (b < 0);
    QString text = negative ? QStringLiteral("-") : QString();
    if (whole != 0)
        text += QString::number(whole) + u' ';
    text += QString::number(numerator) + u'/' + QString::number(denominator);
    return text;
}

std::optional<WordRecord> makeProblem(Operation op, qint16 a, qint16 b, const Format &format)
{
    switch (op) {
    case Operation::Addition:
        return WordRecord{QString::number(checked(a + b, a, u"+", b)), problemText(a, u"+", b)};
    case Operation::Subtraction: {
        // A negative answer that is not allowed leaves the problem out before its size is
        // checked: a problem that is never made cannot overflow.
        if (a < b && !format.negativeAnswers)
            return std::nullopt;
        const qint16 difference = checked(a - b, a, u"-", b);
        return WordRecord{QString::number(difference), problemText(a, u"-", b)};
    }
    case Operation::Multiplication:
        return WordRecord{QString::number(checked(a * b, a, u"x", b)), problemText(a, u"x", b)};
    case Operation::Division: {
        if (b == 0)
            return std::nullopt;
        auto quotient = quotientText(a, b, format.fractions);
        if (!quotient)
            return std::nullopt;
        return WordRecord{*quotient, problemText(a, divisionSign, b)};
    }
    }
    return std::nullopt;
}

QList<Operation> operationsOf(bool addition, bool subtraction, bool multiplication, bool division)
{
    QList<Operation> operations;
    if (addition)
        operations << Operation::Addition;
    if (subtraction)
        operations << Operation::Subtraction;
    if (multiplication)
        operations << Operation::Multiplication;
    if (division)
        operations << Operation::Division;
    return operations;
}

Outcome addProblems(WordList &list, const Request &request, const RandomSource &random, const FailureHandler &goOn)
{
    Outcome outcome;
    // Makes one problem and lists it; an unacceptable one takes no entry, a failed one
    // that goes on is listed empty. False when a failure ends the making.
    const auto makeAndList = [&](const auto &make) {
        std::optional<WordRecord> record;
        try {
            record = make();
        } catch (const Failure &failure) {
            if (!goOn(failure))
                return false;
            record = WordRecord{};
        }
        if (!record)
            return true;
        try {
            listEntry(list, *record);
            ++outcome.added;
        } catch (const Failure &failure) {
            return goOn(failure);
        }
        return true;
    };
    const auto end = [&outcome] {
        outcome.ended = true;
        return outcome;
    };

    for (const Operation op : request.operations) {
        if (request.allCombinations) {
            for (int a = request.from; a <= request.to; ++a) {
                for (int b = request.from; b <= request.to; ++b) {
                    if (op == Operation::Division && b == 0)
                        continue;
                    if (!makeAndList([&] { return makeProblem(op, qint16(a), qint16(b), request.format); }))
                        return end();
                }
            }
            continue;
        }

        // A range of 0 alone holds no divisor: no division can be drawn from it.
        if (op == Operation::Division && request.from == 0 && request.to == 0)
            continue;
        for (int n = 0; n < request.count; ++n) {
            // Pairs are drawn until one makes an acceptable problem; a divisor of 0 is
            // drawn again, never made.
            const auto drawUntilAcceptable = [&]() -> std::optional<WordRecord> {
                for (;;) {
                    const qint16 a = draw(random, request.from, request.to);
                    const qint16 b = draw(random, request.from, request.to);
                    if (op == Operation::Division && b == 0)
                        continue;
                    if (auto problem = makeProblem(op, a, b, request.format))
                        return problem;
                }
            };
            if (!makeAndList(drawUntilAcceptable))
                return end();
        }
    }
    return outcome;
}

} // namespace ArithmeticProblems
