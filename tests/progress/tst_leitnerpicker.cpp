/*
 * Exercises a Leitner-box word picker that chooses the next word of a list and moves each word
 * between boxes according to how its game ended. A test calls beginSitting first, then alternates
 * pick and record. pick receives only a count and an index-to-text callback, so the picker finds
 * words by their text, ignoring case. The tests pin the box moves and the return of a lost word
 * after ReturnGap - 1 other words in the same sitting. They also check resting across sittings by
 * interval, that no word comes twice in a row, that replaying stored games rebuilds the same
 * state, and that a seed makes the picks repeatable.
 */
#include "progress/leitnerpicker.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds count distinct upper-case words WORD0, WORD1, …, so that every pick can be told apart.
QStringList wordsOfList(int count)
{
    QStringList words;
    for (int n = 0; n < count; ++n)
        words.append(u"WORD%1"_s.arg(n));
    return words;
}

// Hands the picker the list as a size and a lookup, so the picker holds no copy of it. A negative
// index means nothing was picked and gives an empty string.
QString pickFrom(LeitnerPicker &picker, const QStringList &words)
{
    const qsizetype index = picker.pick(words.size(), [&](qsizetype i) { return words.at(i); });
    return index < 0 ? QString() : words.at(index);
}

} // namespace

class tst_LeitnerPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aGameMovesItsWordBetweenBoxes_data();
    void aGameMovesItsWordBetweenBoxes();
    void aLostWordComesBackInTheSameSittingAfterAFewOtherWords_data();
    void aLostWordComesBackInTheSameSittingAfterAFewOtherWords();
    void aKnownWordRestsThenComesBackInALaterSitting();
    void theSameWordNeverComesTwiceInARow_data();
    void theSameWordNeverComesTwiceInARow();
    void replayingTheGamesGivesTheSameBoxes();
    void aSeedPinsThePicks();
    void aListEditedOrMovedStillFindsTheWordByItsText();
};

// Rows give the starting box, the outcome, the wrong guesses in that game and the expected box. A
// new word (box 0) won cleanly goes to box 2, and won with mistakes to box 1. A win with one wrong
// guess still moves up one box, and a win with two stays put. A loss sends even LastBox back to
// box 1, and giving up leaves the box unchanged.
void tst_LeitnerPicker::aGameMovesItsWordBetweenBoxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("wrongGuesses");
    QTest::addColumn<int>("newBox");
    const int won = int(GameRecord::Outcome::Won), lost = int(GameRecord::Outcome::Lost),
              givenUp = int(GameRecord::Outcome::GivenUp);
    QTest::newRow("new_word_won_cleanly") << 0 << won << 0 << 2;
    QTest::newRow("won_with_one_wrong_guess_moves_up") << 2 << won << 1 << 3;
    QTest::newRow("won_with_two_wrong_guesses_stays") << 3 << won << 2 << 3;
    QTest::newRow("new_word_won_with_mistakes") << 0 << won << 5 << 1;
    QTest::newRow("top_box_stays_top") << LeitnerPicker::LastBox << won << 0 << LeitnerPicker::LastBox;
    QTest::newRow("lost_from_top_box_goes_to_first") << LeitnerPicker::LastBox << lost << 9 << 1;
    QTest::newRow("given_up_changes_nothing") << 3 << givenUp << 0 << 3;
}

void tst_LeitnerPicker::aGameMovesItsWordBetweenBoxes()
{
    QFETCH(int, box);
    QFETCH(int, outcome);
    QFETCH(int, wrongGuesses);
    QFETCH(int, newBox);
    // Seed 1 and sitting 1 only set up the picker; no pick is made, so the seed plays no part
    // here.
    LeitnerPicker picker(1);
    picker.beginSitting(1);
    // A lost word is in box 1; each clean win from there moves it up one.
    if (box >= 1) {
        picker.record(u"cat"_s, GameRecord::Outcome::Lost, 9);
        for (int b = 1; b < box; ++b)
            picker.record(u"cat"_s, GameRecord::Outcome::Won, 0);
    }
    // The word was recorded as "cat" and is read as "CAT" and recorded again as "Cat", so every
    // lookup must ignore case.
    QCOMPARE(picker.state(u"CAT"_s).box, box);
    picker.record(u"Cat"_s, GameRecord::Outcome(outcome), wrongGuesses);
    QCOMPARE(picker.state(u"cat"_s).box, newBox);
}

// A list of six words and two of 5000 with different seeds, so the return gap depends on neither
// the list size nor the random draw.
void tst_LeitnerPicker::aLostWordComesBackInTheSameSittingAfterAFewOtherWords_data()
{
    QTest::addColumn<int>("listSize");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("small_list") << 6 << 7u;
    QTest::newRow("large_list") << 5000 << 11u;
    QTest::newRow("large_list_other_seed") << 5000 << 12345u;
}

// The first pick is lost and every later pick is won cleanly, so none of the words in between
// falls due again. The loop fails as soon as ReturnGap - 1 words have already come between, and
// afterwards the count must be exactly ReturnGap - 1.
void tst_LeitnerPicker::aLostWordComesBackInTheSameSittingAfterAFewOtherWords()
{
    QFETCH(int, listSize);
    QFETCH(quint32, seed);
    const QStringList words = wordsOfList(listSize);
    LeitnerPicker picker(seed);
    picker.beginSitting(1);
    const QString missed = pickFrom(picker, words);
    picker.record(missed, GameRecord::Outcome::Lost, 10);
    QStringList between;
    QString next;
    while ((next = pickFrom(picker, words)) != missed) {
        // Checked before appending, so the message lists every word seen once the gap is overrun.
        QVERIFY2(between.size() < LeitnerPicker::ReturnGap, qPrintable(between.join(u' ')));
        between.append(next);
        picker.record(next, GameRecord::Outcome::Won, 0);
    }
    QCOMPARE(between.size(), LeitnerPicker::ReturnGap - 1);
    // Won now, with mistakes: it waits for the next sitting.
    picker.record(missed, GameRecord::Outcome::Won, 4);
    // Runs only for the large lists: the missed word, now won with four mistakes, must not
    // reappear in the next twenty picks of this sitting.
    for (int n = 0; n < 20 && listSize > 20; ++n) {
        const QString word = pickFrom(picker, words);
        QVERIFY(word != missed);
        picker.record(word, GameRecord::Outcome::Won, 0);
    }
}

// One clean win from box 0 puts the word in box 2, whose interval is two sittings. Played in
// sitting 1, it is therefore due again in sitting 3 (1 + 2). The words won in sitting 2 also go to
// box 2 and are not due before sitting 4, so in sitting 3 the known word must turn up within 60
// picks.
void tst_LeitnerPicker::aKnownWordRestsThenComesBackInALaterSitting()
{
    const QStringList words = wordsOfList(200);
    LeitnerPicker picker(3);
    picker.beginSitting(1);
    const QString known = words.at(5);
    picker.record(known, GameRecord::Outcome::Won, 0); // box 2: rests 2 sittings
    QCOMPARE(LeitnerPicker::interval(2), 2);
    for (qint64 sitting = 2; sitting <= 3; ++sitting) {
        picker.beginSitting(sitting);
        bool seen = false;
        for (int n = 0; n < 60; ++n) {
            const QString word = pickFrom(picker, words);
            seen = seen || word == known;
            // The others are known too, and rest past sitting 3.
            picker.record(word, GameRecord::Outcome::Won, 0);
        }
        // Resting in sitting 2; due in sitting 3.
        QCOMPARE(seen, sitting == 3);
    }
}

// Lists of two or three words where every game ends the same way: lost, won or given up. The rule
// against repeats must hold even when the only other word would not otherwise be chosen.
void tst_LeitnerPicker::theSameWordNeverComesTwiceInARow_data()
{
    QTest::addColumn<int>("listSize");
    QTest::addColumn<int>("outcome");
    QTest::newRow("two_words_always_lost") << 2 << int(GameRecord::Outcome::Lost);
    QTest::newRow("three_words_always_won") << 3 << int(GameRecord::Outcome::Won);
    QTest::newRow("two_words_given_up") << 2 << int(GameRecord::Outcome::GivenUp);
}

void tst_LeitnerPicker::theSameWordNeverComesTwiceInARow()
{
    QFETCH(int, listSize);
    QFETCH(int, outcome);
    const QStringList words = wordsOfList(listSize);
    LeitnerPicker picker(99);
    picker.beginSitting(1);
    QString last;
    // A new sitting every fifty games also checks the first pick of a sitting against the last
    // word of the previous one.
    for (int n = 0; n < 200; ++n) {
        if (n % 50 == 0)
            picker.beginSitting(picker.sitting() + 1);
        const QString word = pickFrom(picker, words);
        QVERIFY2(word != last, qPrintable(u"game %1: %2"_s.arg(n).arg(word)));
        picker.record(word, GameRecord::Outcome(outcome), 5);
        last = word;
    }
}

// Plays four sittings of fifteen games, with outcomes cycling through the enum values 0 to 2 and
// wrong guesses through 0 to 3. Every game is kept with its sitting. A fresh picker with the same
// seed replays them and must reach the same box and last sitting for every word of the list,
// including words never picked.
void tst_LeitnerPicker::replayingTheGamesGivesTheSameBoxes()
{
    const QStringList words = wordsOfList(30);
    LeitnerPicker live(5);
    QList<GameRecord> games;
    for (qint64 sitting = 1; sitting <= 4; ++sitting) {
        live.beginSitting(sitting);
        for (int n = 0; n < 15; ++n) {
            GameRecord game;
            game.word = pickFrom(live, words);
            game.outcome = GameRecord::Outcome(n % 3);
            game.wrongGuesses = n % 4;
            game.sitting = sitting;
            live.record(game.word, game.outcome, game.wrongGuesses);
            games.append(game);
        }
    }
    LeitnerPicker replayed(5);
    replayed.replay(games);
    for (const QString &word : words) {
        QCOMPARE(replayed.state(word).box, live.state(word).box);
        QCOMPARE(replayed.state(word).lastSitting, live.state(word).lastSitting);
    }
}

// Two pickers seeded 42, fed the same outcomes, must choose the same thirty words in the same
// order. Outcome(n % 2) alternates between enum values 0 and 1.
void tst_LeitnerPicker::aSeedPinsThePicks()
{
    const QStringList words = wordsOfList(1000);
    QStringList first, second;
    for (QStringList *picks : {&first, &second}) {
        LeitnerPicker picker(42);
        picker.beginSitting(1);
        for (int n = 0; n < 30; ++n) {
            picks->append(pickFrom(picker, words));
            picker.record(picks->last(), GameRecord::Outcome(n % 2), 2);
        }
    }
    QCOMPARE(first, second);
}

// After the loss the list is rewritten. The missed word is removed, two new words go in front so
// every index shifts, and the word comes back in lower case at the end. The last of ReturnGap
// picks must still be that word, so state is kept by text, not index, and compared without case.
void tst_LeitnerPicker::aListEditedOrMovedStillFindsTheWordByItsText()
{
    QStringList words = wordsOfList(50);
    LeitnerPicker picker(8);
    picker.beginSitting(1);
    const QString missed = pickFrom(picker, words);
    picker.record(missed, GameRecord::Outcome::Lost, 10);
    // The list is edited: words come before it, and it is written in lower case.
    words.removeAll(missed);
    words.prepend(u"NEW1"_s);
    words.prepend(u"NEW2"_s);
    words.append(missed.toLower());
    QString word;
    for (int n = 0; n < LeitnerPicker::ReturnGap; ++n) {
        word = pickFrom(picker, words);
        picker.record(word, GameRecord::Outcome::Won, 0);
    }
    QCOMPARE(word, missed.toLower());
}

QTEST_GUILESS_MAIN(tst_LeitnerPicker)
#include "tst_leitnerpicker.moc"
