/*
 * Runs the "arithmetic" subcommand: it turns the options into an ArithmeticProblems::Request,
 * loads LIST.DAT into a WordList as the editor holds it, lets addProblems append to that list,
 * then saves it in entry order. A missing file starts an empty list, while a folder, a file that
 * is no list, or a list of the old format stops the command before anything is generated. Each
 * refusal goes through fail, which prints to the error stream and yields the tool's error status.
 * Any failure reported by addProblems, or zero problems added, also means nothing is written.
 * arithmeticCommand registers the command with the tool.
 */
#include "arithmeticcommand.h"

#include "streamprompter.h"
#include "wordlisttool.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/failure.h"
#include "diagnostics/tracelog.h"
#include "editor/arithmeticproblems.h"
#include "wordlists/filename.h"
#include "wordlists/numbertext.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QTextStream>

#include <optional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Fills list with the entries of the file at path as the editor holds them: every
// word and definition pair in file order, each word in the box trimmed. All pairs are
// taken, whatever the header counts, so that saving loses none of them.
void fill(WordList &list, const WordListFormat::Contents &contents)
{
    // Each item pairs the trimmed word the box shows with the index its record gets in WordTable.
    // The index is read before the record is appended, so the first pair gets 0, the second 1, and
    // so on.
    QList<WordListModel::Item> items;
    items.reserve(contents.pairs.size());
    list.WordTable.reserve(contents.pairs.size());
    for (const auto &[word, definition] : contents.pairs) {
        items.append({WordListFormat::trimSpaces(word), int(list.WordTable.size())});
        list.WordTable.append(WordRecord{word, definition, false});
    }
    // The box gets its items only after the table is complete, so every index it holds names an
    // existing record.
    list.DatabaseBox().setItems(std::move(items));
    // Kept so that the save at the end writes the same language back into the header.
    list.LanguageCode = contents.language;
}

} // namespace

// The streams are held by reference, so they must outlive the command; arithmeticCommand builds a
// fresh command from the tool's streams for each run.
ArithmeticCommand::ArithmeticCommand(QTextStream &out, QTextStream &err)
    : m_out(out)
    , m_err(err)
{
}

// The same text serves as the tool's help for the command and follows the synopsis on --help.
QString ArithmeticCommand::usage()
{
    return tr("  arithmetic [OPTIONS] LIST.DAT  append arithmetic problems to LIST.DAT (a new list when\n"
              "                              it does not exist): the answer is the word (\"12\"), the\n"
              "                              problem the definition (\"3 x 4\"); the list is saved in\n"
              "                              entry order. The game plays such a list with digit\n"
              "                              tiles; its help page \"Arithmetic lists\" (Help in the\n"
              "                              game, or F1 in the editor's Add Math Functions window)\n"
              "                              tells more\n"
              "      --addition, --subtraction, --multiplication, --division\n"
              "                              the operations to make (all four when none is named)\n"
              "      --from N, --to N        the range of both numbers (default 1 to 10), in either\n"
              "                              order; 2.5 counts as 2 and 3.5 as 4\n"
              "      --all                   every pair of numbers of the range (the default)\n"
              "      --random N              N pairs drawn at random for each operation\n"
              "      --seed N                draw the same pairs for the same N\n"
              "      --negative              allow subtractions with a negative answer\n"
              "      --fractions             allow divisions with a remainder (\"7 \u00f7 2\" gives \"3 1/2\")\n");
}

// Prefixes the tool's name and flushes at once, so the message is out before the process exits. It
// returns the error status so callers can write "return fail(...)".
int ArithmeticCommand::fail(const QString &message)
{
    m_err << "hangman-wordlist: " << message << '\n';
    m_err.flush();
    return WordListTool::Error;
}

int ArithmeticCommand::run(const QStringList &arguments)
{
    using namespace ArithmeticProblems;

    QCommandLineParser parser;
    const QCommandLineOption addition(u"addition"_s);
    const QCommandLineOption subtraction(u"subtraction"_s);
    const QCommandLineOption multiplication(u"multiplication"_s);
    const QCommandLineOption division(u"division"_s);
    // The defaults "1" and "10" are what value() gives when --from or --to is absent, so the range
    // is always read from text.
    const QCommandLineOption from(u"from"_s, QString(), u"N"_s, u"1"_s);
    const QCommandLineOption to(u"to"_s, QString(), u"N"_s, u"10"_s);
    const QCommandLineOption all(u"all"_s);
    const QCommandLineOption random(u"random"_s, QString(), u"N"_s);
    const QCommandLineOption seed(u"seed"_s, QString(), u"N"_s);
    const QCommandLineOption negative(u"negative"_s);
    const QCommandLineOption fractions(u"fractions"_s);
    parser.addOptions({addition, subtraction, multiplication, division, from, to, all, random, seed, negative, fractions});

    const auto synopsis = u"usage: hangman-wordlist arithmetic [--addition] [--subtraction] [--multiplication] "
                          "[--division] [--from N] [--to N] [--all | --random N] [--negative] [--fractions] "
                          "[--seed N] LIST.DAT"_s;
    // The raw arguments are searched before parsing, so --help prints the help even next to
    // options the parser would reject.
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        m_out << synopsis << u"\n\n"_s << usage();
        m_out.flush();
        return WordListTool::Success;
    }
    // The parser takes its first argument as the program name, so "arithmetic" is put in front;
    // without it the first real option would be swallowed.
    if (!parser.parse(QStringList{u"arithmetic"_s} + arguments))
        return fail(parser.errorText() + u'\n' + synopsis);
    // Exactly one LIST.DAT: none, or two or more, prints the synopsis as the error.
    if (parser.positionalArguments().size() != 1)
        return fail(synopsis);
    const QString path = parser.positionalArguments().first();

    Request request;
    request.operations = operationsOf(parser.isSet(addition), parser.isSet(subtraction), parser.isSet(multiplication),
                                      parser.isSet(division));
    // Naming no operation means all four, as the help says.
    if (request.operations.isEmpty())
        request.operations = operationsOf(true, true, true, true);

    // The range as the generator reads it: each end rounded to a whole number (a half to
    // the even one), a range given backwards taken forwards.
    const auto rangeEnd = [&](const QCommandLineOption &option) { return NumberText::toInt16(parser.value(option)); };
    // An empty result means the text is no number or lies outside the qint16 range, for example
    // "--to 40000".
    const std::optional<qint16> first = rangeEnd(from);
    const std::optional<qint16> last = rangeEnd(to);
    if (!first || !last) {
        return fail(tr("bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written")
                        .arg(parser.value(from), parser.value(to)));
    }
    // A backwards range is taken forwards: "--from 10 --to 3" becomes 3 to 10.
    request.from = std::min(*first, *last);
    request.to = std::max(*first, *last);

    // Since --all is the default anyway, it only matters for this conflict check.
    if (parser.isSet(all) && parser.isSet(random))
        return fail(tr("--all and --random exclude each other; nothing was written"));
    request.allCombinations = !parser.isSet(random);
    if (parser.isSet(random)) {
        bool whole = false;
        const int count = parser.value(random).toInt(&whole);
        // The count is checked as an int against largestEntryCount before it is narrowed to
        // qint16.
        if (!whole || count < 1 || count > largestEntryCount) {
            return fail(tr("bad count %1: --random takes a whole number from 1 to %2; nothing was written")
                            .arg(parser.value(random))
                            .arg(largestEntryCount));
        }
        request.count = qint16(count);
    }
    request.format = {parser.isSet(negative), parser.isSet(fractions)};

    // The generator is securely seeded by default, so runs differ; --seed reseeds it so that the
    // same N draws the same pairs. toUInt refuses "-1" and text that is no number.
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    if (parser.isSet(seed)) {
        bool valid = false;
        const quint32 value = parser.value(seed).toUInt(&valid);
        if (!valid)
            return fail(tr("bad seed %1: --seed takes a whole number from 0 to 4294967295").arg(parser.value(seed)));
        generator.seed(value);
    }

    // The list as the editor would hold it; a missing file starts empty.
    // Looked at by the name's bytes, as every read and write of it is.
    struct stat status {};
    // A failed stat counts as no file, and the list then starts empty.
    const bool exists = ::stat(FileName::toNative(path).constData(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        return fail(tr("%1 is a folder, not a word list").arg(path));
    std::optional<WordListFormat::Contents> contents;
    if (exists) {
        try {
            const QByteArray bytes = WordListFormat::readBytes(path);
            // The old format gets its own exit status and message instead of going through fail,
            // so scripts can tell it apart from an error.
            const WordListFormat::ListKind kind = WordListFormat::listKind(bytes);
            if (kind == WordListFormat::ListKind::NotAList)
                return fail(WordListFormat::notAListMessage(path));
            if (kind == WordListFormat::ListKind::OldList) {
                m_err << "hangman-wordlist: "
                      << tr("%1 is of the old fixed-record format and was not changed; "
                            "'hangman-wordlist convert' converts it")
                             .arg(path)
                      << '\n';
                return WordListTool::OldFormat;
            }
            contents = WordListFormat::parse(bytes);
        } catch (const Failure &failure) {
            // Reading and parsing report trouble by throwing Failure, and the description goes
            // into the message.
            return fail(tr("cannot read %1: %2").arg(path, failure.description()));
        }
    }

    // Nothing here logs or asks: the list object needs a log and a reporter all the same.
    TraceLog log{QString()};
    StreamPrompter prompter(m_err);
    ErrorReporter errors(log, prompter);
    WordList list(log, errors, prompter, QString());
    if (contents)
        fill(list, *contents);

    std::optional<Failure> failure;
    // The first lambda gives addProblems random doubles from the seeded generator. The second
    // stores the failure it is handed and answers false; any stored failure means the file is left
    // as it was.
    const Outcome outcome = addProblems(list, request, [&generator] { return generator.generateDouble(); },
                                        [&failure](const Failure &f) {
                                            failure = f;
                                            return false;
                                        });
    if (failure)
        return fail(tr("%1 Nothing was written to %2.").arg(failure->description(), path));
    // The "nothing was written" message holds here too, because the save below has not run yet.
    if (outcome.added == 0)
        return fail(tr("no problem can be made from the range %1 to %2; nothing was written")
                        .arg(request.from)
                        .arg(request.to));

    // The positions are table indices in entry order. The header is computed from these same
    // positions, so its counts match the entries written, and their number is the total reported
    // below.
    const QList<int> positions =
        WordListFormat::savedPositions(list.DatabaseBox(), list.WordTable, WordListFormat::SaveOrder::Entry);
    try {
        WordListFormat::WriteHeader header = WordListFormat::headerFor(list.WordTable, positions);
        // Copied from the list, so a loaded list's language survives the save.
        header.language = list.LanguageCode;
        WordListFormat::write(path, header, list.WordTable, positions);
    } catch (const Failure &writeFailure) {
        return fail(tr("cannot write %1: %2").arg(path, writeFailure.description()));
    }
    // The written count includes entries already in the file: adding 100 problems to a list of 12
    // reports 100 added and 112 written.
    m_out << tr("%1: %2 problems added, %3 entries written").arg(path).arg(outcome.added).arg(positions.size()) << '\n';
    return WordListTool::Success;
}

// Registers the command: the help comes from usage(), and runOwnArguments gets the arguments after
// the command's name.
ToolCommand arithmeticCommand()
{
    ToolCommand command;
    command.name = u"arithmetic"_s;
    command.synopsis = u"arithmetic [OPTIONS] LIST.DAT"_s;
    command.help = ArithmeticCommand::usage();
    command.runOwnArguments = [](WordListTool &tool, const QStringList &arguments) {
        return ArithmeticCommand(tool.out(), tool.err()).run(arguments);
    };
    return command;
}
