/*
 * Tests ListEntries, which changes a WordList's table of records and its list box together, and
 * the two searches in findword. A Fixture builds a list in memory whose box item k carries table
 * slot k as its item data, and box() renders the box as "text:slot" strings so that a single
 * comparison checks both rows and slots. The entry tests expect deleted records to stay in the
 * table marked Deleted, appended records to go after the table's last slot, and rows outside the
 * box to change nothing. The search tests hand plain texts to FindWordInList and
 * FindFirstBeginningWith, each text carrying its own position as item data.
 */
#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"
#include "wordlists/findword.h"
#include "wordlists/listentries.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A list in memory whose box item k holds slot k, as a load leaves it.
struct Fixture
{
    // Members are built in declaration order: the log needs the folders, the error reporter needs
    // the log and prompter, and the list needs all of them, so reordering these lines would pass
    // unbuilt objects.
    TestFolders folders;
    TraceLog log{folders.programFolder()};
    ScriptedPrompter prompter;
    ErrorReporter errors{log, prompter};
    WordList list{log, errors, prompter, folders.programFolder()};

    explicit Fixture(const QStringList &words = {})
    {
        for (const QString &word : words) {
            // The record goes into the table first, so the box item can carry the new last index
            // as its slot.
            list.WordTable.append({word, word + u" def"_s, false});
            list.DatabaseBox().append(word, int(list.WordTable.size()) - 1);
        }
    }

    // The box as "text:slot" pairs, in order.
    QStringList box() const
    {
        QStringList items;
        for (const auto &item : list.DatabaseBox().items())
            items << item.text + u':' + QString::number(item.itemData);
        return items;
    }
};

// Each text's item data is its position, so a search that returns an item's row returns the same
// number as its index.
QList<WordListModel::Item> itemsOf(const QStringList &texts)
{
    QList<WordListModel::Item> items;
    for (const QString &text : texts)
        items.append({text, int(items.size())});
    return items;
}

} // namespace

// The one place where a list box item and its table slot change together.
class TestListEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendedEntriesTakeANewSlotAtTheEndAndNeverADeletedOne()
    {
        Fixture f({u"ant"_s, u"bee"_s, u"cat"_s});
        // deleteRow receives the record as shown; the deleted slot must keep that record, now with
        // Deleted set.
        ListEntries::deleteRow(f.list, 2, {u"cat"_s, u"shown"_s, false});
        // The returned value is the box row, 2 after ant and bee, while the record itself goes to
        // table slot 3.
        const int row = ListEntries::appendEntry(f.list, {u"dog "_s, u"barks"_s, false});
        QCOMPARE(row, 2);
        // The item text is the word as typed; the deleted slot 2 stays as it was.
        QCOMPARE(f.box(), (QStringList{u"ant:0"_s, u"bee:1"_s, u"dog :3"_s}));
        QCOMPARE(f.list.WordTable.size(), 4);
        QCOMPARE(f.list.WordTable.at(3), (WordRecord{u"dog "_s, u"barks"_s, false}));
        QCOMPARE(f.list.WordTable.at(2), (WordRecord{u"cat"_s, u"shown"_s, true}));
    }

    void theFirstEntryOfAnEmptiedListTakesSlotZero()
    {
        Fixture f({u"ant"_s, u"bee"_s});
        ListEntries::deleteRow(f.list, 0, {u"ant"_s, u"a"_s, false});
        ListEntries::deleteRow(f.list, 0, {u"bee"_s, u"b"_s, false});
        // With every row deleted, nextSlot gives 0 even though slots 0 and 1 still hold deleted
        // records.
        QCOMPARE(ListEntries::nextSlot(f.list), 0);
        ListEntries::appendEntry(f.list, {u"cow"_s, u"moos"_s, false});
        QCOMPARE(f.box(), QStringList{u"cow:0"_s});
        QCOMPARE(f.list.WordTable.at(0), (WordRecord{u"cow"_s, u"moos"_s, false}));
        // The next one goes after the table's last slot, not after the first.
        QCOMPARE(ListEntries::nextSlot(f.list), 2);
    }

    void anEmptyTableGrowsToTheSlotWritten()
    {
        Fixture f;
        // Writing slot 3 of an empty table pads slots 0 to 2 with default records; releasing slot
        // 3 shrinks the table back to 3.
        ListEntries::setSlot(f.list, 3, {u"yak"_s, QString(), false});
        QCOMPARE(f.list.WordTable.size(), 4);
        QCOMPARE(f.list.WordTable.at(3).Word, u"yak"_s);
        QCOMPARE(f.list.WordTable.at(0), WordRecord());
        ListEntries::releaseSlot(f.list, 3);
        QCOMPARE(f.list.WordTable.size(), 3);
    }

    void settingAnEntryKeepsItsPlaceAndItsSlot()
    {
        Fixture f({u"ant"_s, u"bee"_s, u"cat"_s});
        // The slot is marked Deleted beforehand; setEntry must write the new record with Deleted
        // cleared, in the same box row and the same slot.
        f.list.WordTable[1].Deleted = true;
        ListEntries::setEntry(f.list, 1, {u"zebra"_s, u"stripes"_s, false});
        QCOMPARE(f.box(), (QStringList{u"ant:0"_s, u"zebra:1"_s, u"cat:2"_s}));
        QCOMPARE(f.list.WordTable.at(1), (WordRecord{u"zebra"_s, u"stripes"_s, false}));
    }

    void deletingARowKeepsTheOtherItemsSlots()
    {
        Fixture f({u"ant"_s, u"bee"_s, u"cat"_s});
        ListEntries::deleteRow(f.list, 0, {u"ant"_s, u"as shown"_s, false});
        QCOMPARE(f.box(), (QStringList{u"bee:1"_s, u"cat:2"_s}));
        QCOMPARE(f.list.WordTable.size(), 3);
        QCOMPARE(f.list.WordTable.at(0), (WordRecord{u"ant"_s, u"as shown"_s, true}));
    }

    void rowsOutsideTheBoxChangeNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("before the first") << -1;
        // With two rows, 2 is one past the last row; -1 is before the first.
        QTest::newRow("just after the last") << 2;
    }

    void rowsOutsideTheBoxChangeNothing()
    {
        QFETCH(int, row);
        Fixture f({u"ant"_s, u"bee"_s});
        // A copy of the table is taken so any change made by the two calls below shows up in the
        // comparison.
        const QList<WordRecord> table = f.list.WordTable;
        ListEntries::setEntry(f.list, row, {u"x"_s, u"y"_s, false});
        ListEntries::deleteRow(f.list, row, {u"x"_s, u"y"_s, false});
        QCOMPARE(f.box(), (QStringList{u"ant:0"_s, u"bee:1"_s}));
        QCOMPARE(f.list.WordTable, table);
    }

    void findWordInList_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        const QStringList sorted{u"Apple"_s, u"fig"_s, u"kiwi"_s, u"pear"_s, u"plum"_s};
        QTest::newRow("empty list") << QStringList() << u"apple"_s << -1;
        // Both the text and the item are trimmed, and case is ignored, so the spaced lower-case
        // text finds the capitalised first item.
        QTest::newRow("trimmed, case ignored") << sorted << u"  apple "_s << 0;
        QTest::newRow("item trimmed too") << QStringList{u" fig  "_s, u"kiwi"_s} << u"FIG"_s << 0;
        QTest::newRow("last of five") << sorted << u"plum"_s << 4;
        QTest::newRow("middle of five") << sorted << u"Kiwi"_s << 2;
        QTest::newRow("absent, between") << sorted << u"lime"_s << -1;
        QTest::newRow("absent, after all") << sorted << u"zucchini"_s << -1;
        QTest::newRow("accented, case ignored")
            << QStringList{u"apple"_s, u"\u00c9mile"_s, u"zoo"_s} << u"\u00e9MILE"_s << 1;
        // The list in the order of the alphabetical save, which the search follows.
        QTest::newRow("after an accented word")
            << QStringList{u"apple"_s, u"\u00e9clair"_s, u"zebra"_s} << u"zebra"_s << 2;
        // Case is also expected to be ignored for Greek letters, so the accented capitals find the
        // third item.
        QTest::newRow("greek") << QStringList{u"\u03b1\u03bb\u03c6\u03b1"_s, u"\u03b2\u03ae\u03c4\u03b1"_s, u"\u03c9\u03bc\u03ad\u03b3\u03b1"_s}
                               << u"\u03a9\u039c\u0388\u0393\u0391"_s << 2;
        QTest::newRow("digits and signs") << QStringList{u"1 + 1"_s, u"2 x 3"_s, u"9 - 4"_s} << u"2 X 3"_s << 1;
        // A text that is only spaces finds nothing, rather than matching an item after trimming.
        QTest::newRow("blank text") << sorted << u"   "_s << -1;
        // Out of order: the first probe is item 1 (a); b sorts after it, so the search
        // goes right, to c, then left of c, and ends without looking at item 0.
        QTest::newRow("b a c: a at the first probe") << QStringList{u"b"_s, u"a"_s, u"c"_s} << u"a"_s << 1;
        QTest::newRow("b a c: c") << QStringList{u"b"_s, u"a"_s, u"c"_s} << u"c"_s << 2;
        QTest::newRow("b a c: b missed") << QStringList{u"b"_s, u"a"_s, u"c"_s} << u"b"_s << -1;
        // Halves round to the even neighbour; among equal items the first probe wins.
        QTest::newRow("1.5 gives 2") << QStringList{u"x"_s, u"x"_s, u"x"_s, u"x"_s} << u"x"_s << 2;
        QTest::newRow("0.5 gives 0") << QStringList{u"x"_s, u"x"_s} << u"x"_s << 0;
        // With items 0 to 5 the first probe is (0 + 5) / 2 = 2.5, rounded to 2, which is already
        // c, so the search stops there although c is also at 3 and 4.
        QTest::newRow("2.5 gives 2") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"c"_s, u"c"_s, u"d"_s} << u"c"_s << 2;
    }

    void firstBeginningWith_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        // An empty text finds nothing, rather than matching every item as a prefix.
        QTest::newRow("empty text") << QString() << -1;
        // pear at 2 and Plum at 3 both begin with p; the first in list order is returned.
        QTest::newRow("first of two") << u"p"_s << 2;
        QTest::newRow("case ignored") << u"PL"_s << 3;
        QTest::newRow("accented") << u"\u00e9"_s << 4;
        // @ and ` differ only in the bit that separates ASCII upper and lower case; only letters
        // are folded, so item 5 does not match.
        QTest::newRow("not a letter: no folding") << u"@"_s << -1;
        // A prefix longer than every item cannot match any of them.
        QTest::newRow("longer than every item") << u"plumber"_s << -1;
    }

    void firstBeginningWith()
    {
        QFETCH(QString, text);
        QFETCH(int, found);
        const QStringList items{u"Apple"_s, u"fig"_s, u"pear"_s, u"Plum"_s, u"\u00c9clair"_s, u"`"_s};
        QCOMPARE(WordLists::FindFirstBeginningWith(text, itemsOf(items)), found);
    }

    void findWordInList()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, found);
        QCOMPARE(WordLists::FindWordInList(text, itemsOf(items)), found);
    }
};

QTEST_GUILESS_MAIN(TestListEntries)
#include "tst_listentries.moc"
