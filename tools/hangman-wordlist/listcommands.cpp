// The commands that read one list: show, check, export, and convert, which rewrites an
// old list in place.

#include "listchecker.h"
#include "tabbedtext.h"
#include "wordlisttool.h"

#include "diagnostics/failure.h"
#include "wordlists/kvtml.h"
#include "wordlists/oldlistconverter.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {


// XML 1.0 holds no control character but tab and line ends, no U+FFFE or U+FFFF and no
// half of a surrogate pair: such characters are taken out of a text bound for KVTML.
// True when text held any.
bool removeWhatXmlCannotHold(QString &text)
{
    QString kept;
    kept.reserve(text.size());
    bool removed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        const bool control = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
        if (control || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
            removed = true;
            continue;
        }
        kept += c;
    }
    if (removed)
        text = kept;
    return removed;
}

int headerNumber(const std::optional<qint16> &value)
{
    return value.value_or(0);
}

int show(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    int status = WordListTool::Success;
    const std::optional<QByteArray> bytes = tool.readListBytes(operands.first(), status);
    if (!bytes)
        return status;
    const WordListFormat::Contents contents = WordListFormat::parse(*bytes);
    const WordListFormat::Header &header = contents.header;

    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray entries;
        for (const auto &[word, definition] : contents.pairs)
            entries.append(QJsonObject{{QStringLiteral("word"), word}, {QStringLiteral("definition"), definition}});
        const QJsonObject list{
            {QStringLiteral("header"),
             QJsonArray{headerNumber(header.longestWord), headerNumber(header.longestDefinition), headerNumber(header.count)}},
            {QStringLiteral("entries"), entries}};
        tool.out() << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
        return WordListTool::Success;
    }

    const auto number = [](const std::optional<qint16> &value) {
        return value ? QString::number(*value) : QCoreApplication::translate("WordListTool", "0 (not a number)");
    };
    QTextStream &out = tool.out();
    out << QCoreApplication::translate("WordListTool", "Longest word length: %1").arg(number(header.longestWord)) << '\n'
        << QCoreApplication::translate("WordListTool", "Longest definition length: %1").arg(number(header.longestDefinition)) << '\n'
        << QCoreApplication::translate("WordListTool", "Entry count: %1").arg(number(header.count)) << '\n'
        << QCoreApplication::translate("WordListTool", "Pairs in the file: %1").arg(contents.pairs.size()) << '\n';
    for (qsizetype i = 0; i < contents.pairs.size(); ++i) {
        const auto &[word, definition] = contents.pairs.at(i);
        out << i + 1 << ": \"" << word << "\" \"" << definition << "\"\n";
    }
    return WordListTool::Success;
}

int check(WordListTool &tool, const QCommandLineParser &, const QStringList &operands)
{
    const QString &path = operands.first();
    int status = WordListTool::Success;
    const std::optional<QByteArray> bytes = tool.readListBytes(path, status);
    if (!bytes)
        return status;
    const WordListFormat::Contents contents = WordListFormat::parse(*bytes);

    const WordListFormat::Header &header = contents.header;
    const auto number = [](const std::optional<qint16> &value) {
        return value ? QString::number(*value) : QCoreApplication::translate("WordListTool", "(not a number)");
    };
    QTextStream &out = tool.out();
    out << QCoreApplication::translate("WordListTool", "%1: current word list format").arg(path) << '\n'
        << QCoreApplication::translate("WordListTool", "header: longest word %1, longest definition %2, entry count %3; %4 in the file")
               .arg(number(header.longestWord), number(header.longestDefinition), number(header.count),
                    WordListTool::counted(contents.pairs.size(), QCoreApplication::translate("WordListTool", "1 pair"), QCoreApplication::translate("WordListTool", "%1 pairs")))
        << '\n';
    const QStringList problems = ListChecker(contents, *bytes).problems();
    for (const QString &problem : problems)
        out << QCoreApplication::translate("WordListTool", "problem: ") << problem << '\n';
    if (problems.isEmpty())
        out << QCoreApplication::translate("WordListTool", "No problems found.") << '\n';
    else
        out << WordListTool::counted(problems.size(), QCoreApplication::translate("WordListTool", "1 problem found."), QCoreApplication::translate("WordListTool", "%1 problems found.")) << '\n';
    return problems.isEmpty() ? WordListTool::Success : WordListTool::ProblemsFound;
}

int exportList(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    int status = WordListTool::Success;
    const std::optional<QByteArray> bytes = tool.readListBytes(operands.first(), status);
    if (!bytes)
        return status;
    QList<std::pair<QString, QString>> pairs = WordListFormat::parse(*bytes).pairs;
    if (parser.isSet(QStringLiteral("kvtml"))) {
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            auto &[word, definition] = pairs[i];
            const bool fromWord = removeWhatXmlCannotHold(word);
            if (removeWhatXmlCannotHold(definition) || fromWord) {
                tool.warn(QCoreApplication::translate("WordListTool", "entry %1: a character that KVTML cannot hold (a control character) was left out "
                             "of its word or definition")
                              .arg(i + 1));
            }
        }
        QString title = QFileInfo(operands.first()).completeBaseName();
        removeWhatXmlCannotHold(title);
        tool.out() << QString::fromUtf8(Kvtml::write(pairs, title));
        return WordListTool::Success;
    }
    const TabbedText::Formatted text = TabbedText::format(pairs);
    for (const int entry : text.tabsReplaced)
        tool.warn(QCoreApplication::translate("WordListTool", "entry %1: a tab in its word or definition was written as a space").arg(entry));
    tool.out() << text.text;
    return WordListTool::Success;
}

// Rewrites a list in Windows-1252, which older copies of the program read, when that
// holds its texts; otherwise names the characters it cannot hold and writes nothing.
int convertToWindows1252(WordListTool &tool, const QString &path, const QByteArray &bytes)
{
    if (!WordListFormat::startsWithUtf8ByteOrderMark(bytes)) {
        tool.out() << QCoreApplication::translate("WordListTool", "%1 is already Windows-1252 text; nothing was changed.").arg(path) << '\n';
        return WordListTool::Success;
    }
    const WordListFormat::Contents contents = WordListFormat::parse(bytes);
    QList<WordRecord> entries;
    QList<QStringView> texts;
    entries.reserve(contents.pairs.size());
    for (const auto &[word, definition] : contents.pairs)
        entries.append(WordRecord{word, definition, false});
    for (const WordRecord &entry : std::as_const(entries))
        texts << entry.Word << entry.Definition;
    const std::optional<QByteArray> converted =
        WordListFormat::serializeAsWindows1252(WordListFormat::headerFor(entries), entries);
    if (!converted) {
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 holds characters that Windows-1252 cannot: %2; nothing was changed")
                             .arg(path, WordListFormat::unholdableCharacters(texts)));
    }
    try {
        WordListFormat::writeBytes(path, *converted);
    } catch (const Failure &failure) {
        return tool.fail(QCoreApplication::translate("WordListTool", "cannot write %1: %2").arg(path, failure.description()));
    }
    tool.out() << QCoreApplication::translate("WordListTool", "Converted %1 to Windows-1252 text").arg(path) << '\n';
    return WordListTool::Success;
}

int convert(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    const QString &path = operands.first();
    if (path == QStringLiteral("-"))
        return tool.fail(QCoreApplication::translate("WordListTool", "convert rewrites a file in place; it does not read standard input"));
    const std::optional<QByteArray> bytes = tool.readInput(path);
    if (!bytes)
        return WordListTool::Error;
    switch (WordListFormat::listKind(*bytes)) {
    case WordListFormat::ListKind::WordList:
        if (parser.isSet(QStringLiteral("windows-1252")))
            return convertToWindows1252(tool, path, *bytes);
        tool.out() << QCoreApplication::translate("WordListTool", "%1 is already in the current format; nothing was changed.").arg(path) << '\n';
        return WordListTool::Success;
    case WordListFormat::ListKind::NotAList:
        return tool.fail(WordListFormat::notAListMessage(path));
    case WordListFormat::ListKind::OldList:
        break;
    }
    const QString backup = tool.backupPath();
    try {
        OldListConverter::convert(path, *bytes, backup);
    } catch (const Failure &failure) {
        return tool.fail(QCoreApplication::translate("WordListTool", "converting %1 failed, and it was not changed: %2").arg(path, failure.description()));
    }
    tool.out() << QCoreApplication::translate("WordListTool", "Converted %1 to the current format; the old file is kept in %2").arg(path, backup) << '\n';
    return WordListTool::Success;
}

} // namespace

ToolCommand showCommand()
{
    return {QStringLiteral("show"), QStringLiteral("show [--json] FILE"),
            QCoreApplication::translate("WordListTool", "print the header numbers and every entry as read"),
            {QCommandLineOption(QStringLiteral("json"), QCoreApplication::translate("WordListTool", "print JSON"))}, 1, show, {}};
}

ToolCommand checkCommand()
{
    return {QStringLiteral("check"), QStringLiteral("check FILE"),
            QCoreApplication::translate("WordListTool", "report problems a game meets: header numbers, too few words,\n"
               "long words, words with nothing to guess (no letter, no digit),\n"
               "texts longer than a list holds, duplicates, text that is not\n"
               "Windows-1252"),
            {}, 1, check, {}};
}

ToolCommand exportCommand()
{
    return {QStringLiteral("export"), QStringLiteral("export [--kvtml] LIST.DAT"),
            QCoreApplication::translate("WordListTool", "print the list as UTF-8 lines \"word<TAB>definition\"; a tab\n"
               "inside a word or definition is written as a space (with a\n"
               "warning), since it would split the line on import. --kvtml\n"
               "prints a KVTML 2 document instead: one translation, the\n"
               "definitions as comments; a control character, which XML cannot\n"
               "hold, is left out (with a warning)"),
            {QCommandLineOption(QStringLiteral("kvtml"), QCoreApplication::translate("WordListTool", "print KVTML"))}, 1, exportList, {}};
}

ToolCommand convertCommand()
{
    return {QStringLiteral("convert"), QStringLiteral("convert [--windows-1252] FILE"),
            QCoreApplication::translate("WordListTool", "convert a list of the old fixed-record format in place, as the\n"
               "game does, keeping the old file as the backup named below; a\n"
               "file that is not an old list is refused and not changed.\n"
               "--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,\n"
               "for older copies of the program, when that holds all its\n"
               "characters (else it names those it cannot and changes nothing)"),
            {QCommandLineOption(QStringLiteral("windows-1252"), QCoreApplication::translate("WordListTool", "rewrite a UTF-8 list in Windows-1252"))}, 1, convert,
            {}};
}
