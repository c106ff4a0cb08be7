/*
 * Tests the word-list command-line tool, mostly by running WordListTool in this process with
 * standard output and standard error captured as strings, and by starting the built program
 * through QProcess where a real pipe, an exit code or the raw bytes of a file name matter. Each
 * test lays out files in a temporary folder, runs one or more commands and checks the status, the
 * messages and the bytes of the files, including that a refused command leaves every file and
 * folder as it was. Data-driven slots take rows from their _data partner and share one check.
 * Helpers make odd inputs: named pipes, UTF-16 text, sparse huge files and capped file sizes.
 */
#include "wordlisttool.h"

#include "support/testfolders.h"
#include "wordlists/kvtml.h"
#include "wordlists/wordlistformat.h"
#include "support/filesizelimit.h"
#include "support/watchdog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using Pairs = QList<std::pair<QString, QString>>;
// Registers the pair list with Qt's meta-type system so QTest data rows can hold it as a column.
Q_DECLARE_METATYPE(Pairs)

namespace {

// What one run of the tool leaves: the exit status, which stays -1 unless run returns, and all
// text written to standard output and standard error.
struct Result
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool in this process with arguments. The tool and the two QTextStreams live in an inner
// scope, so the tool goes first and the streams are destroyed next, which flushes what they hold
// into result.out and result.err before result is returned. An empty programFolder is passed on as
// it is; input, when given, is what the tool reads for "-".
Result runTool(const QStringList &arguments, const QString &programFolder = QString(), QIODevice *input = nullptr)
{
    Result result;
    {
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        // The tool writes through these streams, so it must be gone before they are; the
        // declaration order within the scope gives that, as locals are destroyed in reverse.
        WordListTool tool(out, err, programFolder);
        if (input)
            tool.setStandardInput(input);
        result.status = tool.run(arguments);
    }
    return result;
}

// Writes bytes to name in folder and returns the path whether or not the file could be opened.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Makes a named pipe that only the owner may read and write; an empty string tells the caller
// mkfifo failed, and tests check for it before use.
QString makeFifo(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// stat follows symbolic links; a test uses this to prove that a command left a named pipe as a
// pipe and did not put a regular file in its place.
bool isFifo(const QString &path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Plain text that is no word list: its first line is not a number. Used to see the tool call a
// file no list rather than offer to convert it.
const QByteArray letter = "Dear parents,\r\nthe school trip is on Friday. Please bring a packed lunch, a rain coat and\r\n"
                          "sturdy shoes. Thank you!\r\nMrs Miller\r\n";

// TEST_DATA_DIR comes from the build and names the folder of the fixture files.
QString fixture(const QString &name)
{
    return QDir(QStringLiteral(TEST_DATA_DIR)).filePath(name);
}

// Whole contents of path, or empty bytes when it cannot be opened; comparing bytes before and
// after a command is how these tests show that nothing changed.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of a fixture in a folder of its own, so that a test can see every file a
// command creates or changes.
QString copyInto(const QTemporaryDir &folder, const QString &name)
{
    // The copy goes into the test's own folder, so listing that folder afterwards shows any file a
    // command left beside the list.
    const QString path = folder.filePath(name);
    QFile::copy(fixture(name), path);
    // Gives the owner read and write access whatever permissions the copy came with, so commands
    // that rewrite a list can do so.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// text in UTF-16 after its byte order mark, as spreadsheets save "Unicode text".
QByteArray utf16(const QString &text, bool bigEndian)
{
    // The byte order mark comes first: FE FF for big-endian, FF FE for little-endian. Each UTF-16
    // code unit then goes out as two bytes in the chosen order; 'f' (0x0066) gives 66 00
    // little-endian and 00 66 big-endian.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        // Units are written one at a time, with no check for surrogate pairs, so a test can write
        // a lone surrogate on purpose.
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Every name in folder, hidden and system entries included, sorted by name; a temporary or backup
// file left beside a list makes this differ from the expected names.
QStringList entriesOf(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The four pairs that three of the show rows expect, in file order; the last word has an empty
// definition.
const Pairs goodPairs = {
    {QStringLiteral("otter"), QStringLiteral("A river animal, sleek and playful, that eats fish.")},
    {QStringLiteral("caf\u00e9"), QStringLiteral("A small restaurant serving coffee, tea and light meals.")},
    {QStringLiteral("willow"), QStringLiteral("A tree with long, thin branches that bend towards the water.")},
    {QStringLiteral("yak"), QString()},
};

} // namespace

// Each private slot is a test; a slot with a _data partner runs once per row that partner adds.
class TestHangmanWordList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a fixture, the three header numbers the tool should report and the pairs it
    // should read, in file order. The rows cover layouts the reader accepts besides the one the
    // program writes: LF line ends, blank lines between fields, a last word with no definition, a
    // count larger than the pairs held, an unreadable header field and untrimmed or unquoted
    // fields.
    void showJsonGivesHeaderAndEveryPairAsRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<int>>("header");
        QTest::addColumn<Pairs>("pairs");

        QTest::addRow("written_by_the_program") << "good.dat" << QList<int>{6, 60, 4} << goodPairs;
        QTest::addRow("lf_line_ends") << "lf-endings.dat" << QList<int>{6, 60, 4} << goodPairs;
        QTest::addRow("blank_lines_between_fields") << "blank-lines.dat" << QList<int>{6, 60, 4} << goodPairs;
        // The file ends on a word with no definition after it; that pair comes back with an empty
        // definition, and the header still says 3.
        QTest::addRow("word_without_definition_at_the_end")
            << "trailing-word.dat" << QList<int>{6, 40, 3}
            << Pairs{{QStringLiteral("otter"), QStringLiteral("A river animal.")},
                     {QStringLiteral("willow"), QStringLiteral("A tree that bends over water, often.")},
                     {QStringLiteral("heron"), QString()}};
        // The header counts 5 but the file holds 3 pairs: show reports the header as written and
        // lists only the pairs that are there.
        QTest::addRow("count_bigger_than_the_pairs")
            << "count-too-big.dat" << QList<int>{6, 20, 5}
            << Pairs{{QStringLiteral("otter"), QStringLiteral("A river animal.")},
                     {QStringLiteral("willow"), QStringLiteral("A tree.")},
                     {QStringLiteral("heron"), QStringLiteral("A wading bird.")}};
        // The second header field is not a number; it is shown as 0.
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

    // Parses the JSON output and compares each part with the row. A header value that is not an
    // integer reads as -1, which matches no expected number, so it cannot slip through as 0.
    void showJsonGivesHeaderAndEveryPairAsRead()
    {
        QFETCH(QString, file);
        QFETCH(QList<int>, header);
        QFETCH(Pairs, pairs);

        const Result result = runTool({QStringLiteral("show"), QStringLiteral("--json"), fixture(file)});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        const QJsonObject object = document.object();
        // QJsonObject::keys returns the keys sorted, so this fails on any key too many or too few,
        // whatever order the tool wrote them in.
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

    // The word is unquoted and holds a backslash; the definition is quoted and holds a tab, a
    // comma and a pair of quotes at its end. The tool must escape what JSON cannot hold as it is
    // so that the output parses; the expected definition shows that the closing pair of quotes
    // leaves no quote in the text.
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

    // Plain show prints four header lines, the last one counting the pairs actually read (3 here
    // against a header count of 2), then each pair numbered from 1 with its quotes and spaces
    // kept. Splitting on newlines leaves one empty string at the end, which shows the output ends
    // with exactly one newline.
    void showListsHeaderAndUntrimmedPairsInFileOrder()
    {
        const Result result = runTool({QStringLiteral("show"), fixture(QStringLiteral("untrimmed.dat"))});
        QCOMPARE(result.status, int(WordListTool::Success));
        QCOMPARE(result.out.split(u'\n'),
                 (QStringList{QStringLiteral("Longest word length: 7"), QStringLiteral("Longest definition length: 16"),
                              QStringLiteral("Entry count: 2"), QStringLiteral("Pairs in the file: 3"),
                              QStringLiteral("1: \"  fig \" \" A sweet fruit. \""), QStringLiteral("2: \"yew\" \"A tree\""),
                              QStringLiteral("3: \"evergreen\" \"\""), QString()}));

        // A header field that is not a number is shown as 0 with a note saying so.
        const Result unreadable = runTool({QStringLiteral("show"), fixture(QStringLiteral("unreadable-header.dat"))});
        QVERIFY(unreadable.out.contains(QStringLiteral("Longest definition length: 0 (not a number)\n")));
    }

    // Crosses four read-only commands with six fixtures, 24 rows. The status is worked out per
    // row: old-format.dat and empty.dat give OldFormat for every command; check on any other list
    // but good.dat gives ProblemsFound; letter.dat, which is no list, gives Error whatever the
    // command. Check on problems.dat, for example, expects ProblemsFound, and show on empty.dat
    // expects OldFormat.
    void readOnlyCommandsChangeNoFile_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");

        const QStringList files = {QStringLiteral("good.dat"), QStringLiteral("invalid-bytes.dat"),
                                   QStringLiteral("problems.dat"), QStringLiteral("old-format.dat"),
                                   QStringLiteral("empty.dat"), QStringLiteral("letter.dat")};
        const QList<QStringList> commands = {{QStringLiteral("show")},
                                             {QStringLiteral("show"), QStringLiteral("--json")},
                                             {QStringLiteral("export")},
                                             {QStringLiteral("check")}};
        for (const QStringList &command : commands) {
            for (const QString &file : files) {
                // empty.dat is put with the old-format lists here: every command is expected to
                // answer it with OldFormat.
                const bool old = file == QStringLiteral("old-format.dat") || file == QStringLiteral("empty.dat");
                int status = old ? WordListTool::OldFormat : WordListTool::Success;
                if (!old && command.first() == QStringLiteral("check") && file != QStringLiteral("good.dat"))
                    status = WordListTool::ProblemsFound;
                if (file == QStringLiteral("letter.dat"))
                    status = WordListTool::Error;
                // The row name joins the command's words with nothing between them, so "show
                // --json" on good.dat gives show--json_good.dat.
                QTest::addRow("%s_%s", qPrintable(command.join(QString())), qPrintable(file)) << command << file << status;
            }
        }
    }

    // Works on a copy in a folder of its own, with a fresh program folder. After the run the copy
    // must keep its bytes, the folder must hold only the copy, and the program folder must stay
    // empty: a command that only reads leaves no backup, temporary or other file anywhere.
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
        // A command that wrote a temporary file beside the list, even one it removed later under
        // another name, would show here as an extra entry.
        QCOMPARE(entriesOf(folder), QStringList{file});
        QVERIFY(QDir(program.programFolder()).isEmpty());
        if (status == WordListTool::OldFormat)
            QVERIFY2(result.err.contains(QStringLiteral("old fixed-record format")), qPrintable(result.err));
        // A file that is no list is named as such, and never offered for conversion.
        if (status == WordListTool::Error) {
            QVERIFY2(result.err.contains(path + QStringLiteral(" is not a word list")), qPrintable(result.err));
            QVERIFY2(!result.err.contains(QStringLiteral("convert")), qPrintable(result.err));
        }
    }

    // Each row is a set of arguments and a fragment the error text must contain; every one ends
    // with Error and nothing on standard output. Covered are no arguments, an unknown command or
    // option, too few or too many operands, a missing file for each reading command, a folder as
    // input and import from a missing text.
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
        // TEST_DATA_DIR itself is a folder, which show must refuse by name.
        QTest::addRow("show_a_folder") << QStringList{QStringLiteral("show"), QStringLiteral(TEST_DATA_DIR)}
                                       << "is a folder";
        QTest::addRow("import_missing_text")
            << QStringList{QStringLiteral("import"), missing, QDir::temp().filePath(QStringLiteral("never.dat"))}
            << "no such file";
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

    // Looks for the synopsis of each command in the help text. "  3  " checks that the exit status
    // 3, the one an old-format list gives, is set apart in the help's list of statuses.
    void helpDescribesEveryCommandAndExitStatus()
    {
        const Result result = runTool({QStringLiteral("--help")});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY(result.err.isEmpty());
        for (const char *text : {"show [--json] FILE", "convert [--windows-1252] FILE",
                                 "import [--force] [--separator S] [--encoding E] [--translation ID] FILE LIST.DAT",
                                 "export [--kvtml] LIST.DAT", "check FILE", "arithmetic [OPTIONS] LIST.DAT", "--random N",
                                 "  3  "})
            QVERIFY2(result.out.contains(QLatin1StringView(text)), text);
    }

    // Converts an old-format copy in place. The backup goes to DB.TMP in the program folder, not
    // beside the list, holds the old bytes unchanged and is named on standard output; the list is
    // rewritten in the current format, and the list's folder holds nothing but the list.
    void convertRewritesOldFileInPlaceAndKeepsBackup()
    {
        QTemporaryDir folder;
        TestFolders program;
        const QString path = copyInto(folder, QStringLiteral("old-format.dat"));
        const QByteArray old = bytesOf(path);

        const Result result = runTool({QStringLiteral("convert"), path}, program.programFolder());
        QCOMPARE(result.status, int(WordListTool::Success));
        // The backup's place follows the program folder handed to the tool, so each test sees its
        // own DB.TMP.
        const QString backup = program.file(QStringLiteral("DB.TMP"));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QVERIFY2(result.out.contains(backup), qPrintable(result.out));
        QCOMPARE(bytesOf(backup), old);
        QCOMPARE(bytesOf(path), QByteArray("11\r\n120\r\n2\r\n\"otter\"\r\n\"A river animal, sleek and 'playful'.\"\r\n"
                                           "\"willow\"\r\n\"A tree.\"\r\n"));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("old-format.dat")});
    }

    // A list already in the current format is reported as such and left byte for byte; no backup
    // is needed, so the program folder stays empty.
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

    // The program folder given does not exist, so the backup cannot be written. Convert must then
    // stop before touching the list, and the message must not say a backup was kept.
    void convertThatCannotKeepABackupFailsAndLeavesTheFile()
    {
        QTemporaryDir folder;
        const QString path = copyInto(folder, QStringLiteral("old-format.dat"));
        const QString noFolder = folder.filePath(QStringLiteral("no-such-folder"));

        // A path under the temporary folder that was never made, so the failure comes from the
        // missing folder and not from permissions.
        const Result result = runTool({QStringLiteral("convert"), path}, noFolder);
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(QStringLiteral("hangman-wordlist: converting")), qPrintable(result.err));
        QVERIFY2(result.err.contains(QStringLiteral("the backup copy could not be written")), qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("kept")), qPrintable(result.err));
        QCOMPARE(bytesOf(path), bytesOf(fixture(QStringLiteral("old-format.dat"))));
    }

    // A backup cut short (a full disk) never takes the place of the previous one, which
    // may be the only copy of the list converted before; and no message points to it.
    void convertWhoseBackupIsCutShortKeepsThePreviousBackup()
    {
        QTemporaryDir folder;
        TestFolders program;
        const QByteArray previous = "the list converted the last time";
        // A backup left by an earlier conversion; it must survive this one failing.
        program.write(QStringLiteral("DB.TMP"), previous);
        const QString path = copyInto(folder, QStringLiteral("old-format.dat"));

        Result result;
        {
            // The cap is small enough that writing the backup fails part-way with EFBIG; the limit
            // is lifted at the end of the scope, before the checks read the files back.
            FileSizeLimit limit(200);
            QVERIFY(limit.isActive());
            result = runTool({QStringLiteral("convert"), path}, program.programFolder());
        }
        QCOMPARE(result.status, int(WordListTool::Error));
        QCOMPARE(program.read(QStringLiteral("DB.TMP")), previous);
        QCOMPARE(bytesOf(path), bytesOf(fixture(QStringLiteral("old-format.dat"))));
        QVERIFY2(result.err.contains(QStringLiteral("the backup copy could not be written")), qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("kept")), qPrintable(result.err));
        QVERIFY2(result.err.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("..")), qPrintable(result.err));
    }

    // The upper-case extension makes it look like a list, but the content is plain text: convert
    // names it as no word list, leaves it unchanged and writes no backup.
    void convertRefusesAFileThatIsNoOldList()
    {
        QTemporaryDir folder;
        TestFolders program;
        const QString path = writeFile(folder, QStringLiteral("letter.DAT"), letter);
        const Result result = runTool({QStringLiteral("convert"), path}, program.programFolder());
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(path + QStringLiteral(" is not a word list")), qPrintable(result.err));
        QCOMPARE(bytesOf(path), letter);
        QVERIFY(QDir(program.programFolder()).isEmpty());
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("letter.DAT")});
    }

    // Every input is read once, only from a regular file or from standard input given as
    // "-"; a pipe, a device or a folder is refused at once with a message naming it.
    void readingRefusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");

        // Five reading commands each meet three inputs, 15 rows: a named pipe with no writer, the
        // device /dev/zero and a folder.
        for (const char *command : {"show", "export", "check", "convert", "import"}) {
            QTest::addRow("%s_fifo", command) << command << "fifo" << "is not a regular file";
            QTest::addRow("%s_dev_zero", command) << command << "/dev/zero" << "is not a regular file";
            QTest::addRow("%s_folder", command) << command << "folder" << "is a folder";
        }
    }
    // Builds the input the row names: "fifo" becomes a fresh named pipe, "folder" a fresh
    // subfolder, and anything else is used as a path. import also gets an output list, which must
    // not appear. Nothing writes to the pipe, so opening it to read would wait for ever; the
    // Watchdog turns such a hang into a failed run, and passing shows the tool refused before
    // reading.
    void readingRefusesWhatIsNoRegularFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, input);
        QFETCH(QString, message);

        QTemporaryDir folder;
        TestFolders program;
        QString path = input;
        if (input == QStringLiteral("fifo"))
            path = makeFifo(folder, QStringLiteral("pipe"));
        else if (input == QStringLiteral("folder"))
            QVERIFY(QDir(folder.path()).mkdir(path = QStringLiteral("folder")) && !(path = folder.filePath(path)).isEmpty());
        // An empty path means the pipe could not be made, and the test cannot go on.
        QVERIFY(!path.isEmpty());
        QStringList arguments{command, path};
        if (command == QStringLiteral("import"))
            arguments << folder.filePath(QStringLiteral("LIST.DAT"));

        // Armed only around the run, so setting up the inputs does not count against its 20
        // seconds.
        Watchdog watchdog;
        const Result result = runTool(arguments, program.programFolder());
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(path + u' ' + message), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("LIST.DAT"))));
        // Refusing must not replace the pipe or turn it into a regular file.
        if (input == QStringLiteral("fifo"))
            QVERIFY(isFifo(path));
    }

    // A file of gigabytes whose first lines show it is no list is refused from them, at
    // once, without filling memory, and left as it is.
    void aHugeFileThatIsNoListIsRefusedFromItsStart_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"show", "check", "export", "convert", "arithmetic"})
            QTest::addRow("%s", command) << command;
    }
    // Makes a 2 GiB file of zero bytes by resizing an empty one, then expects each command to call
    // it no word list from its first bytes, leave its size as it was and leave no other file in
    // either folder. The Watchdog ends the run if a command tries to read it all.
    void aHugeFileThatIsNoListIsRefusedFromItsStart()
    {
        QFETCH(QString, command);

        QTemporaryDir folder;
        TestFolders program;
        const QString path = folder.filePath(QStringLiteral("ZEROS.DAT"));
        // qint64(2) << 30 is 2147483648 bytes; shifting in 64 bits keeps the value from
        // overflowing an int.
        const qint64 size = qint64(2) << 30;
        {
            // Sparse: it takes no room on the disk.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        }
        Watchdog watchdog;
        // The tool is given the program folder so that a backup, if convert made one, would show
        // there.
        const Result result = runTool({command, path}, program.programFolder());
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(path + QStringLiteral(" is not a word list")), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("ZEROS.DAT")});
        QVERIFY(QDir(program.programFolder()).isEmpty());
    }

    // A QBuffer stands for standard input and "-" makes export read it; good.dat's four pairs give
    // four lines, the first starting with the word, a tab and the definition.
    void standardInputIsReadOnceWhenGivenAsDash()
    {
        QBuffer input;
        input.setData(bytesOf(fixture(QStringLiteral("good.dat"))));
        QVERIFY(input.open(QIODevice::ReadOnly));
        const Result result = runTool({QStringLiteral("export"), QStringLiteral("-")}, QString(), &input);
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY(result.out.startsWith(QStringLiteral("otter\tA river animal")));
        QCOMPARE(result.out.count(u'\n'), 4);
    }

    // The program itself, with a pipe as its standard input: "/dev/stdin" names a pipe
    // and is refused, "-" reads it.
    void theProgramReadsAPipeOnlyAsStandardInput()
    {
        // HANGMAN_RUNTIME_DIR comes from the build and holds the built program; only a real
        // process has a real pipe as its standard input.
        const QString program = QStringLiteral(HANGMAN_RUNTIME_DIR "/hangman-wordlist");
        const QByteArray list = bytesOf(fixture(QStringLiteral("good.dat")));
        // Writes the list to the process's standard input and closes it, so a reader of "-" meets
        // the end of input; waits up to 30 seconds and returns exit code, standard output and
        // standard error.
        const auto runWithPipe = [&](const QString &file) {
            QProcess process;
            process.start(program, {QStringLiteral("show"), file});
            process.write(list);
            process.closeWriteChannel();
            process.waitForFinished(30000);
            return std::tuple{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
        };
        const auto [byNameStatus, byNameOut, byNameErr] = runWithPipe(QStringLiteral("/dev/stdin"));
        QCOMPARE(byNameStatus, int(WordListTool::Error));
        QVERIFY(byNameOut.isEmpty());
        QVERIFY2(byNameErr.contains("/dev/stdin is not a regular file"), byNameErr.constData());
        const auto [dashStatus, dashOut, dashErr] = runWithPipe(QStringLiteral("-"));
        QCOMPARE(dashStatus, int(WordListTool::Success));
        QVERIFY2(dashOut.contains("Pairs in the file: 4\n"), dashOut.constData());
    }

    // A target that exists and is no regular file is never replaced: as root, a list
    // written "to /dev/null" would otherwise take the place of the device.
    void writingNeverReplacesWhatIsNoRegularFile()
    {
        QTemporaryDir folder;
        const QString pipe = makeFifo(folder, QStringLiteral("pipe.DAT"));
        QVERIFY(!pipe.isEmpty());
        Watchdog watchdog;
        // --force allows an existing regular file to be replaced; a pipe is refused even so, with
        // a message that nothing was written. Opening a pipe for writing waits until a reader
        // opens it, so the Watchdog ends the run if the tool tries.
        const Result result = runTool({QStringLiteral("import"), QStringLiteral("--force"), fixture(QStringLiteral("words.txt")), pipe});
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(QStringLiteral("is not a regular file")), qPrintable(result.err));
        QVERIFY2(result.err.contains(QStringLiteral("nothing was written")), qPrintable(result.err));
        QVERIFY(isFifo(pipe));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("pipe.DAT")});
    }

    // A 100-byte cap makes writing the new list fail part-way. The message must carry the system's
    // own text for EFBIG rather than an unknown error, and no part of the list may be left at the
    // target.
    void failedWritesNameTheSystemsReason()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("WORDS.DAT"));
        Result result;
        {
            FileSizeLimit limit(100);
            QVERIFY(limit.isActive());
            result = runTool({QStringLiteral("import"), fixture(QStringLiteral("words.txt")), list});
        }
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(result.err));
        QVERIFY2(!result.err.contains(QStringLiteral("Unknown error")), qPrintable(result.err));
        QVERIFY(!QFile::exists(list));
    }

    void importWritesEntryOrderWithTheEditorsRulesAndHeader()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("WORDS.DAT"));

        const Result result = runTool({QStringLiteral("import"), fixture(QStringLiteral("words.txt")), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        // The one line with double quotes is told that they become apostrophes.
        QCOMPARE(result.err, QStringLiteral("hangman-wordlist: warning: ") + fixture(QStringLiteral("words.txt"))
                     + QStringLiteral(", line 5: a double quote in its word or definition is written as an apostrophe; "
                                      "a word list holds no double quote\n"));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("words-imported.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("WORDS.DAT")});
    }

    // Each row gives a text fixture and the messages its refusal must carry: no words at all,
    // bytes that are not UTF-8, one column only, and a quote never closed.
    void importRefusesAndWritesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");

        QTest::addRow("no_words") << "no-words.txt"
                                  << QStringList{QStringLiteral(
                                         "This word list does not contain any words. It will not be saved.")};
        QTest::addRow("not_utf8") << "not-utf8.txt" << QStringList{QStringLiteral("line 2: not UTF-8 text")};
        QTest::addRow("one_column") << "one-column.txt" << QStringList{QStringLiteral("one-column.txt has one column")};
        QTest::addRow("quote_never_closed")
            << "unclosed-quote.csv" << QStringList{QStringLiteral("line 2: a double quote opens a field here that is never closed")};
    }

    // The target is an existing list and --force is given, so only the problem in the text can
    // stop the import; the list must keep its bytes and no other file may appear beside it.
    void importRefusesAndWritesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, messages);

        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("good.dat"));

        const Result result = runTool({QStringLiteral("import"), QStringLiteral("--force"), fixture(text), list});
        QCOMPARE(result.status, int(WordListTool::Error));
        for (const QString &message : std::as_const(messages))
            QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("good.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("good.dat")});
    }

    // Without --force an existing list is refused and the message names the option; the same
    // arguments with --force placed after the operands then succeed, and the list matches a fresh
    // import of the same text.
    void importReplacesAnExistingListOnlyWithForce()
    {
        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("good.dat"));
        const QByteArray before = bytesOf(list);

        const Result refused = runTool({QStringLiteral("import"), fixture(QStringLiteral("words.txt")), list});
        QCOMPARE(refused.status, int(WordListTool::Error));
        QVERIFY2(refused.err.contains(QStringLiteral("--force")), qPrintable(refused.err));
        QCOMPARE(bytesOf(list), before);

        // --force comes last here, so the option is taken after the operands as well as before
        // them.
        const Result forced = runTool({QStringLiteral("import"), fixture(QStringLiteral("words.txt")), list, QStringLiteral("--force")});
        QCOMPARE(forced.status, int(WordListTool::Success));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("words-imported.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("good.dat")});
    }

    // Lines the game will not play as meant are written all the same, with a warning; a
    // first line of column names is left out, with a note.
    void importWarnsAboutEntriesTheGameWillNotPlayAsMeant()
    {
        QTemporaryDir folder;
        const QString text = writeFile(folder, QStringLiteral("words.tsv"),
                                       "Word\tDefinition\n"
                                       "otter\tA river animal.\n"
                                       "internationalisations\tToo long to play.\n"
                                       "\xC3\x9F\tA letter of its own.\n"
                                       "1984\tA year, played on digit tiles.\n"
                                       "+ -\tSigns alone.\n"
                                       "OTTER\tThe same word again.\n");
        const QString list = folder.filePath(QStringLiteral("LIST.DAT"));
        const Result result = runTool({QStringLiteral("import"), text, list});
        QCOMPARE(result.status, int(WordListTool::Success));
        const QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("hangman-wordlist: note: ") + text
                     + QStringLiteral(", line 1: \"Word\" and \"Definition\" are taken for the names of the columns and left out"));
        for (const QString &warning : lines.mid(1))
            QVERIFY2(warning.startsWith(QStringLiteral("hangman-wordlist: warning: ") + text + QStringLiteral(", line ")),
                     qPrintable(warning));
        QVERIFY(lines.at(1).contains(QStringLiteral("line 3: \"internationalisations\" has more than 20 characters")));
        QVERIFY(lines.at(2).contains(QStringLiteral("line 6: \"+ -\" has no letter and no digit")));
        // The duplicate is found with a different case, "OTTER" against "otter", and the warning
        // points back to the line of the first one.
        QVERIFY(lines.at(3).contains(QStringLiteral("line 7: \"OTTER\" is the word of line 2 again")));
        QCOMPARE(WordListFormat::read(list).pairs.size(), 6);
        QCOMPARE(result.out, list + QStringLiteral(": 6 entries written\n"));
    }

    // A text of any length from a file is quoted short in a message, with its length.
    void messagesQuoteLongTextsShort()
    {
        // A word of 30 a's and 70 b's, 100 characters in all. The message quotes its first 40
        // characters, then an ellipsis and the full length, so no run of 11 b's may appear
        // anywhere in standard error.
        QTemporaryDir folder;
        const QByteArray word = QByteArray(30, 'a') + QByteArray(70, 'b');
        const QString text = writeFile(folder, QStringLiteral("long.tsv"), word + "\tA long word.\nfig\tA fruit.\n");
        const Result result = runTool({QStringLiteral("import"), text, folder.filePath(QStringLiteral("LIST.DAT"))});
        QCOMPARE(result.status, int(WordListTool::Success));
        // 30 a's and 10 b's make the 40 characters quoted before the ellipsis.
        QVERIFY2(result.err.contains(QStringLiteral("\"") + QString(30, u'a') + QString(10, u'b') + QStringLiteral("\u2026\" (100 characters) has more than 20")),
                 qPrintable(result.err));
        QVERIFY(!result.err.contains(QString(11, u'b')));
    }

    // A tab inside a word or definition would split the line on import: it is written
    // as a space, and the user is told which entry.
    void exportWritesATabInsideATextAsASpace()
    {
        // Entry 1's definition holds a tab. Plain export writes one pair per line with a tab
        // between word and definition, so the inner tab becomes a space and the warning names
        // entry 1.
        QTemporaryDir folder;
        const QString list = writeFile(folder, QStringLiteral("tabs.DAT"),
                                       "5\r\n20\r\n2\r\n\"fig\"\r\n\"sweet\tand soft\"\r\n\"yew\"\r\n\"A tree.\"\r\n");
        const Result exported = runTool({QStringLiteral("export"), list});
        QCOMPARE(exported.status, int(WordListTool::Success));
        QCOMPARE(exported.out, QStringLiteral("fig\tsweet and soft\nyew\tA tree.\n"));
        QVERIFY2(exported.err.contains(QStringLiteral("entry 1: a tab")), qPrintable(exported.err));
    }

    // XML holds no control character: one is left out of the KVTML, and the user is told
    // which entry lost it, as for a tab in the plain text.
    void kvtmlExportLeavesOutControlCharactersWithAWarning()
    {
        QTemporaryDir folder;
        // Entry 1's definition holds byte 0x01 and entry 2's word holds byte 0x1B; entry 3's
        // definition holds only a tab. The literal is split after \x1b because a hex escape would
        // otherwise take the following e as one more hex digit.
        const QString list = writeFile(folder, QStringLiteral("controls.DAT"),
                                       "4\r\n20\r\n3\r\n\"fig\"\r\n\"sweet\x01 and soft\"\r\n\"y\x1b" "ew\"\r\n"
                                       "\"A tree.\"\r\n\"oak\"\r\n\"A tree\tof acorns.\"\r\n");
        const Result exported = runTool({QStringLiteral("export"), QStringLiteral("--kvtml"), list});
        QCOMPARE(exported.status, int(WordListTool::Success));
        QVERIFY2(exported.err.contains(QStringLiteral("entry 1: a character that KVTML cannot hold")), qPrintable(exported.err));
        QVERIFY2(exported.err.contains(QStringLiteral("entry 2: a character that KVTML cannot hold")), qPrintable(exported.err));
        QVERIFY2(!exported.err.contains(QStringLiteral("entry 3")), qPrintable(exported.err));

        // Reading the output back with the program's own KVTML reader shows it is well-formed XML
        // and that the texts came through with only the control characters gone.
        const Kvtml::Imported document = Kvtml::read(exported.out.toUtf8(), QStringLiteral("export"));
        QCOMPARE(document.entries.size(), 3);
        const auto record = [&](int entry) { return document.entries.at(entry).record; };
        QCOMPARE(record(0).Word, QStringLiteral("fig"));
        QCOMPARE(record(0).Definition, QStringLiteral("sweet and soft"));
        QCOMPARE(record(1).Word, QStringLiteral("yew"));
        // A tab is no control character to XML.
        QCOMPARE(record(2).Definition, QStringLiteral("A tree\tof acorns."));
    }

    // Help shows the full path of the backup inside the program folder it is given, so the path
    // follows that folder. --version prints the program's name and HANGMAN_VERSION, which the
    // build sets.
    void helpSaysWhereTheBackupGoesAndVersionIsTheProgramsOwn()
    {
        TestFolders program;
        const Result help = runTool({QStringLiteral("--help")}, program.programFolder());
        QVERIFY2(help.out.contains(program.file(QStringLiteral("DB.TMP"))), qPrintable(help.out));
        for (const char *text : {"--force", "--version", "as a space", "marked inactive"})
            QVERIFY2(help.out.contains(QLatin1StringView(text)), text);

        const Result version = runTool({QStringLiteral("--version")});
        QCOMPARE(version.status, int(WordListTool::Success));
        QCOMPARE(version.out, QStringLiteral("hangman-wordlist " HANGMAN_VERSION "\n"));
    }

    // Round trip through plain text: export good.dat, save the text as UTF-8, import it into a new
    // list, and the new list must equal good.dat byte for byte, header included. The empty
    // definition of the last word exports as nothing after the tab.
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

    // Each row gives a fixture, the status check should return and the fragments its report must
    // hold, one fragment for each problem the report should count.
    void checkReportsWhatKeepsAListFromPlaying_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("problems");

        // A sound list: Success, and the report holds no "problem:" line at all.
        QTest::addRow("clean") << "good.dat" << int(WordListTool::Success) << QStringList{};
        QTest::addRow("word_problems")
            << "problems.dat" << int(WordListTool::ProblemsFound)
            << QStringList{QStringLiteral("the longest word length is 21, above 20"),
                           QStringLiteral("entry 1: \"internationalisations\" has 21 characters"),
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
                                   << QStringList{QStringLiteral("fewer than 2 words"), QStringLiteral("looks like UTF-8")};
        QTest::addRow("old_format") << "old-format.dat" << int(WordListTool::OldFormat)
                                    << QStringList{QStringLiteral("old fixed-record format")};
    }

    // Runs check on the fixture and reads the report from standard output, or from standard error
    // for an old list. A list with problems must name each expected one and end with the count in
    // the right number.
    void checkReportsWhatKeepsAListFromPlaying()
    {
        QFETCH(QString, file);
        QFETCH(int, status);
        QFETCH(QStringList, problems);

        const Result result = runTool({QStringLiteral("check"), fixture(file)});
        QCOMPARE(result.status, status);
        // Problems are the report, on standard output; an old list is an error to say.
        const QString &report = status == WordListTool::OldFormat ? result.err : result.out;
        if (status != WordListTool::OldFormat)
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        for (const QString &problem : std::as_const(problems))
            QVERIFY2(report.contains(problem), qPrintable(report));
        if (status == WordListTool::Success)
            QVERIFY2(!result.out.contains(QStringLiteral("problem:")), qPrintable(result.out));
        if (status == WordListTool::ProblemsFound) {
            // Each fragment stands for one problem, so the count of "problem: " lines must equal
            // the row's count of fragments; the closing line is singular for one, "1 problem
            // found.", and plural otherwise, as in "3 problems found.".
            QCOMPARE(result.out.count(QStringLiteral("problem: ")), problems.size());
            QVERIFY(result.out.endsWith(problems.size() == 1 ? QStringLiteral("\n1 problem found.\n")
                                                            : QStringLiteral("\n%1 problems found.\n").arg(problems.size())));
        }
    }

    // Problems the game meets, found as the game would find them; texts from the list
    // are printed as they are, and counts read right in the singular.
    void checkJudgesAsTheGameDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        // One pair only: the game needs at least two words, so this is a problem, and the count of
        // pairs reads "1 pair", not "1 pairs".
        QTest::addRow("one_word") << QByteArray("3\r\n9\r\n1\r\n\"fig\"\r\n\"A fruit.\"\r\n")
                                  << QStringList{QStringLiteral("1 pair in the file"),
                                                 QStringLiteral("the game refuses a list of fewer than 2 words"),
                                                 QStringLiteral("1 problem found.")};
        QTest::addRow("first_header_number_above_20")
            << QByteArray("21\r\n9\r\n2\r\n\"fig\"\r\n\"A fruit.\"\r\n\"yew\"\r\n\"A tree.\"\r\n")
            << QStringList{QStringLiteral("the longest word length is 21, above 20"), QStringLiteral("1 problem found.")};
        // A negative count makes the game take the list for empty, though the pairs are there.
        QTest::addRow("negative_count")
            << QByteArray("3\r\n9\r\n-2\r\n\"fig\"\r\n\"A fruit.\"\r\n\"yew\"\r\n\"A tree.\"\r\n")
            << QStringList{QStringLiteral("the entry count is -2, below zero, so the game takes the list for empty"),
                           QStringLiteral("1 problem found.")};
        QTest::addRow("signs_among_greek_words")
            << QByteArray("\xEF\xBB\xBF" "5\r\n9\r\n2\r\n\"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\"\r\n\"A word.\"\r\n\"?!\"\r\n\"x\"\r\n")
            << QStringList{QStringLiteral("entry 2: \"?!\" has no letter and no digit"), QStringLiteral("1 problem found.")};
        // The words hold %3 and %2, which QString::arg would replace if a message were built from
        // them with arg; the report must show them as typed, and three problems come out: the
        // header's 21, the long word and the duplicate.
        QTest::addRow("percent_signs_as_typed")
            << QByteArray("21\r\n9\r\n3\r\n\"longer than twenty %3\"\r\n\"x\"\r\n\"50%2\"\r\n\"y\"\r\n\"50%2\"\r\n\"y\"\r\n")
            << QStringList{QStringLiteral("entry 1: \"longer than twenty %3\" has 21 characters"),
                           QStringLiteral("duplicate word \"50%2\" at entries 2, 3"), QStringLiteral("3 problems found.")};
        // Beyond the 16-bit lengths of the header: the file holds what no list can.
        QTest::addRow("text_longer_than_a_list_holds")
            << QByteArray("3\r\n32767\r\n2\r\n\"fig\"\r\n\"") + QByteArray(33000, 'x') + "\"\r\n\"yew\"\r\n\"A tree.\"\r\n"
            << QStringList{QStringLiteral("entry 1: the definition has 33000 characters; a word list holds texts of at most 32767"),
                           QStringLiteral("1 problem found.")};
        // Replacing each "xx" in 65536 x's with a two-byte UTF-8 sequence gives 32768 characters
        // in 65536 bytes, after a UTF-8 byte order mark. Counted in characters, as the game
        // counts, that is one more than 32767, and two problems follow: too long for a list and
        // too long to play.
        QTest::addRow("word_longer_than_a_list_holds_counted_as_the_game_counts")
            << QByteArray("\xEF\xBB\xBF" "3\r\n3\r\n2\r\n\"") + QByteArray(32768 * 2, 'x').replace("xx", "\xCE\xB1") + "\"\r\n\"\"\r\n\"yew\"\r\n\"A tree.\"\r\n"
            << QStringList{QStringLiteral("entry 1: the word has 32768 characters; a word list holds texts of at most 32767"),
                           QStringLiteral("has 32768 characters; the game plays words of at most 20"), QStringLiteral("2 problems found.")};
        // Count 2 but three pairs: the third is never played, and that is one problem.
        QTest::addRow("one_pair_beyond_the_count")
            << QByteArray("3\r\n9\r\n2\r\n\"fig\"\r\n\"x\"\r\n\"yew\"\r\n\"y\"\r\n\"oak\"\r\n\"z\"\r\n")
            << QStringList{QStringLiteral("entry count 2 but the file holds 3 pairs; the game never plays the last one"),
                           QStringLiteral("1 problem found.")};
    }
    // Writes the bytes as LIST.DAT and runs check; every row has problems. "(s)" must never
    // appear, since every count is worded in the singular or the plural.
    void checkJudgesAsTheGameDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);

        QTemporaryDir folder;
        const Result result = runTool({QStringLiteral("check"), writeFile(folder, QStringLiteral("LIST.DAT"), bytes)});
        QCOMPARE(result.status, int(WordListTool::ProblemsFound));
        for (const QString &line : std::as_const(lines))
            QVERIFY2(result.out.contains(line), qPrintable(result.out));
        // Catches a report that hedges with "problem(s)" instead of choosing the form from the
        // count.
        QVERIFY2(!result.out.contains(QStringLiteral("(s)")), qPrintable(result.out));
    }

    // Numbers are played on digit tiles and letters of any alphabet on letter tiles: a
    // list of answers, words with a number among them, or Greek words are playable. The same answer to different problems is no duplicate; the
    // same problem twice is.
    void checkPlaysWhatTheBoardGuesses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines"); // none: no problem found

        // Answers of arithmetic problems: a number, a negative number and a mixed fraction, with
        // byte 0xF7 as the division sign; all three are playable.
        QTest::addRow("answers") << QByteArray("5\r\n7\r\n3\r\n\"12\"\r\n\"3 x 4\"\r\n\"-3\"\r\n\"2 - 5\"\r\n"
                                               "\"3 1/2\"\r\n\"7 \xf7 2\"\r\n")
                                 << QStringList{};
        // Letters of every alphabet are guessed on the board, ß and Greek as much as A to Z.
        QTest::addRow("sharp_s_alone") << QByteArray("3\r\n9\r\n2\r\n\"\xDF\"\r\n\"A letter.\"\r\n\"yew\"\r\n\"A tree.\"\r\n")
                                       << QStringList{};
        QTest::addRow("greek_words")
            << QByteArray("\xEF\xBB\xBF" "5\r\n9\r\n2\r\n\"\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\"\r\n\"A word.\"\r\n"
                          "\"\xCF\x80\xCE\xB9\"\r\n\"Pi.\"\r\n")
            << QStringList{};
        QTest::addRow("year_among_words") << QByteArray("4\r\n7\r\n2\r\n\"fig\"\r\n\"A fruit\"\r\n\"1984\"\r\n\"A year\"\r\n")
                                          << QStringList{};
        // The same word with different definitions is no duplicate; the next row repeats both word
        // and definition, entries 1 and 3, and that is one.
        QTest::addRow("one_answer_to_two_problems")
            << QByteArray("1\r\n5\r\n2\r\n\"3\"\r\n\"1 + 2\"\r\n\"3\"\r\n\"2 + 1\"\r\n") << QStringList{};
        QTest::addRow("one_problem_twice")
            << QByteArray("1\r\n5\r\n3\r\n\"3\"\r\n\"1 + 2\"\r\n\"4\"\r\n\"2 + 2\"\r\n\"3\"\r\n\"1 + 2\"\r\n")
            << QStringList{QStringLiteral("duplicate word \"3\" at entries 1, 3"), QStringLiteral("1 problem found.")};
        QTest::addRow("signs_alone")
            << QByteArray("1\r\n5\r\n2\r\n\"3\"\r\n\"1 + 2\"\r\n\"-\"\r\n\"A dash\"\r\n")
            << QStringList{QStringLiteral("entry 2: \"-\" has no letter and no digit"),
                           QStringLiteral("1 problem found.")};
    }

    // An empty lines list means the list must pass, with "No problems found." as the last line;
    // otherwise the status is ProblemsFound and each line must be in the report.
    void checkPlaysWhatTheBoardGuesses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);

        QTemporaryDir folder;
        const Result result = runTool({QStringLiteral("check"), writeFile(folder, QStringLiteral("LIST.DAT"), bytes)});
        QCOMPARE(result.status, int(lines.isEmpty() ? WordListTool::Success : WordListTool::ProblemsFound));
        for (const QString &line : std::as_const(lines))
            QVERIFY2(result.out.contains(line), qPrintable(result.out));
        if (lines.isEmpty())
            QVERIFY2(result.out.endsWith(QStringLiteral("\nNo problems found.\n")), qPrintable(result.out));
    }

    // A list generated from -4 to 12 with negative answers and fractions must pass check with no
    // problem and no warning.
    void checkFindsAGeneratedListPlayable()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("SUMS.DAT"));
        const Result made = runTool({QStringLiteral("arithmetic"), QStringLiteral("--from"), QStringLiteral("-4"),
                                     QStringLiteral("--to"), QStringLiteral("12"), QStringLiteral("--negative"),
                                     QStringLiteral("--fractions"), list});
        QCOMPARE(made.status, int(WordListTool::Success));
        const Result checked = runTool({QStringLiteral("check"), list});
        QCOMPARE(checked.status, int(WordListTool::Success));
        // Only the first 2000 characters are printed on failure, since the report of a long
        // generated list can run far longer.
        QVERIFY2(checked.out.endsWith(QStringLiteral("\nNo problems found.\n")), qPrintable(checked.out.left(2000)));
        QVERIFY2(checked.err.isEmpty(), qPrintable(checked.err));
    }

    // Both the long and the short help option of arithmetic print its usage, mention --fractions
    // and point to the quoted help topic of the game.
    void arithmeticHelpTellsWhereTheGameExplainsIt()
    {
        for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const Result result = runTool({QStringLiteral("arithmetic"), option});
            QCOMPARE(result.status, int(WordListTool::Success));
            QVERIFY(result.err.isEmpty());
            QVERIFY2(result.out.startsWith(QStringLiteral("usage: hangman-wordlist arithmetic")), qPrintable(result.out));
            QVERIFY2(result.out.contains(QStringLiteral("--fractions")), qPrintable(result.out));
            QVERIFY2(result.out.contains(QStringLiteral("\"Arithmetic lists\"")), qPrintable(result.out));
        }
    }

    // A KVTML document is told by its content, whatever its name: each entry in file
    // order gives the chosen translation's text as the word and its comment as the
    // definition; inactive entries and entries without text are left out.
    void importKvtmlTakesTheChosenTranslation_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Pairs>("pairs");

        // By default the first identifier's texts are taken; the second row picks identifier 1
        // with --translation.
        QTest::addRow("first_identifier_by_default")
            << QStringList{}
            << Pairs{{QStringLiteral("otter"), QStringLiteral("It swims in rivers & eats fish.")},
                     {QStringLiteral("heron"), QString()},
                     {QStringLiteral("owl"), QStringLiteral("It says 'hoo', mostly at night.")}};
        QTest::addRow("second_identifier_chosen")
            << QStringList{QStringLiteral("--translation"), QStringLiteral("1")}
            << Pairs{{QStringLiteral("loutre"), QStringLiteral("Elle nage dans les rivi\u00E8res.")},
                     {QStringLiteral("h\u00E9ron"), QStringLiteral("Un oiseau aux longues pattes.")},
                     {QStringLiteral("mouette"), QStringLiteral("Un oiseau de mer.")}};
    }
    // The KVTML fixture is saved under a .txt name, so only its content can make the tool read it
    // as KVTML. The expected third definition tells whether a double quote became an apostrophe:
    // with translation 0 exactly one warning line is expected, with translation 1 none. The
    // written header is then compared with what the format's own headerFor gives for the same
    // three records.
    void importKvtmlTakesTheChosenTranslation()
    {
        QFETCH(QStringList, options);
        QFETCH(Pairs, pairs);

        QTemporaryDir folder;
        // Named as a text file: the content decides.
        const QString source = writeFile(folder, QStringLiteral("animals.txt"), bytesOf(fixture(QStringLiteral("animals.kvtml"))));
        const QString list = folder.filePath(QStringLiteral("ANIMALS.DAT"));
        const Result result = runTool(QStringList{QStringLiteral("import")} + options + QStringList{source, list});
        QCOMPARE(result.status, int(WordListTool::Success));
        // Only the owl's comment holds double quotes, which become apostrophes.
        const bool quoted = pairs.at(2).second.contains(u'\'');
        // The warning is expected exactly when the chosen translation's comment held double
        // quotes, and the line count below allows no other message.
        QCOMPARE(result.err.contains(QStringLiteral(": a double quote in its word or definition is written as an apostrophe")),
                 quoted);
        QCOMPARE(result.err.count(u'\n'), qsizetype(quoted ? 1 : 0));
        QVERIFY2(result.out.contains(QStringLiteral("3 entries written")), qPrintable(result.out));
        QVERIFY2(result.out.contains(QStringLiteral("1 marked inactive, 1 without text")), qPrintable(result.out));

        const WordListFormat::Contents contents = WordListFormat::read(list);
        QCOMPARE(contents.pairs, pairs);
        QList<WordRecord> records;
        for (const auto &[word, definition] : pairs)
            records << WordRecord{word, definition, false};
        // headerFor works out the longest-word number the writer should use for these records; the
        // file must hold the same number and a count of 3.
        const WordListFormat::WriteHeader header = WordListFormat::headerFor(records);
        QCOMPARE(contents.header.longestWord, std::optional<qint16>(header.longestWord));
        QCOMPARE(contents.header.count, std::optional<qint16>(3));
    }

    // Each row gives a source, its options and the message its refusal must carry: malformed XML,
    // bytes that are not the UTF-8 the document declares, a version other than 1 or 2, a
    // translation the file lacks, and --translation given for a text file.
    void importKvtmlRefusesAndWritesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");

        QTest::addRow("malformed_xml") << "malformed.kvtml" << QStringList{} << "line 8: not well-formed XML";
        QTest::addRow("not_the_utf8_it_says_it_is") << "latin1.kvtml" << QStringList{}
                                                 << "latin1.kvtml, line 5: not UTF-8 text, though the document says it is";
        QTest::addRow("another_version") << "version3.kvtml" << QStringList{} << "KVTML of version 3.0; versions 1 and 2 are read";
        // The fixture has translations "0" and "1" only, so "7" is refused and the message lists
        // those present.
        QTest::addRow("translation_the_file_lacks")
            << "animals.kvtml" << QStringList{QStringLiteral("--translation"), QStringLiteral("7")}
            << "has no translation \"7\"; it has \"0\", \"1\"";
        // --translation only chooses among KVTML translations; with a text file it is an error.
        QTest::addRow("translation_of_a_text") << "words.txt" << QStringList{QStringLiteral("--translation"), QStringLiteral("0")}
                                              << "--translation chooses a translation of a KVTML document";
    }
    // The target lies in a folder that starts empty, so the folder staying empty shows that
    // nothing was written.
    void importKvtmlRefusesAndWritesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QString, message);

        QTemporaryDir folder;
        const Result result =
            runTool(QStringList{QStringLiteral("import")} + options + QStringList{fixture(file), folder.filePath(QStringLiteral("L.DAT"))});
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(entriesOf(folder).isEmpty());
    }

    // Round trip through KVTML: the export declares UTF-8 XML of version 2.0, and importing it
    // gives good.dat back byte for byte.
    void kvtmlExportThenImportGivesTheSameList()
    {
        const Result exported = runTool({QStringLiteral("export"), QStringLiteral("--kvtml"), fixture(QStringLiteral("good.dat"))});
        QCOMPARE(exported.status, int(WordListTool::Success));
        QVERIFY(exported.out.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
        QVERIFY(exported.out.contains(QStringLiteral("<kvtml version=\"2.0\">")));

        QTemporaryDir folder;
        const QString kvtml = writeFile(folder, QStringLiteral("good.kvtml"), exported.out.toUtf8());
        const QString list = folder.filePath(QStringLiteral("again.dat"));
        const Result imported = runTool({QStringLiteral("import"), kvtml, list});
        QCOMPARE(imported.status, int(WordListTool::Success));
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("good.dat"))));
    }

    // --all over 1 to 3: addition gives all 9 ordered pairs, subtraction only the 6 with an answer
    // of zero or more, multiplication 9, and division only the 5 with a whole answer (1 ÷ 1, 2 ÷
    // 1, 2 ÷ 2, 3 ÷ 1, 3 ÷ 3), 29 in all, in that order.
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
        // The header is 1 for the longest answer, 5 for the longest problem such as "1 + 1", and
        // 29 entries.
        QByteArray expected = "1\r\n5\r\n29\r\n";
        for (const QByteArray &entry : entries) {
            const QList<QByteArray> fields = entry.split('|');
            expected += '"' + fields.at(0) + "\"\r\n\"" + fields.at(1) + "\"\r\n";
        }
        QCOMPARE(bytesOf(list), expected);
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("SUMS.DAT")});
    }

    // --to 1 with --from 2 gives the range 1 to 2. Subtraction with negatives adds 4 problems and
    // division with fractions 4 more; with the 3 pairs already in the file that is 11, the count
    // in the new header.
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

    // The same seed must give the same bytes, and another seed different ones.
    void arithmeticWithASeedDrawsTheSameProblems()
    {
        QTemporaryDir folder;
        // Returns the written list, or empty bytes when the command failed, so a failure shows in
        // the header check rather than as two equal empty results.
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
        // A different seed could in principle draw the same problems; the test expects seeds 42
        // and 43 to differ.
        QVERIFY(generate(QStringLiteral("C.DAT"), QStringLiteral("43")) != first);
    }

    // Each row gives options and the message of their refusal. Subtraction over the whole 16-bit
    // range without negatives still leaves 65536 × 65537 / 2 = 2147516416 pairs with an answer of
    // zero or more, far above 32767 entries, so the entry limit is the reason given.
    void arithmeticRefusesAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");

        // Splits a space-separated option string into separate arguments.
        const auto options = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
        QTest::addRow("range_not_a_number") << options("--from one") << "bad range one to 10";
        QTest::addRow("range_beyond_16_bits") << options("--to 40000") << "bad range 1 to 40000";
        QTest::addRow("count_zero") << options("--random 0") << "bad count 0";
        QTest::addRow("count_not_whole") << options("--random 2.5") << "bad count 2.5";
        QTest::addRow("all_and_random") << options("--all --random 3") << "exclude each other";
        // 181 × 181 = 32761 still fits in 16 bits, and 181 × 182 = 32942 is the first product of
        // the range that does not.
        QTest::addRow("overflow") << options("--multiplication --from 181 --to 190")
                                  << "the answer of 181 x 182 is outside -32768 to 32767";
        // Division by zero is never made, so the range 0 to 0 leaves no division problem.
        QTest::addRow("nothing_to_divide_by") << options("--division --from 0 --to 0") << "no problem can be made";
        // Refused for the real reason, not for the overflow of a negative answer it leaves out.
        QTest::addRow("whole_range_without_negatives") << options("--subtraction --from -32768 --to 32767")
                                                       << "A word list holds at most 32767 entries.";
        QTest::addRow("unknown_option") << options("--squares") << "Unknown option 'squares'";
        QTest::addRow("value_missing") << options("--to") << "usage: hangman-wordlist arithmetic";
        QTest::addRow("bad_seed") << options("--random 2 --seed -1") << "bad seed -1";
    }

    // Runs each row twice, against an existing list and against a name not yet taken; both must
    // fail with nothing on standard output, the existing list keeps its bytes and no new file
    // appears.
    void arithmeticRefusesAndWritesNothing()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);

        QTemporaryDir folder;
        const QString list = copyInto(folder, QStringLiteral("good.dat"));
        const QString missing = folder.filePath(QStringLiteral("NEW.DAT"));
        // The same refusal is expected whether the target exists or not, so a check on the options
        // cannot depend on reading the file first.
        for (const QString &path : {list, missing}) {
            const Result result = runTool(QStringList{QStringLiteral("arithmetic")} + options + QStringList{path});
            QCOMPARE(result.status, int(WordListTool::Error));
            QVERIFY(result.out.isEmpty());
            QVERIFY2(result.err.contains(message), qPrintable(result.err));
        }
        QCOMPARE(bytesOf(list), bytesOf(fixture(QStringLiteral("good.dat"))));
        QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("good.dat")});
    }

    // arithmetic on an old-format list returns OldFormat, leaves the file as it was and writes no
    // other file.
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

    // Texts in any alphabet are imported and kept: a list that Windows-1252 cannot hold
    // is written as UTF-8 after a byte order mark, which every reader of lists reads.
    void importKeepsTextOfEveryAlphabet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Pairs>("pairs");

        QTest::addRow("tab_separated") << "unencodable.txt"
                                       << Pairs{{QStringLiteral("otter"), QStringLiteral("A river animal.")},
                                                {QStringLiteral("\u0150rs\u00e9g"), QStringLiteral("A region, in Hungarian: \u0150rs\u00e9g.")},
                                                {QStringLiteral("arrow"), QStringLiteral("Points this way: \u2192")}};
        QTest::addRow("kvtml") << "greek.kvtml"
                               << Pairs{{QStringLiteral("alpha"), QStringLiteral("The first letter.")},
                                        {QStringLiteral("beta"), QStringLiteral("Written \u03b2 in Greek.")}};
    }
    // Texts beyond Windows-1252 make the list UTF-8 after a byte order mark; with no "?" in the
    // bytes, no character was replaced, and check then accepts the list.
    void importKeepsTextOfEveryAlphabet()
    {
        QFETCH(QString, file);
        QFETCH(Pairs, pairs);

        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("LIST.DAT"));
        const Result result = runTool({QStringLiteral("import"), fixture(file), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const QByteArray bytes = bytesOf(list);
        // The byte order mark is what marks a list as UTF-8 here; a list written in Windows-1252
        // has none.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.contains('?'));
        QCOMPARE(WordListFormat::read(list).pairs, pairs);
        const Result checked = runTool({QStringLiteral("check"), list});
        QVERIFY2(checked.out.contains(QStringLiteral("No problems found.")), qPrintable(checked.out));
    }

    // What spreadsheets save is read: CSV with commas or semicolons (RFC 4180: quotes
    // around a field, a doubled quote for one, separators and line breaks inside quotes),
    // tab-separated text, UTF-8 or UTF-16 text; a first row of column names is left out.
    void importReadsWhatSpreadsheetsSave_data()
    {
        // Each row gives the bytes of a table, import options, the expected pairs and a note
        // standard error must contain, or an empty note for silence.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<QString>("note");

        const Pairs figYew{{QStringLiteral("fig"), QStringLiteral("A sweet fruit.")}, {QStringLiteral("yew"), QStringLiteral("A tree.")}};
        QTest::addRow("comma_separated") << QByteArray("fig,A sweet fruit.\r\nyew,A tree.\r\n") << QStringList() << figYew << QString();
        QTest::addRow("quotes_around_fields_removed")
            << QByteArray("\"caf\xC3\xA9\",\"A small restaurant.\"\n\"fig\", \"A fruit, sweet.\"\n") << QStringList()
            << Pairs{{QStringLiteral("caf\u00e9"), QStringLiteral("A small restaurant.")}, {QStringLiteral("fig"), QStringLiteral("A fruit, sweet.")}}
            << QString();
        QTest::addRow("doubled_quote_inside")
            << QByteArray("say,\"What a photographer says: \"\"cheese\"\".\"\nyew,A tree.\n") << QStringList()
            << Pairs{{QStringLiteral("say"), QStringLiteral("What a photographer says: 'cheese'.")}, {QStringLiteral("yew"), QStringLiteral("A tree.")}}
            << QStringLiteral("line 1: a double quote in its word or definition is written as an apostrophe");
        // The CRLF inside the quotes becomes two spaces in the definition, one for each line-break
        // character.
        QTest::addRow("line_break_inside_quotes")
            << QByteArray("fig,\"A sweet\r\nfruit.\"\r\nyew,A tree.\r\n") << QStringList()
            << Pairs{{QStringLiteral("fig"), QStringLiteral("A sweet  fruit.")}, {QStringLiteral("yew"), QStringLiteral("A tree.")}}
            << QString();
        QTest::addRow("semicolons_with_commas_in_definitions")
            << QByteArray("chat;Un animal, domestique.\nchien;Un animal fid\xC3\xA8le.\n") << QStringList()
            << Pairs{{QStringLiteral("chat"), QStringLiteral("Un animal, domestique.")}, {QStringLiteral("chien"), QStringLiteral("Un animal fid\u00e8le.")}}
            << QString();
        QTest::addRow("header_in_german")
            << QByteArray("Wort;Bedeutung\nfig;A sweet fruit.\nyew;A tree.\n") << QStringList() << figYew
            << QStringLiteral("line 1: \"Wort\" and \"Bedeutung\" are taken for the names of the columns and left out");
        QTest::addRow("header_in_greek_quoted")
            << QByteArray("\"\xCE\x9B\xCE\xAD\xCE\xBE\xCE\xB7\",\"\xCE\x9F\xCF\x81\xCE\xB9\xCF\x83\xCE\xBC\xCF\x8C\xCF\x82\"\nfig,A sweet fruit.\nyew,A tree.\n")
            << QStringList() << figYew << QStringLiteral("are taken for the names of the columns");
        QTest::addRow("utf16_little_endian") << utf16(QStringLiteral("fig\tA sweet fruit.\r\nyew\tA tree.\r\n"), false)
                                             << QStringList() << figYew << QString();
        QTest::addRow("utf16_big_endian") << utf16(QStringLiteral("fig,A sweet fruit.\nyew,A tree."), true) << QStringList()
                                          << figYew << QString();
        // Forcing the comma on a semicolon file splits at the comma only: the first line's word is
        // "fig;A sweet", and the second line, with no comma, has no definition.
        QTest::addRow("separator_named") << QByteArray("fig;A sweet, ripe fruit.\nyew;A tree.\n")
                                         << QStringList{QStringLiteral("--separator"), QStringLiteral("comma")}
                                         << Pairs{{QStringLiteral("fig;A sweet"), QStringLiteral("ripe fruit.")},
                                                  {QStringLiteral("yew;A tree."), QString()}}
                                         << QString();
        // The third field is joined back to the second with its comma to make the definition, and
        // a note tells how many lines had more than two fields.
        QTest::addRow("fields_after_the_definition_kept")
            << QByteArray("fig,A sweet, ripe fruit.\nyew,A tree.\n") << QStringList()
            << Pairs{{QStringLiteral("fig"), QStringLiteral("A sweet, ripe fruit.")}, {QStringLiteral("yew"), QStringLiteral("A tree.")}}
            << QStringLiteral("1 line has more than two fields; the fields after the word are taken together as its definition");
    }
    // Writes the table as words.csv and imports it; with no expected note standard error must stay
    // empty, with one it must contain it.
    void importReadsWhatSpreadsheetsSave()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, options);
        QFETCH(Pairs, pairs);
        QFETCH(QString, note);

        QTemporaryDir folder;
        const QString text = writeFile(folder, QStringLiteral("words.csv"), bytes);
        const QString list = folder.filePath(QStringLiteral("LIST.DAT"));
        const Result result = runTool(QStringList{QStringLiteral("import")} + options + QStringList{text, list});
        QCOMPARE(result.status, int(WordListTool::Success));
        if (note.isEmpty())
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        else
            QVERIFY2(result.err.contains(note), qPrintable(result.err));
        QCOMPARE(WordListFormat::read(list).pairs, pairs);
    }

    // "pipe" is no separator the option takes; the refusal lists the three it does and writes
    // nothing.
    void importRefusesABadSeparator()
    {
        QTemporaryDir folder;
        const Result result = runTool({QStringLiteral("import"), QStringLiteral("--separator"), QStringLiteral("pipe"),
                                       fixture(QStringLiteral("words.txt")), folder.filePath(QStringLiteral("L.DAT"))});
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(QStringLiteral("--separator takes tab, comma or semicolon")), qPrintable(result.err));
        QVERIFY(entriesOf(folder).isEmpty());
    }

    // KVTML of version 1, whose entries hold an original and its translations, is read
    // as version 2 is: the original is translation "0".
    void importKvtmlVersion1_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Pairs>("pairs");
        QTest::addRow("original") << QStringList() << Pairs{{QStringLiteral("otter"), QString()}};
        QTest::addRow("translation") << QStringList{QStringLiteral("--translation"), QStringLiteral("1")}
                                     << Pairs{{QStringLiteral("loutre"), QString()}};
    }
    // The version 1 fixture holds one entry with no comment, so each choice gives one pair with an
    // empty definition.
    void importKvtmlVersion1()
    {
        QFETCH(QStringList, options);
        QFETCH(Pairs, pairs);
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("OLD.DAT"));
        const Result result = runTool(QStringList{QStringLiteral("import")} + options + QStringList{fixture(QStringLiteral("version1.kvtml")), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        QCOMPARE(WordListFormat::read(list).pairs, pairs);
    }

    // A document built to exhaust the reader is refused where the reader gets to the
    // fault, with the line, and nothing is written: elements nested without end, entities
    // that expand a few bytes into many, a text or a list longer than a list can hold.
    void importKvtmlRefusesWhatNoListHolds_data()
    {
        // Each row is a document and the message its refusal must carry. The text with no end
        // holds 400000 bytes without markup, more than 327670, which is ten times 32767, so the
        // reader refuses it from the bytes before any closing tag.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("message");

        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
                                "<identifiers><identifier id=\"0\"/></identifiers>\n<entries>\n";
        const QByteArray tail = "</entries>\n</kvtml>\n";
        const auto entry = [](const QByteArray &text) -> QByteArray {
            return "<entry id=\"0\"><translation id=\"0\"><text>" + text + "</text></translation></entry>\n";
        };
        QByteArray nested;
        for (int i = 0; i < 100000; ++i)
            nested += "<b>";
        QTest::addRow("nested_100000_deep_in_a_text")
            << head + "<entry id=\"0\"><translation id=\"0\"><text>" + nested << "line 5: elements nested more than 256 deep";
        QTest::addRow("entities")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY big \"" + QByteArray(4000, 'x') + "\">]>\n" + head.mid(head.indexOf('\n') + 1)
                   + entry(QByteArray("&big;").repeated(1000)) + tail
            << "line 2: the document type declares entities";
        // One text of 40000 characters, more than the 32767 a list holds, within an otherwise
        // well-formed document.
        QTest::addRow("text_longer_than_a_list_holds")
            << head + entry(QByteArray(40000, 'x')) + tail << "line 5: a text of more than 32767 characters";
        // Refused from the bytes, before the XML reader holds the text whole: the text of
        // this document has no end for the reader to find.
        QTest::addRow("text_longer_than_a_list_holds_refused_before_its_end")
            << head + "<entry id=\"0\"><translation id=\"0\"><text>" + QByteArray(400000, 'x')
            << "line 5: more than 327670 bytes without markup; a word list holds no text so long";
        QByteArray many;
        for (int i = 0; i < 32768; ++i)
            many += entry("w");
        QTest::addRow("entries_more_than_a_list_holds")
            << head + many + tail << "line 32772: entry 0 is one more than a word list holds: at most 32767 entries";
    }
    // The error printed on failure is cut to 500 characters, and the message itself must stay
    // under 1000, so nothing of the document is echoed at length.
    void importKvtmlRefusesWhatNoListHolds()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, message);

        QTemporaryDir folder;
        const QString source = writeFile(folder, QStringLiteral("hostile.kvtml"), document);
        const QString list = folder.filePath(QStringLiteral("L.DAT"));
        const Result result = runTool({QStringLiteral("import"), source, list});
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(message), qPrintable(result.err.left(500)));
        // A message stays short, whatever the document holds.
        QVERIFY(result.err.size() < 1000);
        QVERIFY(!QFile::exists(list));
    }

    // check judges letters of every alphabet as the game plays them.
    void checkJudgesLettersOfEveryAlphabet()
    {
        // Words in several scripts after a UTF-8 byte order mark; check must find each one
        // playable and report no problem.
        QTemporaryDir folder;
        const QByteArray utf8 = "\xEF\xBB\xBF" "9\r\n6\r\n3\r\n\"\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\"\r\n\"Greek.\"\r\n"
                                "\"\xD1\x91\xD0\xB6\"\r\n\"Russian.\"\r\n\"Stra\xC3\x9F" "e\"\r\n\"German.\"\r\n";
        const Result result = runTool({QStringLiteral("check"), writeFile(folder, QStringLiteral("LIST.DAT"), utf8)});
        QCOMPARE(result.status, int(WordListTool::Success));
        QVERIFY2(result.out.endsWith(QStringLiteral("No problems found.\n")), qPrintable(result.out));
    }

    // convert --windows-1252 rewrites a UTF-8 list for older copies of the program, when
    // the code page holds it; otherwise it names what cannot go, and changes nothing.
    void convertToWindows1252WhenTheCodePageHoldsTheList()
    {
        QTemporaryDir folder;
        // A UTF-8 list whose characters Windows-1252 holds. The converted file loses the byte
        // order mark, and its header gives 8 for the definition instead of the 5 stored, so the
        // lengths are worked out again from the texts rather than copied.
        const QString latin = writeFile(folder, QStringLiteral("LATIN.DAT"),
                                        "\xEF\xBB\xBF" "4\r\n5\r\n2\r\n\"caf\xC3\xA9\"\r\n\"\xE2\x82\xAC" "5 a cup\"\r\n\"fig\"\r\n\"\"\r\n");
        const Result converted = runTool({QStringLiteral("convert"), QStringLiteral("--windows-1252"), latin});
        QCOMPARE(converted.status, int(WordListTool::Success));
        // Each text is now in single bytes of the code page, in quotes, with CRLF line ends as
        // before.
        QCOMPARE(bytesOf(latin), QByteArray("4\r\n8\r\n2\r\n\"caf\xE9\"\r\n\"\x80" "5 a cup\"\r\n\"fig\"\r\n\"\"\r\n"));

        const QByteArray greekBytes = "\xEF\xBB\xBF" "5\r\n8\r\n1\r\n\"\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\"\r\n\"A letter\"\r\n";
        const QString greek = writeFile(folder, QStringLiteral("GREEK.DAT"), greekBytes);
        // Characters the code page lacks are each named with their code point, in order of first
        // use, and the file keeps every byte.
        const Result refused = runTool({QStringLiteral("convert"), QStringLiteral("--windows-1252"), greek});
        QCOMPARE(refused.status, int(WordListTool::Error));
        QVERIFY2(refused.err.contains(QStringLiteral("cannot: \"\u03c9\" (U+03C9), \"\u03bc\" (U+03BC), \"\u03ad\" (U+03AD), "
                                                     "\"\u03b3\" (U+03B3), \"\u03b1\" (U+03B1); nothing was changed")),
                 qPrintable(refused.err));
        QCOMPARE(bytesOf(greek), greekBytes);
    }

    // The generator appends to a list in any alphabet without changing a character.
    void arithmeticKeepsTheTextOfTheList()
    {
        // --division --to 2 from the default start adds 1 ÷ 1, 2 ÷ 1 and 2 ÷ 2, and 1 ÷ 2 is left
        // out without fractions, so the count goes from 1 to 4. The header lengths stay 5 and 8,
        // as no new text is longer.
        QTemporaryDir folder;
        const QString list = writeFile(folder, QStringLiteral("GREEK.DAT"),
                                       "\xEF\xBB\xBF" "5\r\n8\r\n1\r\n\"\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\"\r\n\"A letter\"\r\n");
        const Result result = runTool({QStringLiteral("arithmetic"), QStringLiteral("--division"), QStringLiteral("--to"),
                                       QStringLiteral("2"), list});
        QCOMPARE(result.status, int(WordListTool::Success));
        const QByteArray bytes = bytesOf(list);
        // In a list with the UTF-8 mark the division sign is written as the two bytes C3 B7, not
        // as the single byte F7 used in Windows-1252 lists.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "5\r\n8\r\n4\r\n\"\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\"\r\n"));
        QVERIFY(bytes.contains("\"1 \xC3\xB7 1\""));
        QVERIFY(!bytes.contains('?'));
    }

    void aListNameThatIsNoUtf8IsWrittenUnderItsOwnBytes()
    {
        // A name made on an old shared drive: "L\xE9.DAT", Latin-1, not UTF-8.
        QTemporaryDir folder;
        // The name holds a byte that is not valid UTF-8, so the file is made with open() on the
        // raw bytes rather than through QFile.
        const QByteArray name = QFile::encodeName(folder.path()) + "/L\xE9.DAT";
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(handle >= 0);
        const QByteArray before = "3\r\n1\r\n1\r\n\"ant\"\r\n\"a\"\r\n";
        QCOMPARE(::write(handle, before.constData(), size_t(before.size())), ssize_t(before.size()));
        ::close(handle);

        // The shell hands the byte to the program as it is.
        QProcess process;
        // The shell passes the path to the program as bytes: printf turns the octal escape 351
        // into the byte 0xE9, which reaches the program unchanged as part of $1.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("exec \"$0\" arithmetic --addition --to 1 \"$1/$(printf 'L\\351.DAT')\""),
                       QStringLiteral(HANGMAN_RUNTIME_DIR "/hangman-wordlist"), folder.path()});
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

        QFile saved;
        const int readHandle = ::open(name.constData(), O_RDONLY);
        QVERIFY(readHandle >= 0);
        QVERIFY(saved.open(readHandle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        // One problem, 1 + 1, is appended to the same file: the count goes to 2, the longest
        // definition to 5, and the longest word stays 3.
        QCOMPARE(saved.readAll(), QByteArray("3\r\n5\r\n2\r\n\"ant\"\r\n\"a\"\r\n\"2\"\r\n\"1 + 1\"\r\n"));
        // Nothing under the name Qt would have made of it.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("L\uFFFD.DAT"))));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Runs the built program: export writes UTF-8 to standard output and exits with 0.
    void theProgramWritesUtf8AndExitsWithTheCommandsStatus()
    {
        const QString program = QStringLiteral(HANGMAN_RUNTIME_DIR "/hangman-wordlist");
        QProcess process;
        process.start(program, {QStringLiteral("export"), fixture(QStringLiteral("good.dat"))});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("caf\xc3\xa9\tA small restaurant"));

        // show on an old-format list exits with 3, writes nothing to standard output and starts
        // its error with the program's name.
        process.start(program, {QStringLiteral("show"), fixture(QStringLiteral("old-format.dat"))});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 3);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QVERIFY(process.readAllStandardError().startsWith("hangman-wordlist: "));
    }

    // A table saved in a legacy code page is read in the page --encoding names, each page
    // offered with bytes of its own script; without the option the same bytes are refused
    // as no UTF-8, with the way to read them.
    void importReadsTheLegacyCodePageNamed_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QString>("expected");

        QTest::addRow("windows-1250") << u"windows-1250"_s << QByteArray("\xBF\xF3\xB3w \x9Climak") << u"\u017c\u00f3\u0142w \u015blimak"_s;
        QTest::addRow("windows-1251") << u"windows-1251"_s << QByteArray("\xEA\xEE\xF2 \xB8\xE6") << u"\u043a\u043e\u0442 \u0451\u0436"_s;
        QTest::addRow("windows-1252") << u"windows-1252"_s << QByteArray("caf\xE9 \x80" "5") << u"caf\u00e9 \u20ac5"_s;
        QTest::addRow("windows-1253") << u"windows-1253"_s << QByteArray("\xE3\xDC\xF4\xE1 \xBF\xF1\xE1") << u"\u03b3\u03ac\u03c4\u03b1 \u038f\u03c1\u03b1"_s;
        QTest::addRow("windows-1254") << u"windows-1254"_s << QByteArray("a\xF0" "a\xE7 \xDDzmir") << u"a\u011fa\u00e7 \u0130zmir"_s;
        QTest::addRow("windows-1255") << u"windows-1255"_s << QByteArray("\xF9\xEC\xE5\xED") << u"\u05e9\u05dc\u05d5\u05dd"_s;
        QTest::addRow("windows-1256") << u"windows-1256"_s << QByteArray("\xD3\xE1\xC7\xE3") << u"\u0633\u0644\u0627\u0645"_s;
        QTest::addRow("windows-1257") << u"windows-1257"_s << QByteArray("\xE0\xFEuolas") << u"\u0105\u017euolas"_s;
        QTest::addRow("windows-1258") << u"windows-1258"_s << QByteArray("\xD0\xE0 N") << u"\u0110\u00e0 N"_s;
        QTest::addRow("ISO-8859-1") << u"ISO-8859-1"_s << QByteArray("caf\xE9") << u"caf\u00e9"_s;
        QTest::addRow("ISO-8859-2") << u"ISO-8859-2"_s << QByteArray("\xBF\xF3\xB3w \xB6limak") << u"\u017c\u00f3\u0142w \u015blimak"_s;
        QTest::addRow("ISO-8859-3") << u"ISO-8859-3"_s << QByteArray("\xB1ob\xBF") << u"\u0127ob\u017c"_s;
        QTest::addRow("ISO-8859-4") << u"ISO-8859-4"_s << QByteArray("\xB1\xBEuolas") << u"\u0105\u017euolas"_s;
        QTest::addRow("ISO-8859-5") << u"ISO-8859-5"_s << QByteArray("\xDA\xDE\xE2 \xF1\xD6") << u"\u043a\u043e\u0442 \u0451\u0436"_s;
        QTest::addRow("ISO-8859-6") << u"ISO-8859-6"_s << QByteArray("\xD3\xE4\xC7\xE5") << u"\u0633\u0644\u0627\u0645"_s;
        QTest::addRow("ISO-8859-7") << u"ISO-8859-7"_s << QByteArray("\xE3\xDC\xF4\xE1 \xBF\xF1\xE1") << u"\u03b3\u03ac\u03c4\u03b1 \u038f\u03c1\u03b1"_s;
        QTest::addRow("ISO-8859-8") << u"ISO-8859-8"_s << QByteArray("\xF9\xEC\xE5\xED") << u"\u05e9\u05dc\u05d5\u05dd"_s;
        QTest::addRow("ISO-8859-9") << u"ISO-8859-9"_s << QByteArray("a\xF0" "a\xE7 \xDDzmir") << u"a\u011fa\u00e7 \u0130zmir"_s;
        QTest::addRow("ISO-8859-10") << u"ISO-8859-10"_s << QByteArray("\xBFuolla") << u"\u014buolla"_s;
        QTest::addRow("ISO-8859-11") << u"ISO-8859-11"_s << QByteArray("\xB7\xD3\xB9\xD2") << u"\u0e17\u0e33\u0e19\u0e32"_s;
        QTest::addRow("ISO-8859-13") << u"ISO-8859-13"_s << QByteArray("\xE0\xFEuolas") << u"\u0105\u017euolas"_s;
        QTest::addRow("ISO-8859-14") << u"ISO-8859-14"_s << QByteArray("d\xF0r") << u"d\u0175r"_s;
        QTest::addRow("ISO-8859-15") << u"ISO-8859-15"_s << QByteArray("\xBDuvre \xA4" "5") << u"\u0153uvre \u20ac5"_s;
    }
    void importReadsTheLegacyCodePageNamed()
    {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, word);
        QFETCH(QString, expected);

        QTemporaryDir folder;
        const QString text = writeFile(folder, u"words.csv"_s, "yew;A tree.\r\n" + word + ";A sample.\r\n");
        const QString list = folder.filePath(u"LIST.DAT"_s);
        // No list may appear after this refusal, so the import with --encoding below writes into
        // an empty place.
        const Result refused = runTool({u"import"_s, text, list});
        QCOMPARE(refused.status, int(WordListTool::Error));
        QVERIFY2(refused.err.contains(text + u", line 2: not UTF-8 text\n"_s), qPrintable(refused.err));
        QVERIFY2(!refused.err.contains(u"line 1:"_s), qPrintable(refused.err));
        QVERIFY2(refused.err.contains(u"if it was saved in a legacy code page, name it with --encoding, as in --encoding "_s),
                 qPrintable(refused.err));
        QVERIFY(!QFile::exists(list));

        // The page is named as the row gives it; the pairs read back must match exactly, header
        // line included.
        const Result imported = runTool({u"import"_s, u"--encoding"_s, encoding, text, list});
        QCOMPARE(imported.status, int(WordListTool::Success));
        QCOMPARE(WordListFormat::read(list).pairs, (Pairs{{u"yew"_s, u"A tree."_s}, {expected, u"A sample."_s}}));
    }

    // Bytes that are not text in the file's encoding are refused with their line, and
    // nothing is written: UTF-16 with half a surrogate pair or half a unit, a byte a
    // legacy page does not define, an encoding no page has.
    void importRefusesWhatIsNoTextInItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");

        // A complete UTF-16 little-endian first line with its byte order mark; the rows after it
        // add more text with sliced(2), which drops the second mark.
        const QByteArray fig = utf16(u"fig\tA fruit.\r\n"_s, false);
        // 0xD83D is a high surrogate with no low one after it, on the second line.
        QTest::addRow("utf16_lone_high_surrogate")
            << fig + utf16(u"ab\xD83D" "c\tA word.\r\nyew\tA tree.\r\n"_s, false).sliced(2) << QStringList()
            << u"line 2: not UTF-16 text"_s;
        QTest::addRow("utf16_lone_low_surrogate_big_endian")
            << utf16(u"fig\tA fruit.\nyew\tA tree.\n\xDE00\tA word.\n"_s, true) << QStringList() << u"line 3: not UTF-16 text"_s;
        // A stray byte after the last whole unit leaves half a unit, reported on the line it ends.
        QTest::addRow("utf16_trailing_odd_byte")
            << fig + utf16(u"yew\tA tree."_s, false).sliced(2) + "x" << QStringList() << u"line 2: not UTF-16 text"_s;
        QTest::addRow("windows-1250_undefined_byte")
            << QByteArray("fig;A fruit.\n\x81yew;A tree.\n") << QStringList{u"--encoding"_s, u"cp1250"_s}
            << u"line 2: not windows-1250 text"_s;
        QTest::addRow("windows-1257_undefined_byte")
            << QByteArray("fig;A fruit.\n\xA1yew;A tree.\n") << QStringList{u"--encoding"_s, u"1257"_s}
            << u"line 2: not windows-1257 text"_s;
        QTest::addRow("unknown_encoding")
            << QByteArray("fig;A fruit.\n") << QStringList{u"--encoding"_s, u"klingon"_s}
            << u"unknown encoding \"klingon\": --encoding takes one of UTF-8, windows-1250"_s;
        // --encoding applies to tables only; a KVTML document given with it is refused.
        QTest::addRow("encoding_of_a_kvtml_document")
            << bytesOf(fixture(u"animals.kvtml"_s)) << QStringList{u"--encoding"_s, u"windows-1250"_s}
            << u"--encoding tells how a table is encoded"_s;
    }
    void importRefusesWhatIsNoTextInItsEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, options);
        QFETCH(QString, message);

        QTemporaryDir folder;
        const QString text = writeFile(folder, u"words.txt"_s, bytes);
        const QString list = folder.filePath(u"LIST.DAT"_s);
        const Result result = runTool(QStringList{u"import"_s} + options + QStringList{text, list});
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(!QFile::exists(list));
    }

    // A symbolic link that leads to no file is left as it is, with or without --force:
    // the file it names is not made, and the link is not replaced by one.
    void importLeavesALinkThatLeadsNowhere_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<bool>("force");
        QTest::addRow("dangling") << false << false;
        QTest::addRow("dangling_forced") << false << true;
        QTest::addRow("loop") << true << false;
        QTest::addRow("loop_forced") << true << true;
    }
    // Makes LIST.DAT a link to a missing file or, with loop, to OTHER.DAT, which links back to it.
    // The import must neither make the target nor replace the link: the link must still point
    // where it did.
    void importLeavesALinkThatLeadsNowhere()
    {
        QFETCH(bool, loop);
        QFETCH(bool, force);

        QTemporaryDir folder;
        const QString link = folder.filePath(u"LIST.DAT"_s);
        const QString target = folder.filePath(loop ? u"OTHER.DAT"_s : u"MISSING.DAT"_s);
        // QFile::link makes a symbolic link without the target existing, which is what gives a
        // link leading nowhere.
        QVERIFY(QFile::link(target, link));
        if (loop)
            QVERIFY(QFile::link(link, target));
        QStringList arguments{u"import"_s, fixture(u"words.txt"_s), link};
        if (force)
            arguments << u"--force"_s;
        const Result result = runTool(arguments);
        QCOMPARE(result.status, int(WordListTool::Error));
        QVERIFY2(result.err.contains(link + u" is a symbolic link to a file that does not exist; nothing was written"_s),
                 qPrintable(result.err));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        // Two links in the loop case and one otherwise; any extra entry would be a file the import
        // created.
        QCOMPARE(entriesOf(folder).size(), loop ? 2 : 1);
    }
};

// A core application is enough: no test here shows a window.
QTEST_GUILESS_MAIN(TestHangmanWordList)
#include "tst_hangmanwordlist.moc"
