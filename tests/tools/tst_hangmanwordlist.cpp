#include "wordlisttool.h"

#include "support/testfolders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using Pairs = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Pairs)

namespace {

struct Result
{
    int status = -1;
    QString out;
    QString err;
};

Result runTool(const QStringList &arguments, const QString &programFolder = QString())
{
    Result result;
    {
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        WordListTool tool(out, err, programFolder);
        result.status = tool.run(arguments);
    }
    return result;
}

QString fixture(const QString &name)
{
    return QDir(QStringLiteral(TEST_DATA_DIR)).filePath(name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of a fixture in a folder of its own, so that a test can see every file a
// command creates or changes.
QString copyInto(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile::copy(fixture(name), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QStringList entriesOf(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

const Pairs goodPairs = {
    {QStringLiteral("otter"), QStringLiteral("A river animal, sleek and playful, that eats fish.")},
    {QStringLiteral("caf\u00e9"), QStringLiteral("A small restaurant serving coffee, tea and light meals.")},
    {QStringLiteral("willow"), QStringLiteral("A tree with long, thin branches that bend towards the water.")},
    {QStringLiteral("yak"), QString()},
};

} // namespace

class TestHangmanWordList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showJsonGivesHeaderAndEveryPairAsRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("header");
        QTest::addColumn<Pairs>("pairs");

        QTest::addRow("written_by_the_program") << "good.dat" << QList<int>{6, 60, 4} << goodPairs;
        QTest::addRow("lf_line_ends") << "lf-endings.dat" << QList<int>{6, 60, 4} << goodPairs;
        QTest::addRow("blank_lines_between_fields") << "blank-lines.dat" << QList<int>{6, 60, 4} << goodPairs;
        QTest::addRow("word_without_definition_at_the_end")
            << "trailing-word.dat" << QList<int>{6, 40, 3}
            << Pairs{{QStringLiteral("otter"), QStringLiteral("A river animal.")},
                     {QStringLiteral("willow"), QStringLiteral("A tree that bends over water, often.")},
                     {QStringLiteral("heron"), QString()}};
        QTest::addRow("count_bigger_than_the_pairs")
            << "count-too-big.dat" << QList<int>{6, 20, 5}
            << Pairs{{QStringLiteral("otter"), QStringLiteral("A river animal.")},
                     {QStringLiteral("willow"), QStringLiteral("A tree.")},
                     {QStringLiteral("heron"), QStringLiteral("A wading bird.")}};
        QTest::addRow("unreadable_header_field_shows_0")
            << "unreadable-header.dat" << QList<int>{6, 0, 2}
            << Pairs{{QStringLiteral("otter"), QStringLiteral("A river animal.")},
                     {QStringLiteral("willow"), QStringLiteral("A tree.")}};
        // Untrimmed, and an unquoted field ends at its comma, which starts the next field.
        QTest::addRow("untrimmed_and_unquoted_fields")
            << "untrimmed.dat" << QList<int>{7, 16, 2}
            << Pairs{{QStringLiteral("  fig "), QStringLiteral(" A sweet fruit. ")},
                     {QStringLiteral("yew"), QStringLiteral("A tree")},
                     {QStringLiteral("evergreen"), QString()}};
    }

    void showJsonGivesHeaderAndEveryPairAsRead()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, header);
        QFETCH(Pairs, pairs);

        const Result result = runTool({QStringLiteral("show"), QStringLiteral("--json"), fixture(file)});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QVERIFY(result.out.startsWith(QStringLiteral("{\"header\": [")));

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonObject object = document.object();
        QCOMPARE(object.keys(), (QStringList{QStringLiteral("entries"), QStringLiteral("header")}));
        QList<int> readHeader;
        for (const QJsonValue &value : object.value(QStringLiteral("header")).toArray())
            readHeader << value.toInt(-1);
        QCOMPARE(readHeader, header);
        Pairs readPairs;
        for (const QJsonValue &value : object.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject entry = value.toObject();
            QCOMPARE(entry.keys(), (QStringList{QStringLiteral("definition"), QStringLiteral("word")}));
            readPairs.append({entry.value(QStringLiteral("word")).toString(),
                              entry.value(QStringLiteral("definition")).toString()});
        }
        QCOMPARE(readPairs, pairs);
    }

    void showJsonEscapesWhatJsonCannotHoldVerbatim()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("odd.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("3\r\n9\r\n1\r\nback\\slash\r\n\"tab\there, quote\"\"\r\n");
        file.close();

        const Result result = runTool({QStringLiteral("show"), QStringLiteral("--json"), path});
        QCOMPARE(result.status, int(WordListTool::Success));
        const QJsonArray entries = QJsonDocument::fromJson(result.out.toUtf8()).object().value(QStringLiteral("entries")).toArray();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).toObject().value(QStringLiteral("word")).toString(), QStringLiteral("back\\slash"));
        QCOMPARE(entries.at(0).toObject().value(QStringLiteral("definition")).toString(), QStringLiteral("tab\there, quote"));
    }

    void showListsHeaderAndUntrimmedPairsInFileOrder()
    {
        const Result result = runTool({QStringLiteral("show"), fixture(QStringLiteral("untrimmed.dat"))});
        QCOMPARE(result.status, int(WordListTool::Success));
        QCOMPARE(result.out.split(u'\n'),
                 (QStringList{QStringLiteral("Longest word length: 7"), QStringLiteral("Longest definition length: 16"),
                              QStringLiteral("Entry count: 2"), QStringLiteral("Pairs in the file: 3"),
                              QStringLiteral("1: \"  fig \" \" A sweet fruit. \""), QStringLiteral("2: \"yew\" \"A tree\""),
                              QStringLiteral("3: \"evergreen\" \"\""), QString()}));

        const Result unreadable = runTool({QStringLiteral("show"), fixture(QStringLiteral("unreadable-header.dat"))});
        QVERIFY(unreadable.out.contains(QStringLiteral("Longest definition length: 0 (not a number)\n")));
    }

    void readOnlyCommandsChangeNoFile_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");

        const QStringList files = {QStringLiteral("good.dat"), QStringLiteral("invalid-bytes.dat"),
                                   QStringLiteral("problems.dat"), QStringLiteral("old-format.dat"),
                                   QStringLiteral("empty.dat")};
        const QList<QStringList> commands = {{QStringLiteral("show")},
                                             {QStringLiteral("show"), QStringLiteral("--json")},
                                             {QStringLiteral("export")},
                                             {QStringLiteral("check")}};
        for (const QStringList &command : commands) {
            for (const QString &file : files) {
                const bool old = file == QStringLiteral("old-format.dat") || file == QStringLiteral("empty.dat");
                int status = old ? WordListTool::OldFormat : WordListTool::Success;
                if (!old && command.first() == QStringLiteral("check") && file != QStringLiteral("good.dat"))
                    status = WordListTool::ProblemsFound;
                QTest::addRow("%s_%s", qPrintable(command.join(QString())), qPrintable(file)) << command << file << status;
            }
        }
    }

    void readOnlyCommandsChangeNoFile()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, file);
        QFETCH(int, status);

        QTemporaryDir folder;
        TestFolders program;
        const QString path = copyInto(folder, file);
        const QByteArray before = bytesOf(path);

        const Result result = runTool(command + QStringList{path}, program.programFolder());
        QCOMPARE(result.status, status);
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(entriesOf(folder), QStringList{file});
        QVERIFY(QDir(program.programFolder()).isEmpty());
        if (status == WordListTool::OldFormat)
            QVERIFY2(result.err.contains(QStringLiteral("old fixed-record format")) ||
                         result.out.contains(QStringLiteral("old fixed-record format")),
                     qPrintable(result.err));
    }

    void errorsGoToStandardErrorWithStatus2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        const QString missing = fixture(QStringLiteral("no-such-list.dat"));
        QTest::addRow("no_arguments") << QStringList{} << "Usage: hangman-wordlist";
        QTest::addRow("unknown_command") << QStringList{QStringLiteral("list"), fixture(QStringLiteral("good.dat"))}
                                         << "unknown command \"list\"";
        QTest::addRow("unknown_option") << QStringList{QStringLiteral("export"), QStringLiteral("--json"),
                                                       fixture(QStringLiteral("good.dat"))}
                                        << "unknown option --json for export";
        QTest::addRow("missing_operand") << QStringList{QStringLiteral("show")} << "usage: hangman-wordlist show";
        QTest::addRow("extra_operand") << QStringList{QStringLiteral("check"), fixture(QStringLiteral("good.dat")),
                                                      fixture(QStringLiteral("good.dat"))}
                                       << "usage: hangman-wordlist check FILE";
        QTest::addRow("show_missing_file") << QStringList{QStringLiteral("show"), missing} << "no such file";
        QTest::addRow("export_missing_file") << QStringList{QStringLiteral("export"), missing} << "no such file";
        QTest::addRow("check_missing_file") << QStringList{QStringLiteral("check"), missing} << "no such file";
        QTest::addRow("convert_missing_file") << QStringList{QStringLiteral("convert"), missing} << "no such file";
        QTest::addRow("show_a_folder") << QStringList{QStringLiteral("show"), QStringLiteral(TEST_DATA_DIR)}
                                       << "is a folder";
        QTest::addRow("import_missing_text")
            << QStringList{QStringLiteral("import"), missing, QDir::temp().filePath(QStringLiteral("never.dat"))}
            << "cannot read";
    }

    void errorsGoToStandardErrorWithStatus2()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);

        const Result result = runTool(arguments);
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
    }

    void helpDescribesEveryCommandAndExitStatus()
    {
        const Result result = runTool({QStringLiteral("--help")});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY(result.err.isEmpty());
        for (const char *text : {"show [--json] FILE", "convert FILE", "import TEXTFILE LIST.DAT", "export LIST.DAT",
                                 "check FILE", "arithmetic [OPTIONS] LIST.DAT", "--random N", "  3  "})
            QVERIFY2(result.out.contains(QLatin1StringView(text)), text);
    }

    void convertRewritesOldFileInPlaceAndKeepsBackup()
    {
        QTemporaryDir folder;
        TestFolders program;
        const QString path = copyInto(folder, QStringLiteral("old-format.dat"));
        const QByteArray old = bytesOf(path);

        const Result result = runTool({QStringLiteral("convert"), path}, program.programFolder());
        QCOMPARE(result.status, int(WordListTool::Success));
        const QString backup = program.file(QStringLiteral("DB.TMP"));
        QVERIFY2(result.err.startsWith(QStringLiteral(
                     "This file does not appear to be in the current word list format. It might be from an older "
                     "version of Tamblor Hangman or Lexiwend.")),
                 qPrintable(result.err));
        QVERIFY2(result.out.contains(backup), qPrintable(result.out));
        QCOMPARE(bytesOf(backup), old);
        QCOMPARE(bytesOf(path), QByteArray("11\r\n120\r\n2\r\n\"otter\"\r\n\"A river animal, sleek and 'playful'.\"\r\n"
                                           "\"willow\"\r\n\"A tree.\"\r\n"));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("old-format.dat")});
    }

    void convertLeavesCurrentFileAlone()
    {
        QTemporaryDir folder;
        TestFolders program;
        const QString path = copyInto(folder, QStringLiteral("good.dat"));

        const Result result = runTool({QStringLiteral("convert"), path}, program.programFolder());
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY(result.out.contains(QStringLiteral("already in the current format")));
        QCOMPARE(bytesOf(path), bytesOf(fixture(QStringLiteral("good.dat"))));
        QVERIFY(QDir(program.programFolder()).isEmpty());
    }

    void convertThatCannotKeepABackupFailsAndLeavesTheFile()
    {
        QTemporaryDir folder;
        const QString path = copyInto(folder, QStringLiteral("old-format.dat"));
        const QString noFolder = folder.filePath(QStringLiteral("no-such-folder"));

        const Result result = runTool({QStringLiteral("convert"), path}, noFolder);
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(QStringLiteral("hangman-wordlist: converting")), qPrintable(result.err));
        QCOMPARE(bytesOf(path), bytesOf(fixture(QStringLiteral("old-format.dat"))));
    }

    void importWritesEntryOrderWithTheEditorsRulesAndHeader()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("WORDS.DAT"));

        const Result result = runTool({QStringLiteral("import"), fixture(QStringLiteral("words.txt")), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("words-imported.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("WORDS.DAT")});
    }

    void importRefusesAndWritesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");

        QTest::addRow("no_words") << "no-words.txt"
                                  << QStringList{QStringLiteral(
                                         "This word list does not contain any words. It will not be saved.")};
        QTest::addRow("text_windows_1252_cannot_hold")
            << "unencodable.txt"
            << QStringList{QStringLiteral("line 2: a word list cannot hold \"\u0150\" (U+0150)"),
                           QStringLiteral("line 3: a word list cannot hold \"\u2192\" (U+2192)")};
        QTest::addRow("not_utf8") << "not-utf8.txt" << QStringList{QStringLiteral("line 2: not UTF-8 text")};
    }

    void importRefusesAndWritesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, messages);

        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("good.dat"));

        const Result result = runTool({QStringLiteral("import"), fixture(text), list});
        QCOMPARE(result.status, int(WordListTool::Error));
        for (const QString &message : std::as_const(messages))
            QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("good.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("good.dat")});
    }

    void exportThenImportGivesTheSameFile()
    {
        const Result exported = runTool({QStringLiteral("export"), fixture(QStringLiteral("good.dat"))});
        QCOMPARE(exported.status, int(WordListTool::Success));
        QCOMPARE(exported.out,
                 QStringLiteral("otter\tA river animal, sleek and playful, that eats fish.\n"
                                "caf\u00e9\tA small restaurant serving coffee, tea and light meals.\n"
                                "willow\tA tree with long, thin branches that bend towards the water.\n"
                                "yak\t\n"));

        QTemporaryDir folder;
        const QString text = folder.filePath(QStringLiteral("words.txt"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(exported.out.toUtf8());
        file.close();
        const QString list = folder.filePath(QStringLiteral("again.dat"));
        QCOMPARE(runTool({QStringLiteral("import"), text, list}).status, int(WordListTool::Success));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("good.dat"))));
    }

    void checkReportsWhatKeepsAListFromPlaying_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("problems");

        QTest::addRow("clean") << "good.dat" << int(WordListTool::Success) << QStringList{};
        QTest::addRow("word_problems")
            << "problems.dat" << int(WordListTool::ProblemsFound)
            << QStringList{QStringLiteral("entry 1: \"internationalisations\" has 21 characters"),
                           QStringLiteral("entry 2: \"1984\" has no letter A to Z"),
                           QStringLiteral("duplicate word \"Otter\" at entries 3, 5")};
        QTest::addRow("count_bigger_than_pairs")
            << "count-too-big.dat" << int(WordListTool::ProblemsFound)
            << QStringList{QStringLiteral("entry count 5 but the file holds 3 pairs")};
        QTest::addRow("unreadable_header")
            << "unreadable-header.dat" << int(WordListTool::ProblemsFound)
            << QStringList{QStringLiteral("longest definition length (line 2) is not a number")};
        QTest::addRow("undefined_bytes")
            << "invalid-bytes.dat" << int(WordListTool::ProblemsFound)
            << QStringList{QStringLiteral("line 5: byte 0x81 is not a Windows-1252 character"),
                           QStringLiteral("line 6: byte 0x9D is not a Windows-1252 character")};
        QTest::addRow("utf8_text") << "utf8-text.dat" << int(WordListTool::ProblemsFound)
                                   << QStringList{QStringLiteral("looks like UTF-8")};
        QTest::addRow("old_format") << "old-format.dat" << int(WordListTool::OldFormat)
                                    << QStringList{QStringLiteral("old fixed-record format")};
    }

    void checkReportsWhatKeepsAListFromPlaying()
    {
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QStringList, problems);

        const Result result = runTool({QStringLiteral("check"), fixture(file)});
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        for (const QString &problem : std::as_const(problems))
            QVERIFY2(result.out.contains(problem), qPrintable(result.out));
        if (status == WordListTool::Success)
            QVERIFY2(!result.out.contains(QStringLiteral("problem:")), qPrintable(result.out));
        if (status == WordListTool::ProblemsFound)
            QVERIFY(result.out.contains(QStringLiteral("%1 problems found.").arg(problems.size())));
    }

    void arithmeticWritesTheRangeOneToThreeInItsOrder()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("SUMS.DAT"));

        const Result result = runTool({QStringLiteral("arithmetic"), QStringLiteral("--from"), QStringLiteral("1"),
                                       QStringLiteral("--to"), QStringLiteral("3"), QStringLiteral("--all"), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QVERIFY2(result.out.contains(QStringLiteral("29 problems added")), qPrintable(result.out));

        // Word and definition of each entry, the division sign as byte 247.
        const QList<QByteArray> entries = {
            "2|1 + 1", "3|1 + 2", "4|1 + 3", "3|2 + 1", "4|2 + 2", "5|2 + 3", "4|3 + 1", "5|3 + 2", "6|3 + 3",
            "0|1 - 1", "1|2 - 1", "0|2 - 2", "2|3 - 1", "1|3 - 2", "0|3 - 3",
            "1|1 x 1", "2|1 x 2", "3|1 x 3", "2|2 x 1", "4|2 x 2", "6|2 x 3", "3|3 x 1", "6|3 x 2", "9|3 x 3",
            "1|1 \xf7 1", "2|2 \xf7 1", "1|2 \xf7 2", "3|3 \xf7 1", "1|3 \xf7 3",
        };
        QByteArray expected = "1\r\n5\r\n29\r\n";
        for (const QByteArray &entry : entries) {
            const QList<QByteArray> fields = entry.split('|');
            expected += '"' + fields.at(0) + "\"\r\n\"" + fields.at(1) + "\"\r\n";
        }
        QCOMPARE(bytesOf(list), expected);
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("SUMS.DAT")});
    }

    void arithmeticAppendsInEntryOrderWithTheEditorsHeader()
    {
        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("untrimmed.dat"));

        const Result result = runTool({QStringLiteral("arithmetic"), QStringLiteral("--subtraction"),
                                       QStringLiteral("--division"), QStringLiteral("--negative"),
                                       QStringLiteral("--fractions"), QStringLiteral("--to"), QStringLiteral("1"),
                                       QStringLiteral("--from"), QStringLiteral("2"), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        // The entries already there first, then the problems, not sorted. The file's header
        // counts two entries but it holds three pairs ("A tree, evergreen" is unquoted):
        // none is lost. The header measures the words as held: "evergreen" is the longest.
        QCOMPARE(bytesOf(list), QByteArray("9\r\n16\r\n11\r\n"
                                           "\"fig\"\r\n\"A sweet fruit.\"\r\n\"yew\"\r\n\"A tree\"\r\n\"evergreen\"\r\n\"\"\r\n"
                                           "\"0\"\r\n\"1 - 1\"\r\n\"-1\"\r\n\"1 - 2\"\r\n"
                                           "\"1\"\r\n\"2 - 1\"\r\n\"0\"\r\n\"2 - 2\"\r\n"
                                           "\"1\"\r\n\"1 \xf7 1\"\r\n\"1/2\"\r\n\"1 \xf7 2\"\r\n"
                                           "\"2\"\r\n\"2 \xf7 1\"\r\n\"1\"\r\n\"2 \xf7 2\"\r\n"));
    }

    void arithmeticWithASeedDrawsTheSameProblems()
    {
        QTemporaryDir folder;
        const auto generate = [&](const QString &name, const QString &seed) {
            const QString list = folder.filePath(name);
            const Result result = runTool({QStringLiteral("arithmetic"), QStringLiteral("--random"), QStringLiteral("6"),
                                           QStringLiteral("--from"), QStringLiteral("-50"), QStringLiteral("--to"),
                                           QStringLiteral("50"), QStringLiteral("--seed"), seed, list});
            return result.status == WordListTool::Success ? bytesOf(list) : QByteArray();
        };
        const QByteArray first = generate(QStringLiteral("A.DAT"), QStringLiteral("42"));
        // Six problems for each of the four operations.
        QCOMPARE(first.split('\n').value(2), QByteArray("24\r"));
        QCOMPARE(generate(QStringLiteral("B.DAT"), QStringLiteral("42")), first);
        QVERIFY(generate(QStringLiteral("C.DAT"), QStringLiteral("43")) != first);
    }

    void arithmeticRefusesAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");

        const auto options = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
        QTest::addRow("range_not_a_number") << options("--from one") << "bad range one to 10";
        QTest::addRow("range_beyond_16_bits") << options("--to 40000") << "bad range 1 to 40000";
        QTest::addRow("count_zero") << options("--random 0") << "bad count 0";
        QTest::addRow("count_not_whole") << options("--random 2.5") << "bad count 2.5";
        QTest::addRow("all_and_random") << options("--all --random 3") << "exclude each other";
        QTest::addRow("overflow") << options("--multiplication --from 181 --to 190")
                                  << "the answer of 181 x 182 is outside -32768 to 32767";
        QTest::addRow("nothing_to_divide_by") << options("--division --from 0 --to 0") << "no problem can be made";
        QTest::addRow("unknown_option") << options("--squares") << "Unknown option 'squares'";
        QTest::addRow("value_missing") << options("--to") << "usage: hangman-wordlist arithmetic";
        QTest::addRow("bad_seed") << options("--random 2 --seed -1") << "bad seed -1";
    }

    void arithmeticRefusesAndWritesNothing()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);

        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("good.dat"));
        const QString missing = folder.filePath(QStringLiteral("NEW.DAT"));
        for (const QString &path : {list, missing}) {
            const Result result = runTool(QStringList{QStringLiteral("arithmetic")} + options + QStringList{path});
            QCOMPARE(result.status, int(WordListTool::Error));
            QVERIFY(result.out.isEmpty());
            QVERIFY2(result.err.contains(message), qPrintable(result.err));
        }
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("good.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("good.dat")});
    }

    void arithmeticRefusesAnOldFormatList()
    {
        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("old-format.dat"));

        const Result result = runTool({QStringLiteral("arithmetic"), list});
        QCOMPARE(result.status, int(WordListTool::OldFormat));
        QVERIFY2(result.err.contains(QStringLiteral("old fixed-record format")), qPrintable(result.err));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("old-format.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("old-format.dat")});
    }

    void theProgramWritesUtf8AndExitsWithTheCommandsStatus()
    {
        const QString program = QStringLiteral(HANGMAN_RUNTIME_DIR "/hangman-wordlist");
        QProcess process;
        process.start(program, {QStringLiteral("export"), fixture(QStringLiteral("good.dat"))});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("caf\xc3\xa9\tA small restaurant"));

        process.start(program, {QStringLiteral("show"), fixture(QStringLiteral("old-format.dat"))});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 3);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QVERIFY(process.readAllStandardError().startsWith("hangman-wordlist: "));
    }
};

QTEST_GUILESS_MAIN(TestHangmanWordList)
#include "tst_hangmanwordlist.moc"
