/*
 * Tests how WordTransfer reads word lists, moves records between two lists, flags removals and
 * plans a save, checking each list through its WordRecord table and the WordListModel box that
 * shows it. Every box item carries the table index of its record as itemData, and boxMatchesTable
 * checks that the box shows exactly the undeleted records in table order. Lists sets up a source
 * and destination pair in that matching state, and the planSave rows apply remove before planning.
 * Save plans are checked against both the table's stored words and what the box still shows.
 */
#include "transfer/wordtransfer.h"
#include "wordlists/wordlistmodel.h"

#include <QItemSelectionModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Collects the display texts in row order, so a comparison checks what the user sees, trimmed
// words included.
QStringList texts(const WordListModel &box)
{
    QStringList result;
    for (const WordListModel::Item &item : box.items())
        result.append(item.text);
    return result;
}

// Turns table positions, such as a save plan's, into the stored untrimmed words; each position
// must be a valid table index.
QStringList words(const QList<WordRecord> &table, const QList<int> &positions)
{
    QStringList result;
    for (const int position : positions)
        result.append(table.at(position).Word);
    return result;
}

// The box shows exactly the undeleted records, in table order, each by its own index.
bool boxMatchesTable(const WordListModel &box, const QList<WordRecord> &table)
{
    // Example: a three-record table with record 1 deleted gives {0, 2}, so the box must hold
    // exactly two items with itemData 0 then 2.
    QList<int> undeleted;
    for (int i = 0; i < table.size(); ++i) {
        if (!table.at(i).Deleted)
            undeleted.append(i);
    }
    QList<int> shown;
    for (const WordListModel::Item &item : box.items())
        shown.append(item.itemData);
    return shown == undeleted;
}

// Each definition is derived from its word as "about " plus the word, so a test can tell that a
// definition travelled with its word.
QList<WordRecord> recordsOf(const QStringList &words)
{
    QList<WordRecord> table;
    for (const QString &word : words)
        table.append(WordRecord{word, u"about "_s + word, false});
    return table;
}

// Two table and box pairs whose items carry their own index as itemData, so each box starts out
// matching its table.
struct Lists
{
    explicit Lists(const QStringList &sourceWords, const QStringList &destinationWords = {})
    {
        sourceTable = recordsOf(sourceWords);
        QList<WordListModel::Item> items;
        for (int i = 0; i < sourceWords.size(); ++i)
            items.append({sourceWords.at(i), i});
        source.setItems(items);
        destinationTable = recordsOf(destinationWords);
        items.clear();
        for (int i = 0; i < destinationWords.size(); ++i)
            items.append({destinationWords.at(i), i});
        destination.setItems(items);
    }

    int add(const QList<int> &rows)
    {
        // Returns whatever WordTransfer::add returns: the destination row of the last appended
        // word, or -1.
        return WordTransfer::add(sourceTable, source, rows, destinationTable, destination);
    }

    QList<WordRecord> sourceTable;
    WordListModel source;
    QList<WordRecord> destinationTable;
    WordListModel destination;
};

} // namespace

class TestWordTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingTakesEveryRecordToTheEndWhateverTheHeaderSays_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // The third header line is the record count named in these rows; it is too small, too
        // large, negative or zero, and only the quoted pairs decide what is read.
        QTest::newRow("count_too_small") << QByteArray("5\r\n9\r\n1\r\n\"ant\",\"x\"\r\n\"bee\",\"y\"\r\n\"cat\",\"z\"\r\n")
                                         << QStringList{u"ant"_s, u"bee"_s, u"cat"_s};
        QTest::newRow("count_too_large") << QByteArray("5\r\n9\r\n40\r\n\"ant\",\"x\"\r\n")
                                         << QStringList{u"ant"_s};
        QTest::newRow("negative_count") << QByteArray("5\r\n9\r\n-3\r\n\"ant\",\"x\"\r\n\"bee\",\"y\"\r\n")
                                        << QStringList{u"ant"_s, u"bee"_s};
        QTest::newRow("header_only") << QByteArray("0\r\n0\r\n0\r\n") << QStringList{};
    }

    void readingTakesEveryRecordToTheEndWhateverTheHeaderSays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        // The table and box start with a stale deleted record; the size check below shows that
        // read replaces the old contents instead of appending to them.
        QList<WordRecord> table{WordRecord{u"stale"_s, u"old"_s, true}};
        WordListModel box;
        box.append(u"stale"_s, 0);
        WordTransfer::read(bytes, table, box);
        QCOMPARE(texts(box), expected);
        QCOMPARE(table.size(), expected.size());
        QVERIFY(boxMatchesTable(box, table));
    }

    void readingKeepsTheRecordAsStoredAndShowsTheWordTrimmed()
    {
        QList<WordRecord> table;
        WordListModel box;
        // The table keeps the spaces inside the quotes of both word and definition, while the box
        // shows the word trimmed.
        WordTransfer::read("5\r\n9\r\n1\r\n\"  owl \",\" a bird \"\r\n", table, box);
        QCOMPARE(table, (QList<WordRecord>{WordRecord{u"  owl "_s, u" a bird "_s, false}}));
        QCOMPARE(texts(box), QStringList{u"owl"_s});
    }

    void addAppendsTheSelectedWordsInSourceOrderAfterTheDestinationsOwn()
    {
        Lists lists({u"ant"_s, u"bee"_s, u"cat"_s, u"dog"_s, u"eel"_s}, {u"yak"_s, u"bee"_s});
        // Rows as a selection gives them, in no particular order; bee is in both lists.
        const int last = lists.add({4, 1, 2, 1});
        // Rows {4, 1, 2, 1} are sorted and deduplicated to 1, 2, 4, so bee, cat and eel follow yak
        // and bee; bee appears twice because added words are not checked against the destination's
        // own.
        QCOMPARE(texts(lists.destination), (QStringList{u"yak"_s, u"bee"_s, u"bee"_s, u"cat"_s, u"eel"_s}));
        // eel is the last word appended and lands at destination row 4.
        QCOMPARE(last, 4);
        QCOMPARE(lists.destinationTable.at(4), (WordRecord{u"eel"_s, u"about eel"_s, false}));
        QVERIFY(boxMatchesTable(lists.destination, lists.destinationTable));
    }

    void addWithNothingSelectedChangesNothing()
    {
        Lists lists({u"ant"_s}, {u"yak"_s});
        // No rows gives -1 and leaves both the table and the box untouched.
        QCOMPARE(lists.add({}), -1);
        QCOMPARE(texts(lists.destination), QStringList{u"yak"_s});
        QCOMPARE(lists.destinationTable.size(), 1);
    }

    void removeFlagsTheRecordsAndKeepsThemInTheTable()
    {
        Lists lists({}, {u"ant"_s, u"bee"_s, u"cat"_s, u"dog"_s, u"eel"_s, u"fox"_s});
        // The topmost value is the smallest removed row, 1, whatever order the rows come in.
        const int topmost = WordTransfer::remove(lists.destinationTable, lists.destination, {1, 4, 2, 5});
        QCOMPARE(topmost, 1);
        QCOMPARE(texts(lists.destination), (QStringList{u"ant"_s, u"dog"_s}));
        // The removed records stay in the table with Deleted set, so the table still holds all six
        // while the box shows only ant and dog.
        QCOMPARE(lists.destinationTable.size(), 6);
        QVERIFY(lists.destinationTable.at(4).Deleted);
        QVERIFY(!lists.destinationTable.at(3).Deleted);
        QVERIFY(boxMatchesTable(lists.destination, lists.destinationTable));
        // An empty row list gives -1.
        QCOMPARE(WordTransfer::remove(lists.destinationTable, lists.destination, {}), -1);
    }

    void addingToAListEmptiedByDeletesStartsItsTableAfresh()
    {
        Lists lists({u"ant"_s, u"bee"_s}, {u"yak"_s, u"elk"_s});
        // Both destination records are now flagged Deleted, so the box is empty while the table is
        // not.
        WordTransfer::remove(lists.destinationTable, lists.destination, {0, 1});
        // The deleted yak and elk are dropped rather than kept, so bee becomes record 0 and its
        // box item's itemData is 0.
        QCOMPARE(lists.add({1}), 0);
        QCOMPARE(lists.destinationTable, (QList<WordRecord>{WordRecord{u"bee"_s, u"about bee"_s, false}}));
        QCOMPARE(lists.destination.itemDataAt(0), 0);
    }

    void selectedRowsAreTheSelectionsRowsTopToBottom()
    {
        Lists lists({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s});
        QItemSelectionModel selection(&lists.source);
        // Picked as with control clicks, bottom first, and a shift-click range.
        selection.select(lists.source.index(5), QItemSelectionModel::Select);
        selection.select(QItemSelection(lists.source.index(1), lists.source.index(3)), QItemSelectionModel::Select);
        // The rows come back sorted top to bottom, not in the order they were selected.
        QCOMPARE(WordTransfer::selectedRows(selection), (QList<int>{1, 2, 3, 5}));
    }

    void theSavePlanCountsAndMeasuresTheShownRecordsAsHeld_data()
    {
        QTest::addColumn<QList<WordRecord>>("table");
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<bool>("boxEmptied");
        QTest::addColumn<int>("longestWord");
        QTest::addColumn<int>("longestDefinition");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("written");

        // ox is removed, so its 17-character definition is ignored: the longest word is elephant
        // (8), the longest definition is big or pet (3), the count is 2, and cat sorts before
        // elephant.
        QTest::newRow("deleted_left_out")
            << QList<WordRecord>{{u"elephant"_s, u"big"_s, false}, {u"ox"_s, u"a long definition"_s, false},
                                 {u"cat"_s, u"pet"_s, false}}
            << QList<int>{1} << false << 8 << 3 << 2 << QStringList{u"cat"_s, u"elephant"_s};
        // The header counts exactly the pairs written: a reader that trusts it finds them all.
        QTest::newRow("blank_word_neither_counted_nor_written")
            << QList<WordRecord>{{u"ant"_s, u"x"_s, false}, {u"   "_s, u"nothing here"_s, false}}
            << QList<int>{} << false << 3 << 1 << 1 << QStringList{u"ant"_s};
        // Lengths are measured on the stored words, not the trimmed ones: "  owl  " is 7 and "
        // bird " is 6.
        QTest::newRow("lengths_untrimmed")
            << QList<WordRecord>{{u"  owl  "_s, u" bird "_s, false}}
            << QList<int>{} << false << 7 << 6 << 1 << QStringList{u"  owl  "_s};
        // Once every record is removed, every measure is zero and the plan is empty.
        QTest::newRow("nothing_left")
            << QList<WordRecord>{{u"ant"_s, u"x"_s, false}} << QList<int>{0} << false << 0 << 0 << 0 << QStringList{};
        // A null word counts the same as a blank one, so its definition adds nothing to the
        // lengths.
        QTest::newRow("only_empty_words")
            << QList<WordRecord>{{QString(), u"x"_s, false}} << QList<int>{} << false << 0 << 0 << 0 << QStringList{};
        // A list emptied on the screen (a destination that could not be read again) saves
        // nothing, whatever records its table still holds.
        QTest::newRow("records_no_longer_shown")
            << QList<WordRecord>{{u"yak"_s, u"x"_s, false}, {u"elk"_s, u"y"_s, false}} << QList<int>{} << true << 0
            << 0 << 0 << QStringList{};
    }

    void theSavePlanCountsAndMeasuresTheShownRecordsAsHeld()
    {
        QFETCH(QList<WordRecord>, table);
        QFETCH(QList<int>, deleted);
        QFETCH(bool, boxEmptied);
        QFETCH(int, longestWord);
        QFETCH(int, longestDefinition);
        QFETCH(int, count);
        QFETCH(QStringList, written);
        WordListModel box;
        QList<WordListModel::Item> items;
        // The box shows each word trimmed, as read does, so a blank word appears as empty text.
        for (int i = 0; i < table.size(); ++i)
            items.append({table.at(i).Word.trimmed(), i});
        box.setItems(items);
        // Each row equals its table index here, because nothing has been removed before this call.
        WordTransfer::remove(table, box, deleted);
        if (boxEmptied)
            box.clear();

        const WordTransfer::SavePlan plan = WordTransfer::planSave(table, box, WordListFormat::SaveOrder::Alphabetical);
        QCOMPARE(plan.header.longestWord, longestWord);
        QCOMPARE(plan.header.longestDefinition, longestDefinition);
        QCOMPARE(plan.header.count, count);
        // In every row the plan is empty exactly when the longest word is zero.
        QCOMPARE(plan.isEmpty(), longestWord == 0);
        QCOMPARE(words(table, plan.positions), written);
    }

    void theSaveOrderIsAlphabeticalIgnoringCaseOrTheEntryOrder()
    {
        Lists lists({u"kiwi"_s}, {u"pear"_s, u"Apple"_s, u"banana"_s});
        // kiwi is appended as the destination's fourth record.
        lists.add({0});
        const auto order = [&](WordListFormat::SaveOrder order) {
            return words(lists.destinationTable,
                         WordTransfer::planSave(lists.destinationTable, lists.destination, order).positions);
        };
        QCOMPARE(order(WordListFormat::SaveOrder::Alphabetical),
                 (QStringList{u"Apple"_s, u"banana"_s, u"kiwi"_s, u"pear"_s}));
        // Entry order is table order, so the added kiwi comes last.
        QCOMPARE(order(WordListFormat::SaveOrder::Entry), (QStringList{u"pear"_s, u"Apple"_s, u"banana"_s, u"kiwi"_s}));
    }
};

// These tests use only models, so no widget application is created.
QTEST_GUILESS_MAIN(TestWordTransfer)
#include "tst_wordtransfer.moc"
