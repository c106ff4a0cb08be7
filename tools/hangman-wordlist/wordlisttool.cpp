#include "wordlisttool.h"

#include "arithmeticcommand.h"
#include "listchecker.h"
#include "streamprompter.h"
#include "tabbedtext.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/failure.h"
#include "diagnostics/tracelog.h"
#include "wordlists/wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// The most entries a header's 16-bit count can describe.
constexpr qsizetype maximumEntries = 32767;

QString jsonString(const QString &text)
{
    QString json;
    json.reserve(text.size() + 2);
    json += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': json += QStringLiteral("\\\""); break;
        case u'\\': json += QStringLiteral("\\\\"); break;
        case u'\n': json += QStringLiteral("\\n"); break;
        case u'\r': json += QStringLiteral("\\r"); break;
        case u'\t': json += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                json += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                json += c;
        }
    }
    json += u'"';
    return json;
}

// The characters of text that Windows-1252 has no code for, each named once.
QString unencodableCharacters(const QString &text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (WordListFormat::canEncode(character))
            continue;
        const char32_t code = character.toUcs4().value(0);
        const QString name = QStringLiteral("\"%1\" (U+%2)").arg(character, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
        if (!found.contains(name))
            found << name;
    }
    return found.join(QStringLiteral(", "));
}

QString headerNumber(const std::optional<qint16> &value)
{
    return value ? QString::number(*value) : QStringLiteral("0");
}

} // namespace

WordListTool::WordListTool(QTextStream &out, QTextStream &err, QString programFolder)
    : m_out(out)
    , m_err(err)
    , m_programFolder(std::move(programFolder))
{
}

QString WordListTool::usage()
{
    return tr("Usage: hangman-wordlist COMMAND [ARGUMENTS]\n"
              "\n"
              "Reads, checks and writes Tamblor Hangman word lists (.DAT files).\n"
              "\n"
              "Commands:\n"
              "  show [--json] FILE          print the header numbers and every entry as read\n"
              "  convert FILE                convert an old-format list in place, as the game does;\n"
              "                              the old file is kept as DB.TMP beside this tool\n"
              "  import TEXTFILE LIST.DAT    write LIST.DAT from UTF-8 lines \"word<TAB>definition\"\n"
              "                              (the definition may be left out), in the lines' order\n"
              "  export LIST.DAT             print the list as UTF-8 lines \"word<TAB>definition\"\n"
              "  check FILE                  report problems: header count, long words, words with\n"
              "                              no letter A to Z, duplicates, text that is not Windows-1252\n"
              "%1"
              "  --help                      print this help\n"
              "\n"
              "show, export and check never change a file.\n"
              "\n"
              "Exit status:\n"
              "  0  success (check: no problems found)\n"
              "  1  check found problems\n"
              "  2  error: bad arguments, or a file that cannot be read or written\n"
              "  3  the file is of the old fixed-record format and was not changed\n")
        .arg(ArithmeticCommand::usage());
}

int WordListTool::fail(const QString &message)
{
    m_err << "hangman-wordlist: " << message << '\n';
    m_err.flush();
    return Error;
}

int WordListTool::run(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        m_out << usage();
        return Success;
    }
    if (arguments.isEmpty()) {
        m_err << usage();
        return Error;
    }

    const QString command = arguments.first();
    // The generator's options are its own.
    if (command == QStringLiteral("arithmetic"))
        return ArithmeticCommand(m_out, m_err).run(arguments.mid(1));
    QStringList operands;
    bool json = false;
    bool optionsEnded = false;
    for (const QString &argument : arguments.mid(1)) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && command == QStringLiteral("show") && argument == QStringLiteral("--json")) {
            json = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            return fail(tr("unknown option %1 for %2 (see hangman-wordlist --help)").arg(argument, command));
        } else {
            operands << argument;
        }
    }

    const auto wrongOperands = [this](const QString &synopsis) {
        return fail(tr("usage: hangman-wordlist %1").arg(synopsis));
    };
    if (command == QStringLiteral("show"))
        return operands.size() == 1 ? show(operands.at(0), json) : wrongOperands(QStringLiteral("show [--json] FILE"));
    if (command == QStringLiteral("convert"))
        return operands.size() == 1 ? convert(operands.at(0)) : wrongOperands(QStringLiteral("convert FILE"));
    if (command == QStringLiteral("import"))
        return operands.size() == 2 ? importText(operands.at(0), operands.at(1))
                                    : wrongOperands(QStringLiteral("import TEXTFILE LIST.DAT"));
    if (command == QStringLiteral("export"))
        return operands.size() == 1 ? exportList(operands.at(0)) : wrongOperands(QStringLiteral("export LIST.DAT"));
    if (command == QStringLiteral("check"))
        return operands.size() == 1 ? check(operands.at(0)) : wrongOperands(QStringLiteral("check FILE"));
    return fail(tr("unknown command \"%1\" (see hangman-wordlist --help)").arg(command));
}

std::optional<WordListFormat::Contents> WordListTool::readList(const QString &path, int &status)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        status = fail(tr("%1: no such file").arg(path));
        return std::nullopt;
    }
    if (info.isDir()) {
        status = fail(tr("%1 is a folder, not a word list").arg(path));
        return std::nullopt;
    }
    try {
        if (!WordListFormat::isCurrentFormat(path)) {
            m_err << "hangman-wordlist: "
                  << tr("%1 is of the old fixed-record format and was not changed; "
                        "'hangman-wordlist convert' converts it")
                         .arg(path)
                  << '\n';
            status = OldFormat;
            return std::nullopt;
        }
        return WordListFormat::read(path);
    } catch (const Failure &failure) {
        status = fail(tr("cannot read %1: %2").arg(path, failure.description()));
        return std::nullopt;
    }
}

int WordListTool::show(const QString &path, bool json)
{
    int status = Success;
    const std::optional<WordListFormat::Contents> contents = readList(path, status);
    if (!contents)
        return status;
    const WordListFormat::Header &header = contents->header;

    if (json) {
        m_out << "{\"header\": [" << headerNumber(header.longestWord) << ", " << headerNumber(header.longestDefinition)
              << ", " << headerNumber(header.count) << "], \"entries\": [";
        for (qsizetype i = 0; i < contents->pairs.size(); ++i) {
            const auto &[word, definition] = contents->pairs.at(i);
            m_out << (i == 0 ? "\n" : ",\n") << "  {\"word\": " << jsonString(word)
                  << ", \"definition\": " << jsonString(definition) << '}';
        }
        m_out << (contents->pairs.isEmpty() ? "]}\n" : "\n]}\n");
        return Success;
    }

    const auto number = [](const std::optional<qint16> &value) {
        return value ? QString::number(*value) : tr("0 (not a number)");
    };
    m_out << tr("Longest word length: %1").arg(number(header.longestWord)) << '\n'
          << tr("Longest definition length: %1").arg(number(header.longestDefinition)) << '\n'
          << tr("Entry count: %1").arg(number(header.count)) << '\n'
          << tr("Pairs in the file: %1").arg(contents->pairs.size()) << '\n';
    for (qsizetype i = 0; i < contents->pairs.size(); ++i) {
        const auto &[word, definition] = contents->pairs.at(i);
        m_out << i + 1 << ": \"" << word << "\" \"" << definition << "\"\n";
    }
    return Success;
}

int WordListTool::convert(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fail(tr("%1: no such file").arg(path));
    if (info.isDir())
        return fail(tr("%1 is a folder, not a word list").arg(path));
    try {
        if (WordListFormat::isCurrentFormat(path)) {
            m_out << tr("%1 is already in the current format; nothing was changed.").arg(path) << '\n';
            return Success;
        }
    } catch (const Failure &failure) {
        return fail(tr("cannot read %1: %2").arg(path, failure.description()));
    }

    // The program's own conversion. It records a failure in the trace log only, so the
    // trace goes to a private folder from which a failure can be reported here.
    QTemporaryDir traceFolder;
    TraceLog log(traceFolder.path());
    log.LogEnabled = traceFolder.isValid();
    StreamPrompter prompter(m_err);
    ErrorReporter errors(log, prompter);
    {
        WordList list(log, errors, prompter, m_programFolder);
        list.UpdateDatabase(path);
    }
    const QString backup = QDir(m_programFolder).filePath(QStringLiteral("DB.TMP"));

    QString trace;
    if (QFile traceFile(log.path()); traceFile.open(QIODevice::ReadOnly))
        trace = QString::fromUtf8(traceFile.readAll());
    const QString reportStart = QStringLiteral("ERROR!\r\n\r\nActive Form: ");
    bool converted = false;
    try {
        converted = WordListFormat::isCurrentFormat(path);
    } catch (const Failure &) {
        converted = false;
    }
    if (!converted || trace.contains(reportStart)) {
        QString reason = tr("the converted file cannot be read");
        const qsizetype report = trace.indexOf(reportStart);
        const QString descriptionLabel = QStringLiteral("\r\nDescription: ");
        const qsizetype description = report < 0 ? -1 : trace.indexOf(descriptionLabel, report);
        if (description >= 0) {
            const qsizetype begin = description + descriptionLabel.size();
            reason = trace.mid(begin, trace.indexOf(u'\r', begin) - begin);
        }
        return fail(tr("converting %1 failed: %2. If the old file was copied before the failure, it is in %3")
                        .arg(path, reason, backup));
    }
    m_out << tr("Converted %1 to the current format; the old file is kept in %2").arg(path, backup) << '\n';
    return Success;
}

int WordListTool::importText(const QString &textPath, const QString &listPath)
{
    QFile text(textPath);
    if (QFileInfo(textPath).isDir() || !text.open(QIODevice::ReadOnly))
        return fail(tr("cannot read %1: %2").arg(textPath, text.errorString()));
    const TabbedText::Parsed parsed = TabbedText::parse(text.readAll());

    QStringList errors;
    for (const int number : parsed.invalidLines)
        errors << tr("%1, line %2: not UTF-8 text").arg(textPath).arg(number);
    QList<WordRecord> entries;
    for (const TabbedText::Line &line : parsed.lines) {
        const QString unencodable = unencodableCharacters(line.record.Word + line.record.Definition);
        if (!unencodable.isEmpty()) {
            errors << tr("%1, line %2: a word list cannot hold %3").arg(textPath).arg(line.number).arg(unencodable);
            continue;
        }
        // The editor's save leaves out an entry whose word is empty once its spaces are removed.
        if (WordListFormat::isBlank(line.record.Word)) {
            if (!WordListFormat::isBlank(line.record.Definition))
                m_err << "hangman-wordlist: " << tr("%1, line %2: no word; the line is left out").arg(textPath).arg(line.number)
                      << '\n';
            continue;
        }
        entries << line.record;
    }
    if (!errors.isEmpty()) {
        for (const QString &error : std::as_const(errors))
            m_err << "hangman-wordlist: " << error << '\n';
        return fail(tr("nothing was written to %1").arg(listPath));
    }
    if (entries.isEmpty())
        return fail(tr("This word list does not contain any words. It will not be saved."));
    if (entries.size() > maximumEntries)
        return fail(tr("%1 holds %2 words, but a word list holds at most %3; nothing was written")
                        .arg(textPath).arg(entries.size()).arg(maximumEntries));

    try {
        WordListFormat::write(listPath, WordListFormat::headerFor(entries), entries);
    } catch (const Failure &failure) {
        return fail(tr("cannot write %1: %2").arg(listPath, failure.description()));
    }
    m_out << tr("%1: %2 entries written").arg(listPath).arg(entries.size()) << '\n';
    return Success;
}

int WordListTool::exportList(const QString &path)
{
    int status = Success;
    const std::optional<WordListFormat::Contents> contents = readList(path, status);
    if (!contents)
        return status;
    m_out << TabbedText::format(contents->pairs);
    return Success;
}

int WordListTool::check(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fail(tr("%1: no such file").arg(path));
    if (info.isDir())
        return fail(tr("%1 is a folder, not a word list").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();

    // The bytes read once serve the format test and the reading.
    if (!WordListFormat::hasNumericFirstField(bytes)) {
        m_out << tr("%1: old fixed-record format; 'hangman-wordlist convert' converts it").arg(path) << '\n';
        return OldFormat;
    }
    const WordListFormat::Contents contents = WordListFormat::parse(bytes);

    const WordListFormat::Header &header = contents.header;
    m_out << tr("%1: current word list format").arg(path) << '\n'
          << tr("header: longest word %1, longest definition %2, entry count %3; %4 pairs in the file")
                 .arg(headerNumber(header.longestWord), headerNumber(header.longestDefinition),
                      headerNumber(header.count))
                 .arg(contents.pairs.size())
          << '\n';
    const QStringList problems = ListChecker(contents, bytes).problems();
    for (const QString &problem : problems)
        m_out << tr("problem: %1").arg(problem) << '\n';
    if (problems.isEmpty())
        m_out << tr("No problems found.") << '\n';
    else
        m_out << tr("%1 problems found.").arg(problems.size()) << '\n';
    return problems.isEmpty() ? Success : ProblemsFound;
}
