/*
 * Tests ArithmeticProblems in two ways. It checks the entry texts that makeProblem and
 * quotientText give, and which problems are refused. It also tests addProblems, which fills a
 * WordList either with all combinations of a range or with random draws. Random tests feed exact
 * numbers through ScriptedRandom, using drawing to aim each number at one value of the range. The
 * Fixture reads the list box back as word and definition pairs through each item's slot in
 * WordTable. Each failure handler returns whether the run goes on, and neverCalled warns when any
 * failure is reported.
 */
#include "diagnostics/errorreporter.h"
#include "diagnostics/failure.h"
#include "diagnostics/tracelog.h"
#include "editor/arithmeticproblems.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ArithmeticProblems;

using Entries = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The division sign as text, used to build the expected definitions of division problems.
const QString divide = QString(QChar(DivisionSign));

struct Fixture
{
    TestFolders folders;
    TraceLog log{folders.programFolder()};
    ScriptedPrompter prompter;
    ErrorReporter errors{log, prompter};
    WordList list{log, errors, prompter, folders.programFolder()};

    // The entries the list box shows, each as the word and definition of its slot.
    Entries listed() const
    {
        Entries entries;
        for (const auto &item : list.DatabaseBox().items()) {
            const WordRecord &record = list.WordTable.at(item.itemData);
            if (item.text != record.Word)
                qWarning() << "box item" << item.text << "differs from its entry" << record.Word;
            entries.append({record.Word, record.Definition});
        }
        return entries;
    }
    int selectedRow() const
    {
        // -1 unless exactly one row is selected, so an empty or multiple selection fails the row
        // checks.
        const QModelIndexList rows = list.DatabaseBoxSelection().selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }
};

// Builds an all-combinations request; random tests clear allCombinations and set count themselves.
Request allCombinations(qint16 from, qint16 to, QList<Operation> operations, Format format = {})
{
    Request request;
    request.operations = std::move(operations);
    request.from = from;
    request.to = to;
    request.allCombinations = true;
    request.format = format;
    return request;
}

const QList<Operation> allFour = {Operation::Addition, Operation::Subtraction, Operation::Multiplication,
                                  Operation::Division};

// Gives the numbers queued, and fails the test when asked for more.
struct ScriptedRandom
{
    QList<double> values;
    // When the queue runs out it warns and returns 0.0; tests also check that the queue ends
    // empty, so no queued number goes unused.
    double operator()()
    {
        if (values.isEmpty()) {
            qWarning("random source asked for more numbers than scripted");
            return 0.0;
        }
        return values.takeFirst();
    }
};

// The r that draws value from the range from..to.
double drawing(int value, int from, int to)
{
    // The middle of value's share when [0, 1) is cut into to - from + 1 equal parts. For -3..3
    // that is seven parts, so value 2 gives 5.5 / 7, about 0.786, well away from either edge of
    // its share.
    return (value - from + 0.5) / (to - from + 1);
}

// Returning false ends a run, as the ended row further down shows; the warning marks any failure
// where none was expected.
const FailureHandler neverCalled = [](const Failure &failure) {
    qWarning() << "unexpected failure" << failure.description();
    return false;
};

} // namespace

// Arithmetic problems as entries: their texts, which are acceptable, the order of all
// combinations, the random drawing, and what a failure leaves in the list.
class TestArithmeticProblems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void problemGivesAnswerAsWordAndProblemAsDefinition_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("negativeAnswers");
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");

        const auto add = Operation::Addition;
        const auto sub = Operation::Subtraction;
        const auto mul = Operation::Multiplication;
        const auto div = Operation::Division;
        QTest::newRow("sum") << add << 3 << 4 << false << false << u"7"_s << u"3 + 4"_s;
        // A negative sum or product is accepted with negative answers off; only differences are
        // refused for being negative.
        QTest::newRow("sum_of_negatives") << add << -3 << -2 << false << false << u"-5"_s << u"-3 + -2"_s;
        QTest::newRow("difference") << sub << 5 << 2 << false << false << u"3"_s << u"5 - 2"_s;
        QTest::newRow("difference_zero") << sub << 2 << 2 << false << false << u"0"_s << u"2 - 2"_s;
        QTest::newRow("negative_difference_allowed") << sub << 1 << 3 << true << false << u"-2"_s << u"1 - 3"_s;
        QTest::newRow("product") << mul << 3 << 4 << false << false << u"12"_s << u"3 x 4"_s;
        QTest::newRow("product_negative") << mul << -3 << 4 << false << false << u"-12"_s << u"-3 x 4"_s;
        QTest::newRow("exact_quotient") << div << 8 << 2 << false << false << u"4"_s << u"8 "_s + divide + u" 2"_s;
        QTest::newRow("fraction") << div << 7 << 2 << false << true << u"3 1/2"_s << u"7 "_s + divide + u" 2"_s;
        // 32767 is the largest 16-bit answer and still fits; one more fails, as
        // answerBeyondSixteenBitsFails shows.
        QTest::newRow("largest_sum") << add << 32766 << 1 << false << false << u"32767"_s << u"32766 + 1"_s;
    }
    void problemGivesAnswerAsWordAndProblemAsDefinition()
    {
        QFETCH(Operation, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, negativeAnswers);
        QFETCH(bool, fractions);
        QFETCH(QString, word);
        QFETCH(QString, definition);

        // The braces give the options as negative answers first, then fractions.
        const auto problem = makeProblem(op, qint16(a), qint16(b), {negativeAnswers, fractions});
        QVERIFY(problem);
        QCOMPARE(problem->Word, word);
        QCOMPARE(problem->Definition, definition);
        QCOMPARE(problem->Deleted, false);
    }

    // The answer is the whole part, then the remainder over the divisor, neither reduced nor
    // signed apart. For example, 7 / 2 gives 3 1/2, 6 / 4 gives 1 2/4, and -32768 / 3 gives -10922
    // 2/3 because 32768 = 3 x 10922 + 2.
    void quotientIsExactOrAnUnreducedFraction_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<std::optional<QString>>("answer");

        const auto text = [](const QString &answer) { return std::optional<QString>(answer); };
        QTest::newRow("exact") << 8 << 2 << false << text(u"4"_s);
        QTest::newRow("exact_negative") << -8 << 2 << false << text(u"-4"_s);
        QTest::newRow("zero_divided") << 0 << 5 << false << text(u"0"_s);
        QTest::newRow("exact_with_fractions_allowed") << 9 << -3 << true << text(u"-3"_s);
        // A remainder with fractions off gives no text at all.
        QTest::newRow("remainder_not_allowed") << 7 << 2 << false << std::optional<QString>();
        QTest::newRow("whole_and_fraction") << 7 << 2 << true << text(u"3 1/2"_s);
        QTest::newRow("fraction_alone") << 1 << 2 << true << text(u"1/2"_s);
        QTest::newRow("negative_dividend") << -7 << 2 << true << text(u"-3 1/2"_s);
        QTest::newRow("negative_divisor") << 7 << -2 << true << text(u"-3 1/2"_s);
        QTest::newRow("both_negative") << -7 << -2 << true << text(u"3 1/2"_s);
        QTest::newRow("negative_fraction_alone") << -1 << 2 << true << text(u"-1/2"_s);
        QTest::newRow("not_reduced") << 6 << 4 << true << text(u"1 2/4"_s);
        QTest::newRow("smallest_dividend") << -32768 << 3 << true << text(u"-10922 2/3"_s);
        // The fraction shows the divisor's size, 32768, which is one past the largest 16-bit
        // number.
        QTest::newRow("smallest_divisor") << 5 << -32768 << true << text(u"-5/32768"_s);
    }
    void quotientIsExactOrAnUnreducedFraction()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, fractions);
        QFETCH(std::optional<QString>, answer);

        QCOMPARE(quotientText(qint16(a), qint16(b), fractions), answer);
    }

    // Each row is refused quietly: makeProblem returns nothing rather than throwing.
    void unacceptableProblemsGiveNoEntry_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");

        QTest::newRow("negative_difference") << Operation::Subtraction << 1 << 3;
        // Left out for being negative, before its size matters.
        QTest::newRow("negative_difference_past_smallest") << Operation::Subtraction << -32768 << 1;
        QTest::newRow("remainder") << Operation::Division << 7 << 2;
        QTest::newRow("divisor_zero") << Operation::Division << 4 << 0;
    }
    void unacceptableProblemsGiveNoEntry()
    {
        QFETCH(Operation, op);
        QFETCH(int, a);
        QFETCH(int, b);

        QVERIFY(!makeProblem(op, qint16(a), qint16(b), {}));
        // Division by zero is refused even with both options on.
        if (b == 0)
            QVERIFY(!makeProblem(op, qint16(a), qint16(b), {true, true}));
    }

    // Answers outside the 16-bit range throw Failure number 6. For example, 200 x 200 = 40000 and
    // -32768 / -1 = 32768 both lie past 32767.
    void answerBeyondSixteenBitsFails_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");

        QTest::newRow("product_200_by_200") << Operation::Multiplication << 200 << 200;
        QTest::newRow("sum_past_largest") << Operation::Addition << 32767 << 1;
        QTest::newRow("difference_past_smallest") << Operation::Subtraction << -32768 << 1;
        QTest::newRow("difference_past_largest") << Operation::Subtraction << 32767 << -1;
        QTest::newRow("smallest_divided_by_minus_one") << Operation::Division << -32768 << -1;
    }
    void answerBeyondSixteenBitsFails()
    {
        QFETCH(Operation, op);
        QFETCH(int, a);
        QFETCH(int, b);

        try {
            // Both options are on, so no acceptance rule can refuse the problem before the
            // overflow does.
            makeProblem(op, qint16(a), qint16(b), {true, true});
            QFAIL("no failure");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), 6);
        }
    }

    // From 1..3 there are 9 sums, 6 differences that are not negative, 9 products and 5 exact
    // quotients, so 29 entries in all. They are ordered by operation, then by the first number,
    // then by the second.
    void allCombinationsFromOneToThreeGiveTheTwentyNineEntriesInOrder()
    {
        Fixture f;
        const Outcome outcome = addProblems(f.list, allCombinations(1, 3, allFour), {}, neverCalled);

        const Entries expected = {
            {u"2"_s, u"1 + 1"_s}, {u"3"_s, u"1 + 2"_s}, {u"4"_s, u"1 + 3"_s},
            {u"3"_s, u"2 + 1"_s}, {u"4"_s, u"2 + 2"_s}, {u"5"_s, u"2 + 3"_s},
            {u"4"_s, u"3 + 1"_s}, {u"5"_s, u"3 + 2"_s}, {u"6"_s, u"3 + 3"_s},
            {u"0"_s, u"1 - 1"_s}, {u"1"_s, u"2 - 1"_s}, {u"0"_s, u"2 - 2"_s},
            {u"2"_s, u"3 - 1"_s}, {u"1"_s, u"3 - 2"_s}, {u"0"_s, u"3 - 3"_s},
            {u"1"_s, u"1 x 1"_s}, {u"2"_s, u"1 x 2"_s}, {u"3"_s, u"1 x 3"_s},
            {u"2"_s, u"2 x 1"_s}, {u"4"_s, u"2 x 2"_s}, {u"6"_s, u"2 x 3"_s},
            {u"3"_s, u"3 x 1"_s}, {u"6"_s, u"3 x 2"_s}, {u"9"_s, u"3 x 3"_s},
            {u"1"_s, u"1 "_s + divide + u" 1"_s}, {u"2"_s, u"2 "_s + divide + u" 1"_s},
            {u"1"_s, u"2 "_s + divide + u" 2"_s}, {u"3"_s, u"3 "_s + divide + u" 1"_s},
            {u"1"_s, u"3 "_s + divide + u" 3"_s},
        };
        QCOMPARE(f.listed(), expected);
        QCOMPARE(outcome.added, 29);
        QVERIFY(!outcome.ended);
        // Each entry has a slot of its own, in the order listed.
        for (int row = 0; row < f.list.DatabaseBox().count(); ++row)
            QCOMPARE(f.list.DatabaseBox().itemDataAt(row), row);
        // The last entry added is left selected.
        QCOMPARE(f.selectedRow(), 28);
    }

    // With fractions allowed, all nine divisions of 1..3 are listed.
    void fractionsAllowedListEveryDivision()
    {
        Fixture f;
        addProblems(f.list, allCombinations(1, 3, {Operation::Division}, {false, true}), {}, neverCalled);

        const Entries listed = f.listed();
        QCOMPARE(listed.size(), 9);
        QVERIFY(listed.contains(std::pair<QString, QString>(u"1/2"_s, u"1 "_s + divide + u" 2"_s)));
        QVERIFY(listed.contains(std::pair<QString, QString>(u"1 1/2"_s, u"3 "_s + divide + u" 2"_s)));
    }

    // The divisor 0 is skipped but a dividend of 0 is kept, so three dividends times two divisors
    // give six entries.
    void aRangeHoldingZeroDividesNothingByZero()
    {
        Fixture f;
        addProblems(f.list, allCombinations(-1, 1, {Operation::Division}), {}, neverCalled);

        const Entries expected = {
            {u"1"_s, u"-1 "_s + divide + u" -1"_s}, {u"-1"_s, u"-1 "_s + divide + u" 1"_s},
            {u"0"_s, u"0 "_s + divide + u" -1"_s}, {u"0"_s, u"0 "_s + divide + u" 1"_s},
            {u"-1"_s, u"1 "_s + divide + u" -1"_s}, {u"1"_s, u"1 "_s + divide + u" 1"_s},
        };
        QCOMPARE(f.listed(), expected);
    }

    void problemsFollowTheEntriesAlreadyListed()
    {
        Fixture f;
        // A list loaded from a file, one entry deleted since: the problems take new slots
        // at the table's end and leave the earlier slots alone.
        f.list.WordTable = {{u"cat"_s, u"a pet"_s, false}, {u"dog"_s, u"another pet"_s, true}};
        f.list.DatabaseBox().append(u"cat"_s, 0);
        addProblems(f.list, allCombinations(2, 2, {Operation::Addition, Operation::Multiplication}), {}, neverCalled);

        QCOMPARE(f.list.WordTable.size(), 4);
        QCOMPARE(f.list.WordTable.at(1), (WordRecord{u"dog"_s, u"another pet"_s, true}));
        QCOMPARE(f.listed(), (Entries{{u"cat"_s, u"a pet"_s}, {u"4"_s, u"2 + 2"_s}, {u"4"_s, u"2 x 2"_s}}));
        // New problems take slots from the table's end, here 2 and 3, so box row 2 shows slot 3.
        QCOMPARE(f.list.DatabaseBox().itemDataAt(2), 3);
        QCOMPARE(f.selectedRow(), 2);
    }

    // Each problem draws its first number and then its second; with one operation nothing else is
    // drawn, so six numbers make three problems. 0.0 gives -3 and 0.999999 gives 3, while 0.5
    // lands in the middle share, 0.
    void randomProblemsDrawEachNumberFromTheRangeAlike()
    {
        Fixture f;
        Request request = allCombinations(-3, 3, {Operation::Addition});
        request.allCombinations = false;
        request.count = 3;
        // The first and last values of the range, drawn from the ends of [0, 1).
        ScriptedRandom random{QList<double>{0.0, 0.999999, drawing(2, -3, 3), drawing(-1, -3, 3), 0.5, 0.5}};
        addProblems(f.list, request, std::ref(random), neverCalled);

        QCOMPARE(f.listed(), (Entries{{u"0"_s, u"-3 + 3"_s}, {u"1"_s, u"2 + -1"_s}, {u"0"_s, u"0 + 0"_s}}));
        QVERIFY(random.values.isEmpty());
    }

    // Count 1 gives one entry for each operation, taken in the order listed, and a refused problem
    // costs both of its draws again.
    void randomDrawingRepeatsUntilAcceptableAndNeverDividesByZero()
    {
        Fixture f;
        Request request = allCombinations(0, 4, {Operation::Subtraction, Operation::Division});
        request.allCombinations = false;
        request.count = 1;
        const auto r = [](int value) { return drawing(value, 0, 4); };
        ScriptedRandom random{QList<double>{
            r(1), r(3), // 1 - 3: negative, drawn again
            r(3), r(1), // 3 - 1
            r(4), r(0), // 4 / 0: drawn again
            r(3), r(2), // 3 / 2: a remainder, drawn again
            r(4), r(2), // 4 / 2
        }};
        addProblems(f.list, request, std::ref(random), neverCalled);

        QCOMPARE(f.listed(), (Entries{{u"2"_s, u"3 - 1"_s}, {u"2"_s, u"4 "_s + divide + u" 2"_s}}));
        QVERIFY(random.values.isEmpty());
    }

    // Nothing is added for a count of zero or below, nor for division over 0..0, where 0 / 0 is
    // the only possible problem.
    void randomModeMakesNothingItCannot_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("count");

        QTest::newRow("count_zero") << 1 << 10 << 0;
        QTest::newRow("count_negative") << 1 << 10 << -5;
        QTest::newRow("division_of_a_range_of_zero_alone") << 0 << 0 << 5;
    }
    void randomModeMakesNothingItCannot()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, count);

        Fixture f;
        Request request = allCombinations(qint16(from), qint16(to), {Operation::Division});
        request.allCombinations = false;
        request.count = qint16(count);
        const Outcome outcome = addProblems(f.list, request, [] { return 0.0; }, neverCalled);
        QCOMPARE(outcome.added, 0);
        QCOMPARE(f.list.DatabaseBox().count(), 0);
    }

    // The same seed repeats the same 100 entries, 25 for each of four operations, while a
    // different seed gives others.
    void aSeededGeneratorRepeatsItsProblems()
    {
        const auto problems = [](quint32 seed) {
            Fixture f;
            Request request = allCombinations(-20, 20, allFour, {true, true});
            request.allCombinations = false;
            request.count = 25;
            QRandomGenerator generator(seed);
            addProblems(f.list, request, [&generator] { return generator.generateDouble(); }, neverCalled);
            return f.listed();
        };
        const Entries first = problems(7);
        QCOMPARE(first.size(), 100);
        QCOMPARE(problems(7), first);
        QVERIFY(problems(8) != first);
    }

    void failureEndsOrListsTheFailedProblemEmpty_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<Entries>("expected");

        // Of 181..183 squared, only 181 x 181 = 32761 fits; the eight other products fail.
        const std::pair first(u"32761"_s, u"181 x 181"_s);
        QTest::newRow("ended") << false << Entries{first};
        // Going on lists each failed product as an entry with an empty word and definition, so
        // nine entries are added, eight of them empty.
        QTest::newRow("going_on") << true << (Entries{first} + Entries(8));
    }
    void failureEndsOrListsTheFailedProblemEmpty()
    {
        QFETCH(bool, goOn);
        QFETCH(Entries, expected);

        Fixture f;
        QList<int> failures;
        const Outcome outcome = addProblems(f.list, allCombinations(181, 183, {Operation::Multiplication}), {},
                                            [&](const Failure &failure) {
                                                failures << failure.number();
                                                return goOn;
                                            });
        QCOMPARE(f.listed(), expected);
        QCOMPARE(outcome.ended, !goOn);
        // Every failure reported carries number 6, and after the first one either the run ends or
        // all eight are reported.
        QCOMPARE(failures, QList<int>(goOn ? 8 : 1, 6));
        QCOMPARE(outcome.added, expected.size());
    }

    void aFullListRefusesMoreProblems()
    {
        // The entries a list shows are what its header counts: one short of the most.
        Fixture f;
        // Both the table and the box already hold 32766 entries, each box item pointing at its own
        // slot.
        f.list.WordTable.resize(largestEntryCount - 1);
        QList<WordListModel::Item> items;
        for (int slot = 0; slot < largestEntryCount - 1; ++slot)
            items.append({u"w"_s, slot});
        f.list.DatabaseBox().setItems(items);
        int failures = 0;
        // The handler goes on for any number but 6, so a run that ends after a single failure
        // shows the full list was refused as number 6.
        const Outcome outcome = addProblems(f.list, allCombinations(1, 3, {Operation::Addition}), {},
                                            [&](const Failure &failure) {
                                                ++failures;
                                                return failure.number() != 6;
                                            });
        // One problem fills the last slot; the next one fails.
        QCOMPARE(outcome.added, 1);
        QVERIFY(outcome.ended);
        QCOMPARE(failures, 1);
        QCOMPARE(f.list.WordTable.size(), largestEntryCount);
    }
};

QTEST_GUILESS_MAIN(TestArithmeticProblems)
#include "tst_arithmeticproblems.moc"
