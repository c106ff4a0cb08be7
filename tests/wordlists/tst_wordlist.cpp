/*
 * Tests WordList's loading of the list named by CurrentWordList into WordTable and the DatabaseBox
 * model, and its conversion of files in the old fixed-record format. LoadDatabase reads the header
 * and quoted pairs, fills the table and the box, selects the first item and emits its signals. A
 * file judged to be in the old format goes through UpdateDatabase, which first writes a backup
 * named DB.TMP and then rewrites the file as a list before it is loaded. Every test builds a
 * Fixture in fresh folders with a ScriptedPrompter that records each message, writes a file, loads
 * it, and then checks the table, the box, the bytes on disk, the backup, the messages and the log
 * file.
 */
#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "support/filesizelimit.h"
#include "support/scriptedprompter.h"
#include "support/testfolders.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The file comes from the test data folder; an unreadable file gives empty bytes, which is why the
// callers check for emptiness.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A list file with the given header count and pairs w0/d0, w1/d1, ...
QByteArray listWithPairs(const QByteArray &count, int pairs, const QByteArray &longestWord = "5")
{
    // The header is the longest word length, the longest definition length and the count, one per
    // CRLF line; for example listWithPairs("3", 2) gives 5, 30, 3, then "w0", "d0", "w1", "d1".
    QByteArray bytes = longestWord + "\r\n30\r\n" + count + "\r\n";
    for (int i = 0; i < pairs; ++i)
        bytes += "\"w" + QByteArray::number(i) + "\"\r\n\"d" + QByteArray::number(i) + "\"\r\n";
    return bytes;
}

// One record of the old format: an 11-byte word, a 120-byte definition, two unused bytes.
QByteArray oldRecord(const QByteArray &word, const QByteArray &definition)
{
    // leftJustified with truncation pads or cuts each field to its width, so every record is 11 +
    // 120 + 2 = 133 bytes, the size that later tests multiply by.
    return word.leftJustified(11, ' ', true) + definition.leftJustified(120, ' ', true) + "\r\n";
}

using Pairs = QList<std::pair<QString, QString>>;

QString conversionNotice(const QString &backup)
{
    // The full notice is compared word for word in the conversion test, with the backup's path
    // inserted twice.
    return u"This file does not appear to be in the current word list format. It might be from an older "
           u"version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. "
           u"A backup copy will be saved as "_s
        + backup + u". If errors occur after this update, exit the program and restore your old file from "_s + backup;
}

struct Fixture
{
    TestFolders folders;
    TraceLog log{folders.programFolder()};
    ScriptedPrompter prompter;
    ErrorReporter errors{log, prompter};
    // The list is built in each constructor's initializer list because the two constructors give
    // it different folders.
    WordList list;

    Fixture()
        : list(log, errors, prompter, folders.programFolder())
    {
    }
    // The folder is named through folders.file, which lets a test give the list a folder that does
    // not exist.
    explicit Fixture(const QString &programFolderName)
        : list(log, errors, prompter, folders.file(programFolderName))
    {
    }

    QString load(const QString &name, const QByteArray &bytes)
    {
        // CurrentWordList must be set before LoadDatabase, which reads it; returning it afterwards
        // shows whether the load cleared it.
        list.CurrentWordList = folders.write(name, bytes);
        list.LoadDatabase();
        return list.CurrentWordList;
    }
    QStringList boxWords() const
    {
        QStringList words;
        for (const auto &item : list.DatabaseBox().items())
            words.append(item.text);
        return words;
    }
    QList<int> boxItemData() const
    {
        QList<int> data;
        for (const auto &item : list.DatabaseBox().items())
            data.append(item.itemData);
        return data;
    }
};

} // namespace

// Loading the current list into the word table and the word list box, and converting
// files of the old fixed-record format.
class TestWordList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableFollowsTheCountAndTheBoxThePairs_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("wordCount");
        QTest::addColumn<int>("tableSize");

        QTest::newRow("count_3_three_pairs") << QByteArray("3") << 3 << 3 << 3;
        QTest::newRow("count_5_three_pairs_leaves_two_empty_entries") << QByteArray("5") << 3 << 5 << 5;
        // A count below the pairs keeps every pair in the table (the game plays WordCount).
        QTest::newRow("count_2_three_pairs_keeps_the_third_entry") << QByteArray("2") << 3 << 2 << 3;
        QTest::newRow("count_0_keeps_every_entry") << QByteArray("0") << 2 << 0 << 2;
        // A negative count is kept as WordCount while every pair stays in the table.
        QTest::newRow("negative_count_keeps_every_entry") << QByteArray("-4") << 2 << -4 << 2;
        QTest::newRow("unreadable_count_keeps_every_entry") << QByteArray("\"many\"") << 2 << 0 << 2;
    }
    void tableFollowsTheCountAndTheBoxThePairs()
    {
        QFETCH(QByteArray, count);
        QFETCH(int, pairs);
        QFETCH(int, wordCount);
        QFETCH(int, tableSize);

        // The table holds the larger of the count and the number of pairs, with default records
        // past the pairs; the box always holds one item per pair, whose item data is its slot.
        Fixture f;
        f.load(u"LIST.DAT"_s, listWithPairs(count, pairs));

        QCOMPARE(int(f.list.WordCount), wordCount);
        QCOMPARE(f.list.WordTable.size(), tableSize);
        QStringList words;
        QList<int> itemData;
        for (int k = 0; k < pairs; ++k) {
            words.append(u"w%1"_s.arg(k));
            itemData.append(k);
        }
        QCOMPARE(f.boxWords(), words);
        QCOMPARE(f.boxItemData(), itemData);
        for (int i = 0; i < tableSize; ++i) {
            const WordRecord expected = i < pairs ? WordRecord{u"w%1"_s.arg(i), u"d%1"_s.arg(i), false} : WordRecord{};
            QCOMPARE(f.list.WordTable.at(i), expected);
        }
    }

    void loadSelectsTheFirstWordAndAnnouncesTheList()
    {
        Fixture f;
        // Logging is turned on only so the test can compare the exact log lines written by the
        // load.
        f.log.LogEnabled = true;
        QSignalSpy initialized(&f.list, &WordList::variablesInitialized);
        QSignalSpy boxesCleared(&f.list, &WordList::entryBoxesCleared);
        QSignalSpy loaded(&f.list, &WordList::listLoaded);
        QSignalSpy currentChanged(&f.list.DatabaseBoxSelection(), &QItemSelectionModel::currentChanged);

        const QString path = f.load(u"LIST.DAT"_s, listWithPairs("3", 3));

        QCOMPARE(initialized.size(), 1);
        QCOMPARE(boxesCleared.size(), 1);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(loaded.at(0).at(0).toString(), path);
        QCOMPARE(f.list.DatabaseBoxSelection().selectedIndexes(), QModelIndexList{f.list.DatabaseBox().index(0)});
        QCOMPARE(f.list.DatabaseBoxSelection().currentIndex().row(), 0);
        QVERIFY(f.list.WordListFile.isOpen());
        QCOMPARE(f.list.WordListFile.fileName(), path);
        // The load logs LoadDatabase and then InitializeVariables, each followed by CRLF.
        QCOMPARE(f.folders.read(u"LogFile.Txt"_s), QByteArray("HANGMAN1 LoadDatabase\r\nHANGMAN1 InitializeVariables\r\n"));
        QVERIFY(f.prompter.calls().isEmpty());

        // Loading again without closing first (as a cancelled edit does) selects the first word anew.
        f.list.DatabaseBoxSelection().setCurrentIndex(f.list.DatabaseBox().index(2), QItemSelectionModel::ClearAndSelect);
        // The spy is cleared so that only the reload below is counted.
        currentChanged.clear();
        f.list.LoadDatabase();
        QCOMPARE(currentChanged.size(), 1);
        QCOMPARE(f.list.DatabaseBoxSelection().currentIndex().row(), 0);
        QCOMPARE(f.list.DatabaseBoxSelection().selectedIndexes().size(), 1);
        QVERIFY(f.list.WordListFile.isOpen());
    }

    void wordsAreListedTrimmedAndKeptAsRead()
    {
        Fixture f;
        // The header says 7, 9 and 2; the first word and definition have spaces around them, the
        // second word starts with a tab and its definition is empty.
        f.load(u"LIST.DAT"_s, "7\r\n9\r\n2\r\n\"  fig \"\r\n\" fruit \"\r\n\"\tyew\"\r\n\"\"\r\n");
        // The box drops the spaces around fig but keeps the tab, while the table keeps both fields
        // exactly as read.
        QCOMPARE(f.boxWords(), (QStringList{u"fig"_s, u"\tyew"_s}));
        QCOMPARE(f.list.WordTable.at(0), (WordRecord{u"  fig "_s, u" fruit "_s, false}));
        QCOMPARE(f.list.WordTable.at(1).Word, u"\tyew"_s);
        // The header's lengths are kept as given, although they do not match the words actually
        // read.
        QCOMPARE(f.list.LongestWordLength, 7);
        QCOMPARE(f.list.LongestDefinitionLength, 9);
    }

    void longWordsAreFoundAboveTwenty_data()
    {
        QTest::addColumn<QByteArray>("longestWord");
        QTest::addColumn<bool>("foundBefore");
        QTest::addColumn<bool>("found");

        // The flag is set only when the header's longest word is above 20, and a load never clears
        // it once set.
        QTest::newRow("20_is_playable") << QByteArray("20") << false << false;
        QTest::newRow("21_is_too_long") << QByteArray("21") << false << true;
        QTest::newRow("load_never_clears_the_flag") << QByteArray("20") << true << true;
    }
    void longWordsAreFoundAboveTwenty()
    {
        QFETCH(QByteArray, longestWord);
        QFETCH(bool, foundBefore);
        QFETCH(bool, found);

        Fixture f;
        f.list.LongWordsFound = foundBefore;
        f.load(u"LIST.DAT"_s, listWithPairs("2", 2, longestWord));
        QCOMPARE(f.list.LongWordsFound, found);
    }

    void missingFileGivesAnEmptyListAndLeavesTheLabels()
    {
        Fixture f;
        f.load(u"LIST.DAT"_s, listWithPairs("3", 3));
        QSignalSpy boxesCleared(&f.list, &WordList::entryBoxesCleared);
        QSignalSpy loaded(&f.list, &WordList::listLoaded);

        // NEW.DAT is never written, so this load treats the path as a new, empty list.
        f.list.CurrentWordList = f.folders.file(u"NEW.DAT"_s);
        f.list.LoadDatabase();

        QCOMPARE(f.list.WordCount, 0);
        // The table holds one default record rather than being empty, unlike the table after
        // converting an empty file.
        QCOMPARE(f.list.WordTable, QList<WordRecord>{WordRecord{}});
        QCOMPARE(f.list.DatabaseBox().count(), 0);
        QVERIFY(!f.list.DatabaseBoxSelection().hasSelection());
        QCOMPARE(boxesCleared.size(), 1);
        QCOMPARE(loaded.size(), 0);
        QVERIFY(!f.list.WordListFile.isOpen());
        // Loading a missing file does not create it, and listLoaded is not emitted.
        QVERIFY(!QFile::exists(f.list.CurrentWordList));
        QVERIFY(f.prompter.calls().isEmpty());
    }

    // A file in a folder that does not exist is not a file that may yet be created, as a
    // new list is: the load fails as any other failure to open does.
    void fileInAFolderThatDoesNotExistLeavesTheListAsItWas()
    {
        Fixture f;
        f.load(u"LIST.DAT"_s, listWithPairs("3", 3));
        QSignalSpy boxesCleared(&f.list, &WordList::entryBoxesCleared);
        QSignalSpy loaded(&f.list, &WordList::listLoaded);
        const QList<WordRecord> table = f.list.WordTable;

        f.list.CurrentWordList = f.folders.file(u"no such folder/LIST.DAT"_s);
        f.list.LoadDatabase();

        // Nothing changes: no signal, no message, and the previous list stays in the table and the
        // box.
        QCOMPARE(f.list.WordCount, 3);
        QCOMPARE(f.list.WordTable, table);
        QCOMPARE(f.boxWords(), (QStringList{u"w0"_s, u"w1"_s, u"w2"_s}));
        QCOMPARE(boxesCleared.size(), 0);
        QCOMPARE(loaded.size(), 0);
        QVERIFY(f.prompter.calls().isEmpty());
    }

    void filesFromElsewhereLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("definitions");

        const QStringList trees{u"oak"_s, u"elm"_s};
        QTest::newRow("lf_only") << u"lf_only.DAT"_s << trees << QStringList{u"A tree."_s, u"Another tree."_s};
        QTest::newRow("lone_cr") << u"lone_cr.DAT"_s << trees << QStringList{u"A tree."_s, u"Another tree."_s};
        QTest::newRow("blank_lines") << u"blank_lines.DAT"_s << trees << QStringList{u"A tree."_s, u"Another tree."_s};
        QTest::newRow("word_without_definition") << u"word_without_definition.DAT"_s << trees << QStringList{u"A tree."_s, QString()};
        // A field without quotes may hold a comma, which stays part of the definition.
        QTest::newRow("unquoted_fields") << u"unquoted_fields.DAT"_s << trees << QStringList{u"A tree"_s, u"Another, taller tree."_s};
        QTest::newRow("invalid_bytes") << u"invalid_bytes.DAT"_s << QStringList{u"ca\u0081f\u008D"_s, u"\u00FFes"_s}
                                       << QStringList{u"Costs 5 \u20AC, caf\u00E9"_s + QChar(0) + u"."_s, u"x"_s};
    }
    void filesFromElsewhereLoad()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, words);
        QFETCH(QStringList, definitions);

        Fixture f;
        const QByteArray bytes = fixture(name);
        QVERIFY(!bytes.isEmpty());
        f.load(name, bytes);

        // Each fixture file is expected to give exactly two entries, whatever its line ends, and
        // no message.
        QCOMPARE(f.list.WordCount, 2);
        QCOMPARE(f.boxWords(), words);
        QCOMPARE(f.list.WordTable.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(f.list.WordTable.at(i).Definition, definitions.at(i));
        QVERIFY(f.prompter.calls().isEmpty());
    }

    // A file that is neither a list nor plausibly an old list is never converted: it stays
    // as it was, no backup is made, the user is told once, naming it, and the game gets
    // no list.
    void fileThatIsNoListIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        // Every file row expects this text; the fifo and folder rows expect their own reasons.
        const QString notAList = u"is not a word list, nor a list of the old fixed-record format; it was not changed."_s;
        QTest::newRow("text_file") << u"file"_s
            << QByteArray("Shopping list\r\nmilk, eggs, flour and a bag of apples for the cake on Sunday afternoon\r\n"
                          "and candles: seven of them, blue and white, from the shop on the corner\r\n") << notAList;
        QTest::newRow("spreadsheet_export") << u"file"_s << QByteArray("word\tdefinition\r\nfig\tA fruit.\r\n").repeated(8)
                                            << notAList;
        // A picture-file signature padded with zero bytes to 400 bytes stands for a binary file.
        QTest::newRow("binary_file") << u"file"_s << QByteArray("\x89PNG\r\n\x1A\n").leftJustified(400, '\0') << notAList;
        QTest::newRow("utf8_bom_text") << u"file"_s << QByteArray("\xEF\xBB\xBF" "fig\tA fruit.\r\n").repeated(10) << notAList;
        // A named pipe with no writer: opening it for reading would wait for a writer that never
        // comes.
        QTest::newRow("fifo_without_writer") << u"fifo"_s << QByteArray() << u"is not a regular file"_s;
        QTest::newRow("folder") << u"folder"_s << QByteArray() << u"is a folder, not a file."_s;
    }
    void fileThatIsNoListIsRefusedAndLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);

        Fixture f;
        f.load(u"LIST.DAT"_s, listWithPairs("3", 3));
        QSignalSpy loaded(&f.list, &WordList::listLoaded);
        const QString path = f.folders.file(u"OTHER.DAT"_s);
        // mkfifo creates the pipe with read and write permission for the owner only.
        if (kind == u"fifo"_s)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder"_s)
            QVERIFY(QDir().mkdir(path));
        else
            f.folders.write(u"OTHER.DAT"_s, bytes);

        // alarm(20) raises SIGALRM after 20 seconds, whose default action ends the process;
        // alarm(0) cancels it once the load has returned.
        alarm(20); // a load that waits for a writer ends the test program
        f.list.CurrentWordList = path;
        f.list.LoadDatabase();
        alarm(0);

        QCOMPARE(f.prompter.messages().size(), 1);
        // The message must begin with the path and a space, give the reason, and not end in a
        // doubled full stop from two sentences joined.
        QVERIFY2(f.prompter.messages().first().startsWith(path + u' '), qPrintable(f.prompter.messages().first()));
        QVERIFY2(f.prompter.messages().first().contains(message), qPrintable(f.prompter.messages().first()));
        QVERIFY2(!f.prompter.messages().first().endsWith(u".."_s), qPrintable(f.prompter.messages().first()));
        if (kind == u"file"_s)
            QCOMPARE(f.folders.read(u"OTHER.DAT"_s), bytes);
        // A refused file never gets a backup.
        QVERIFY(!QFile::exists(f.folders.file(u"DB.TMP"_s)));
        // Although a list was loaded before, a refused file leaves no current list and an empty
        // box.
        QCOMPARE(f.list.CurrentWordList, QString());
        QCOMPARE(f.list.WordCount, 0);
        QCOMPARE(f.list.DatabaseBox().count(), 0);
        QVERIFY(!f.list.WordListFile.isOpen());
        QCOMPARE(loaded.size(), 0);
    }

    void utf8ByteOrderMarkListIsReadAsUtf8AndNotConverted()
    {
        Fixture f;
        const QByteArray bytes("\xEF\xBB\xBF" "5\r\n19\r\n2\r\n\"caf\xC3\xA9\"\r\n\"A place for coffee.\"\r\n\"na\xC3\xAFve\"\r\n\"\"\r\n");
        f.load(u"UTF8.DAT"_s, bytes);
        QVERIFY(f.prompter.calls().isEmpty());
        // The file keeps its byte order mark and is not rewritten.
        QCOMPARE(f.folders.read(u"UTF8.DAT"_s), bytes);
        QCOMPARE(f.boxWords(), (QStringList{u"caf\u00E9"_s, u"na\u00EFve"_s}));
        QCOMPARE(f.list.WordTable.first(), (WordRecord{u"caf\u00E9"_s, u"A place for coffee."_s, false}));
        QCOMPARE(f.list.WordCount, 2);
    }

    // A UTF-8 list whose bytes are not all UTF-8 shows U+FFFD in their place, which a save
    // would keep: the user is told once, with the first place's line and byte, and the
    // file is not changed by the load. Loading the same file again says nothing more; a
    // file changed since is told of again.
    void bytesThatAreNotUtf8AreToldOfOnce_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::addColumn<int>("pairsBefore");
        QTest::addColumn<QString>("place");
        QTest::newRow("byte_ff") << QByteArray("ca\xFFt") << 0 << u"line 5, byte 0xFF"_s;
        QTest::newRow("overlong") << QByteArray("a\xC0\xAF") << 0 << u"line 5, byte 0xC0"_s;
        QTest::newRow("encoded_surrogate") << QByteArray("\xED\xA0\x80") << 0 << u"line 5, byte 0xED"_s;
        // Past the start of the file and past its first blocks: read as they come.
        QTest::newRow("byte_ff_far_into_the_list") << QByteArray("ca\xFFt") << 30000 << u"line 60005, byte 0xFF"_s;
    }

    void bytesThatAreNotUtf8AreToldOfOnce()
    {
        QFETCH(QByteArray, bad);
        QFETCH(int, pairsBefore);
        QFETCH(QString, place);
        Fixture f;
        const QByteArray before = QByteArray("\"\xCE\xBB\xCF\x8D\xCE\xBA\xCE\xBF\xCF\x82\"\r\n\"A wild dog of the north.\"\r\n").repeated(pairsBefore);
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF" "5\r\n19\r\n2\r\n") + before + "\"caf\xC3\xA9\"\r\n\"" + bad
            + "\"\r\n\"na\xC3\xAFve\"\r\n\"x\"\r\n";
        const QString path = f.load(u"BAD.DAT"_s, bytes);
        QCOMPARE(f.prompter.messages().size(), 1);
        QVERIFY2(f.prompter.messages().first().contains(path), qPrintable(f.prompter.messages().first()));
        QVERIFY2(f.prompter.messages().first().contains(place), qPrintable(f.prompter.messages().first()));
        // The entry at index pairsBefore is the one whose definition holds the bad bytes.
        QVERIFY(f.list.WordTable.at(pairsBefore).Definition.contains(QChar::ReplacementCharacter));
        QCOMPARE(f.folders.read(u"BAD.DAT"_s), bytes);
        // Loading the unchanged file again must not repeat the message.
        f.list.LoadDatabase();
        QCOMPARE(f.prompter.messages().size(), 1);
        // One more pair changes the file, so the message comes again.
        f.load(u"BAD.DAT"_s, bytes + "\"more\"\r\n");
        QCOMPARE(f.prompter.messages().size(), 2);
    }

    void oldFileIsConvertedWithNoticeAndBackup()
    {
        Fixture f;
        QSignalSpy initialized(&f.list, &WordList::variablesInitialized);
        const QByteArray old = fixture(u"old_two_records.DAT"_s);
        // 266 bytes are two old records of 133 bytes each.
        QCOMPARE(old.size(), 266);
        const QString path = f.load(u"OLD.DAT"_s, old);

        const QString backup = f.folders.file(u"DB.TMP"_s);
        QCOMPARE(f.prompter.messages(), QStringList{conversionNotice(backup)});
        QVERIFY(f.prompter.questions().isEmpty());
        QCOMPARE(f.folders.read(u"DB.TMP"_s), old);
        // The converted header gives the old fixed widths, 11 and 120, as the longest lengths, and
        // the record count as the count.
        QCOMPARE(f.folders.read(u"OLD.DAT"_s),
                 QByteArray("11\r\n120\r\n2\r\n\"apple\"\r\n\"A round fruit, red or green.\"\r\n"
                            "\"pear\"\r\n\"Shaped like a 'bell' or a drop.\"\r\n"));

        // The converted file is then loaded as any other.
        QCOMPARE(initialized.size(), 2);
        // variablesInitialized is expected twice: the spy above counts the conversion's load and
        // the load of the converted file.
        QCOMPARE(f.list.WordCount, 2);
        QCOMPARE(f.boxWords(), (QStringList{u"apple"_s, u"pear"_s}));
        QCOMPARE(f.list.LongestWordLength, 11);
        QCOMPARE(f.list.LongestDefinitionLength, 120);
        QVERIFY(!f.list.LongWordsFound);
        QVERIFY(f.list.WordListFile.isOpen());
        QCOMPARE(f.list.WordListFile.fileName(), path);
    }

    void listIsEmptyWhileAConversionRuns()
    {
        Fixture f;
        f.load(u"LIST.DAT"_s, listWithPairs("3", 3));
        QSignalSpy boxesCleared(&f.list, &WordList::entryBoxesCleared);
        // What a window would find if it ran while the notice is shown: no item of the
        // box may point into a table that no longer holds its entry.
        int boxCount = -1;
        int wordCount = -1;
        qsizetype tableSize = -1;
        qsizetype clearedSignals = -1;
        // The prompter calls this hook while a prompt is up, here the conversion notice, so the
        // values it stores show the list's state at that moment.
        f.prompter.whileShown = [&](const ScriptedPrompter::Call &) {
            boxCount = f.list.DatabaseBox().count();
            wordCount = f.list.WordCount;
            tableSize = f.list.WordTable.size();
            clearedSignals = boxesCleared.size();
        };

        f.load(u"OLD.DAT"_s, fixture(u"old_two_records.DAT"_s));

        // During the notice the box, the count and the table are all empty and the boxes have been
        // cleared once; after it, the converted list is loaded without a second clear.
        QCOMPARE(boxCount, 0);
        QCOMPARE(wordCount, 0);
        QCOMPARE(tableSize, 0);
        QCOMPARE(clearedSignals, 1);
        QCOMPARE(boxesCleared.size(), 1);
        QCOMPARE(f.boxWords(), (QStringList{u"apple"_s, u"pear"_s}));
        QCOMPARE(f.list.WordCount, 2);
    }

    void emptyFileIsConvertedToAnEmptyList()
    {
        Fixture f;
        f.load(u"EMPTY.DAT"_s, QByteArray());
        QCOMPARE(f.prompter.messages().size(), 1);
        // An empty file converts to a header with a count of 0, and its backup exists but is
        // empty.
        QCOMPARE(f.folders.read(u"EMPTY.DAT"_s), QByteArray("11\r\n120\r\n0\r\n"));
        QVERIFY(QFile::exists(f.folders.file(u"DB.TMP"_s)));
        QCOMPARE(f.folders.read(u"DB.TMP"_s), QByteArray());
        QCOMPARE(f.list.WordCount, 0);
        QVERIFY(f.list.WordTable.isEmpty());
        QCOMPARE(f.list.DatabaseBox().count(), 0);
    }

    void lastRecordCountsFromHalfARecord_data()
    {
        QTest::addColumn<int>("lastRecordBytes");
        QTest::addColumn<Pairs>("pairs");

        const std::pair<QString, QString> apple{u"apple"_s, u"A fruit."_s};
        // Half a record is 66.5 bytes: 66 trailing bytes are dropped, while 67 make a record whose
        // definition keeps the 56 bytes after the 11-byte word.
        QTest::newRow("66_bytes_dropped") << 66 << Pairs{apple};
        QTest::newRow("67_bytes_counted_and_padded") << 67
            << Pairs{apple, {u"kiwi"_s, u"A fuzzy brown fruit with green flesh that grows on a vin"_s}};
        QTest::newRow("whole_record") << 133
            << Pairs{apple, {u"kiwi"_s, u"A fuzzy brown fruit with green flesh that grows on a vine."_s}};
    }
    void lastRecordCountsFromHalfARecord()
    {
        QFETCH(int, lastRecordBytes);
        QFETCH(Pairs, pairs);

        Fixture f;
        const QByteArray old = oldRecord("apple", "A fruit.")
            + oldRecord("kiwi", "A fuzzy brown fruit with green flesh that grows on a vine.").left(lastRecordBytes);
        const QString path = f.load(u"OLD.DAT"_s, old);

        // The converted file is read back with WordListFormat itself, so the check does not depend
        // on the list's own loading.
        const WordListFormat::Contents contents = WordListFormat::read(path);
        QCOMPARE(contents.header.count, std::optional<qint16>(qint16(pairs.size())));
        QCOMPARE(contents.pairs, pairs);
    }

    void secondConversionReplacesTheBackup()
    {
        Fixture f;
        f.load(u"FIRST.DAT"_s, oldRecord("first", "One."));
        const QByteArray second = oldRecord("second", "Two.") + oldRecord("third", "Three.");
        f.load(u"SECOND.DAT"_s, second);
        QCOMPARE(f.prompter.messages().size(), 2);
        // The backup now holds the second file, in place of the first.
        QCOMPARE(f.folders.read(u"DB.TMP"_s), second);
        QCOMPARE(f.boxWords(), (QStringList{u"second"_s, u"third"_s}));
    }

    // The notice names a backup only once it holds the file; a conversion that cannot
    // keep one changes nothing, and the game gets no list rather than the old records
    // read as if they were fields.
    void backupThatCannotBeWrittenEndsTheConversionAndKeepsTheFile()
    {
        // The list is given a program folder that does not exist, so the backup cannot be written.
        Fixture f(u"no such folder"_s);
        f.log.LogEnabled = true;
        const QByteArray old = fixture(u"old_two_records.DAT"_s);
        f.load(u"OLD.DAT"_s, old);
        const QString path = f.folders.file(u"OLD.DAT"_s);

        QCOMPARE(f.prompter.messages().size(), 1);
        QVERIFY2(f.prompter.messages().first().startsWith(path + u" could not be converted to a word list, and it was not changed: "_s),
                 qPrintable(f.prompter.messages().first()));
        QVERIFY(!f.prompter.messages().first().endsWith(u".."_s));
        QVERIFY(f.prompter.questions().isEmpty());
        QCOMPARE(f.folders.read(u"OLD.DAT"_s), old);
        QCOMPARE(f.list.CurrentWordList, QString());
        QCOMPARE(f.list.DatabaseBox().count(), 0);
        // ErrorSource is expected to name the conversion routine, and the log to show that routine
        // together with the Continue? and No alert lines.
        QCOMPARE(f.errors.ErrorSource, u"WordLists.UpdateDatabase"_s);
        const QByteArray logText = f.folders.read(u"LogFile.Txt"_s);
        QVERIFY(logText.contains("Module: WordLists.UpdateDatabase\r\n"));
        QVERIFY(logText.contains("Continue?\r\nNo alert\r\n"));
    }

    // A backup that cannot be written completely (a full disk) leaves the previous backup
    // as it was: it may be the only copy of the file converted before.
    void backupCutShortKeepsThePreviousBackup()
    {
        Fixture f;
        const QByteArray previous = oldRecord("first", "The file converted before.");
        f.folders.write(u"DB.TMP"_s, previous);
        const QByteArray old = oldRecord("second", "One.") + oldRecord("third", "Two.") + oldRecord("fourth", "Three.");
        const QString path = f.folders.write(u"OLD.DAT"_s, old);
        f.list.CurrentWordList = path;
        {
            // The limit is 200 bytes while the three records need 3 * 133 = 399, so writing the
            // backup fails with EFBIG; the block ends the limit before the checks.
            FileSizeLimit limit(200);
            QVERIFY(limit.isActive());
            f.list.LoadDatabase();
        }
        QCOMPARE(f.folders.read(u"DB.TMP"_s), previous);
        QCOMPARE(f.folders.read(u"OLD.DAT"_s), old);
        QCOMPARE(f.prompter.messages().size(), 1);
        QVERIFY2(f.prompter.messages().first().contains(u"the backup copy could not be written"_s),
                 qPrintable(f.prompter.messages().first()));
        QVERIFY2(!f.prompter.messages().first().contains(u"saved as"_s), qPrintable(f.prompter.messages().first()));
        QVERIFY2(f.prompter.messages().first().contains(QString::fromLocal8Bit(strerror(EFBIG))),
                 qPrintable(f.prompter.messages().first()));
        // Only the previous backup and the old file remain in the folder, so no partial file is
        // left behind.
        QCOMPARE(QDir(f.folders.programFolder()).entryList(QDir::Files), (QStringList{u"DB.TMP"_s, u"OLD.DAT"_s}));
    }

    void conversionThatCannotBeWrittenLeavesTheOldFileInPlace()
    {
        Fixture f;
        // Full-width fields make the converted file longer than the old one, so the
        // backup fits under the limit and the converted file does not.
        const QByteArray old = oldRecord("abcdefghijk", QByteArray(120, 'x'));
        const QString path = f.folders.write(u"OLD.DAT"_s, old);
        f.list.CurrentWordList = path;
        {
            // The backup is 133 bytes, under 140; the converted file would be 12 header bytes + 15
            // for the quoted word line + 124 for the quoted definition line = 151, over it.
            FileSizeLimit limit(140);
            QVERIFY(limit.isActive());
            // UpdateDatabase is called directly, without LoadDatabase, so only the conversion is
            // exercised.
            f.list.UpdateDatabase(path);
        }
        QCOMPARE(f.folders.read(u"OLD.DAT"_s), old);
        QCOMPARE(f.folders.read(u"DB.TMP"_s), old);
        QCOMPARE(f.errors.ErrorSource, u"WordLists.UpdateDatabase"_s);
        QCOMPARE(QDir(f.folders.programFolder()).entryList(QDir::Files), (QStringList{u"DB.TMP"_s, u"OLD.DAT"_s}));

        // Without the limit the same file converts.
        f.list.UpdateDatabase(path);
        QVERIFY(f.folders.read(u"OLD.DAT"_s).startsWith("11\r\n120\r\n1\r\n\"abcdefghijk\"\r\n\"xxx"));
    }

    void oldFileOfMoreRecordsThanAListHoldsIsNotConverted_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("converted");

        // 32767 records of 133 bytes each; 32767 is the largest qint16, the type of the header
        // count.
        constexpr qint64 largest = 32767 * 133;
        QTest::newRow("32767_records_convert") << largest << true;
        // 66 extra bytes are under half a record and are not counted, so the file still holds
        // 32767 records.
        QTest::newRow("short_last_record_not_counted") << largest + 66 << true;
        QTest::newRow("32768_records_refused") << largest + 133 << false;
        QTest::newRow("half_a_record_beyond_refused") << largest + 67 << false;
    }
    void oldFileOfMoreRecordsThanAListHoldsIsNotConverted()
    {
        QFETCH(qint64, size);
        QFETCH(bool, converted);

        Fixture f;
        f.log.LogEnabled = true;
        // Records of nothing but spaces: blank, but text.
        const QByteArray old(size, ' ');
        const QString path = f.folders.write(u"OLD.DAT"_s, old);
        f.list.UpdateDatabase(path);

        QCOMPARE(f.prompter.messages().size(), converted ? 1 : 0);
        const QByteArray logText = f.folders.read(u"LogFile.Txt"_s);
        if (converted) {
            QCOMPARE(WordListFormat::read(path).header.count, std::optional<qint16>(32767));
            QVERIFY(f.errors.ErrorSource.isEmpty());
            QVERIFY(!logText.contains("Module: WordLists.UpdateDatabase"));
        } else {
            // Not one record is converted: the file stays as it was, and the failure is logged.
            QCOMPARE(f.folders.read(u"OLD.DAT"_s), old);
            QVERIFY(!QFile::exists(f.folders.file(u"DB.TMP"_s)));
            QCOMPARE(f.errors.ErrorSource, u"WordLists.UpdateDatabase"_s);
            // The log is expected to show the routine's name and error number 6.
            QVERIFY(logText.contains("Module: WordLists.UpdateDatabase\r\nError Number: 6\r\n"));
            QVERIFY(logText.contains("Continue?\r\nNo alert\r\n"));
        }
    }

    void convertingTheBackupItselfKeepsItsWords()
    {
        Fixture f;
        const QByteArray old = fixture(u"old_two_records.DAT"_s);
        // The list file has the backup's own name, so its backup is written over the file being
        // converted, and its words must still load.
        f.load(u"DB.TMP"_s, old);
        QCOMPARE(f.boxWords(), (QStringList{u"apple"_s, u"pear"_s}));
        QCOMPARE(f.list.WordCount, 2);
    }

    void closeDatabaseClosesOnlyWithAPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("stillOpen");
        // An empty path leaves the file open; a path closes it, and a second close is logged again
        // without failing.
        QTest::newRow("empty_path_closes_nothing") << QString() << true;
        QTest::newRow("path_closes_the_file") << u"LIST.DAT"_s << false;
    }
    void closeDatabaseClosesOnlyWithAPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, stillOpen);

        Fixture f;
        f.load(u"LIST.DAT"_s, listWithPairs("1", 1));
        QVERIFY(f.list.WordListFile.isOpen());
        f.log.LogEnabled = true;
        f.list.CloseDatabase(path, f.list.WordListFile);
        QCOMPARE(f.list.WordListFile.isOpen(), stillOpen);
        f.list.CloseDatabase(path, f.list.WordListFile); // closing twice is no failure
        QCOMPARE(f.folders.read(u"LogFile.Txt"_s), QByteArray("HANGMAN1 CloseDatabase\r\nHANGMAN1 CloseDatabase\r\n"));
    }

    void largestListLoadsQuickly()
    {
        Fixture f;
        QList<WordRecord> entries;
        entries.reserve(32767);
        for (int i = 0; i < 32767; ++i)
            entries.append(WordRecord{u"word%1"_s.arg(i), u"Definition number %1, with a comma."_s.arg(i), false});
        // The file is built with WordListFormat's own serialize and headerFor, so it is a list in
        // the current format at the largest count.
        const QByteArray bytes = WordListFormat::serialize(WordListFormat::headerFor(entries), entries);
        f.list.CurrentWordList = f.folders.write(u"BIG.DAT"_s, bytes);

        QElapsedTimer timer;
        timer.start();
        f.list.LoadDatabase();
        const qint64 elapsed = timer.elapsed();

        QCOMPARE(f.list.WordCount, 32767);
        QCOMPARE(f.list.WordTable.last(), entries.last());
        QCOMPARE(f.list.DatabaseBox().count(), 32767);
        // The last box item must carry slot 32766, so the box and the table line up to the end.
        QCOMPARE(f.list.DatabaseBox().itemDataAt(32766), 32766);
        // The load must take less than 3000 ms; on failure the message gives the time taken.
        QVERIFY2(elapsed < 3000, qPrintable(u"took %1 ms"_s.arg(elapsed)));
    }
};

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
