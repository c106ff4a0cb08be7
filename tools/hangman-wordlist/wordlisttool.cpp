/*
 * Runs the command-line tool. run() finds the command named by the first argument, checks that
 * command's own options and operand count, and calls it with this object. Commands reach input
 * through readInput(), readListBytes() and openList(), which tell a current list from an old one
 * or from no list and print why a file is refused. fail(), warn() and note() write to the error
 * stream and flush it at once. When m_input is set it stands in for the process's standard input,
 * and the backup path comes from the program folder given at construction.
 */
#include "wordlisttool.h"

#include "diagnostics/failure.h"
#include "wordlists/gametext.h"
#include "wordlists/oldlistconverter.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString programName = QStringLiteral("hangman-wordlist");

// Only these exact spellings count, and only as the first argument; after a command name, help is
// handled by the parser.
bool isHelp(const QString &argument)
{
    return argument == QStringLiteral("--help") || argument == QStringLiteral("-h");
}

} // namespace

WordListTool::WordListTool(QTextStream &out, QTextStream &err, QString programFolder)
    : m_out(out)
    , m_err(err)
    , m_programFolder(std::move(programFolder))
{
}

// The list is built anew on each call, and its order is the order in which usage() lists the
// commands.
QList<ToolCommand> WordListTool::commands()
{
    return {showCommand(), checkCommand(), exportCommand(), importCommand(), convertCommand(), arithmeticCommand()};
}

QString WordListTool::version()
{
    return QStringLiteral(HANGMAN_VERSION);
}

QString WordListTool::backupPath() const
{
    return OldListConverter::backupPath(m_programFolder);
}

QString WordListTool::usage() const
{
    QString text = tr("Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS\n"
                      "\n"
                      "Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be\n"
                      "\"-\" for standard input; only regular files are read by name.\n"
                      "\n"
                      "Commands:\n");
    // Each command's help starts at this column. A synopsis that would leave fewer than two spaces
    // before it gets a line of its own.
    constexpr qsizetype column = 30;
    for (const ToolCommand &command : commands()) {
        // A command that parses its own arguments supplies its help already laid out, indentation
        // included.
        if (command.runOwnArguments) {
            text += command.help;
            continue;
        }
        const QStringList lines = command.help.split(u'\n');
        QString first = u"  "_s + command.synopsis;
        // For example, "  show [--json] FILE" is 20 characters and 22 is not over 30, so its help
        // follows on the same line. "  convert [--windows-1252] FILE" is 31 characters and goes on
        // a line of its own.
        if (first.size() + 2 > column) {
            text += first + u'\n';
            first.clear();
        }
        // After a wrapped synopsis, first is empty, so leftJustified() gives 30 spaces of indent.
        text += first.leftJustified(column) + lines.first() + u'\n';
        for (const QString &line : lines.mid(1))
            text += QString(column, u' ') + line + u'\n';
    }
    text += tr("  --help                      print this help\n"
               "  --version                   print the version of the program\n"
               "\n"
               "show, export and check never change a file. A conversion keeps the old file as\n"
               "%1\n"
               "where the game keeps it too; each conversion replaces the copy of the one before.\n"
               "\n"
               "Exit status:\n"
               "  0  success (check: no problems found)\n"
               "  1  check found problems\n"
               "  2  error: bad arguments, a file that cannot be read or written, or a file that is\n"
               "     not a word list\n"
               "  3  the file is of the old fixed-record format and was not changed\n")
                .arg(backupPath());
    return text;
}

int WordListTool::fail(const QString &message)
{
    // Returning Error lets a caller write return fail(...).
    m_err << programName << ": " << message << '\n';
    m_err.flush();
    return Error;
}

void WordListTool::warn(const QString &message)
{
    m_err << programName << ": " << tr("warning: %1").arg(message) << '\n';
    m_err.flush();
}

void WordListTool::note(const QString &message)
{
    m_err << programName << ": " << tr("note: %1").arg(message) << '\n';
    m_err.flush();
}

QString WordListTool::quoted(QStringView text)
{
    constexpr qsizetype shown = 40;
    // A text of up to 50 characters is shown whole. A longer one shows its first 40 and its length
    // as GameText::length() counts it, so a cut of only a few characters is never made.
    if (text.size() <= shown + 10)
        return u'"' + text.toString() + u'"';
    qsizetype cut = shown;
    // A character beyond 16 bits is not cut in two.
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return tr("\"%1\u2026\" (%2 characters)").arg(text.first(cut).toString(), QString::number(GameText::length(text)));
}

QString WordListTool::counted(qsizetype count, const QString &one, const QString &many)
{
    // The count is put in with a plain replace of "%1" in many; only exactly 1 picks one, so 0
    // gives, for example, "0 problems found.".
    return count == 1 ? one : QString(many).replace(QStringLiteral("%1"), QString::number(count));
}

int WordListTool::run(const QStringList &arguments)
{
    if (arguments.isEmpty()) {
        // Without arguments, the usage goes to the error stream and the status is Error, since
        // nothing was asked for.
        m_err << usage();
        return Error;
    }
    const QString &name = arguments.first();
    if (isHelp(name)) {
        m_out << usage();
        return Success;
    }
    if (name == QStringLiteral("--version") || name == QStringLiteral("-v")) {
        m_out << programName << ' ' << version() << '\n';
        return Success;
    }
    const QList<ToolCommand> all = commands();
    const auto command = std::find_if(all.cbegin(), all.cend(), [&](const ToolCommand &c) { return c.name == name; });
    if (command == all.cend())
        return fail(tr("unknown command \"%1\" (see hangman-wordlist --help)").arg(name));

    // Such a command gets everything after its name unparsed, --help included.
    if (command->runOwnArguments)
        return command->runOwnArguments(*this, arguments.mid(1));

    QCommandLineParser parser;
    // Options after an operand still count as options, so "show FILE --json" works like "show
    // --json FILE".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    parser.addOptions(command->options);
    // The program name is put first because QCommandLineParser takes the first argument to be the
    // program's.
    if (!parser.parse(QStringList{programName} + arguments.mid(1))) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // The parser gives option names without dashes. A one-letter name is shown back with
            // one dash, and a longer one with two.
            const QString option = unknown.first();
            return fail(tr("unknown option %1 for %2 (see hangman-wordlist --help)")
                            .arg(option.size() == 1 ? u"-"_s + option : u"--"_s + option, name));
        }
        return fail(parser.errorText());
    }
    if (parser.isSet(help)) {
        m_out << usage();
        return Success;
    }
    const QStringList operands = parser.positionalArguments();
    // Each command states an exact operand count; any other count prints that command's synopsis
    // and fails.
    if (operands.size() != command->operands)
        return fail(tr("usage: hangman-wordlist %1").arg(command->synopsis));
    return command->run(*this, parser, operands);
}

std::optional<QByteArray> WordListTool::readInput(const QString &path, bool whole)
{
    try {
        if (path == QStringLiteral("-")) {
            QFile standardInput;
            // A set m_input replaces the process's standard input; otherwise stdin is opened here
            // for this read only.
            QIODevice *input = m_input;
            if (!input) {
                if (!standardInput.open(stdin, QIODevice::ReadOnly))
                    throw Failure::fileAccess(tr("standard input"), standardInput.errorString());
                input = &standardInput;
            }
            return WordListFormat::readListStream(*input, tr("standard input"), whole);
        }
        return WordListFormat::readListFile(path, whole);
    } catch (const Failure &failure) {
        // A missing file gets a short message; any other failure prints the Failure's own
        // description.
        if (failure.number() == Failure::FileNotFound)
            fail(tr("%1: no such file").arg(path));
        else
            fail(failure.description());
        return std::nullopt;
    }
}

std::optional<QByteArray> WordListTool::readListBytes(const QString &path, int &status)
{
    // Messages name "-" as standard input rather than by the dash.
    return judgeList(readInput(path), path == QStringLiteral("-") ? tr("standard input") : path, status);
}

std::optional<QByteArray> WordListTool::judgeList(std::optional<QByteArray> bytes, const QString &name, int &status)
{
    // readInput() has already printed why it failed, so only the status is set here.
    if (!bytes) {
        status = Error;
        return std::nullopt;
    }
    switch (WordListFormat::listKind(*bytes)) {
    case WordListFormat::ListKind::WordList:
        return bytes;
    case WordListFormat::ListKind::NotAList:
        status = fail(WordListFormat::notAListMessage(name));
        return std::nullopt;
    case WordListFormat::ListKind::OldList:
        // An old list gets its own status, 3, so a script can tell it from an error; the message
        // points to convert.
        status = OldFormat;
        fail(tr("%1 is of the old fixed-record format and was not changed; 'hangman-wordlist convert' converts it")
                 .arg(name));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WordListTool::OpenedList> WordListTool::openList(const QString &path, int &status)
{
    const bool standardInput = path == QStringLiteral("-");
    OpenedList list;
    list.name = standardInput ? tr("standard input") : path;
    try {
        // A set m_input is used as it is and is not owned. Any device opened here is held in
        // ownDevice, so it lives as long as the stream that reads it.
        QIODevice *device = m_input;
        if (!standardInput) {
            auto file = std::make_unique<QFile>();
            WordListFormat::openListFile(*file, path);
            list.ownDevice = std::move(file);
            device = list.ownDevice.get();
        } else if (!device) {
            auto file = std::make_unique<QFile>();
            if (!file->open(stdin, QIODevice::ReadOnly))
                throw Failure::fileAccess(list.name, file->errorString());
            list.ownDevice = std::move(file);
            device = list.ownDevice.get();
        }
        // The start tells a list from what is none, as readInput() tells them.
        QByteArray head;
        // A read may return fewer bytes than asked, as a pipe does, so reading goes on until the
        // head is full or the input ends.
        while (head.size() < WordListFormat::listHeadBytes) {
            const QByteArray read = device->read(WordListFormat::listHeadBytes - head.size());
            if (read.isEmpty())
                break;
            head += read;
        }
        if (WordListFormat::listKind(head) != WordListFormat::ListKind::WordList) {
            // No list, or an old one (bounded by its record count): judged on all its
            // bytes, as before.
            std::optional<QByteArray> bytes = head;
            // A named file is read again whole from its start. Standard input cannot be read
            // again, so only an old list is read on past the head to its end; for anything else
            // the head alone is judged.
            if (!standardInput)
                bytes = readInput(path);
            else if (WordListFormat::listKind(head) == WordListFormat::ListKind::OldList)
                bytes = head + WordListFormat::readListStream(*device, list.name, true);
            std::optional<QByteArray> judged = judgeList(std::move(bytes), list.name, status);
            if (!judged)
                return std::nullopt;
            // A list after all (its first field longer than the start): read from memory.
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(*judged);
            buffer->open(QIODevice::ReadOnly);
            list.ownDevice = std::move(buffer);
            device = list.ownDevice.get();
            head.clear();
        }
        // The head bytes already taken from the device are handed to the stream, so the stream
        // reads the list from its first byte.
        list.stream = std::make_unique<WordListFormat::ListStream>(*device, list.name, std::move(head));
    } catch (const Failure &failure) {
        // Failures are reported as readInput() reports them, with the status set to Error.
        status = Error;
        if (failure.number() == Failure::FileNotFound)
            fail(tr("%1: no such file").arg(path));
        else
            fail(failure.description());
        return std::nullopt;
    }
    return list;
}
