// The commands that read one list: show, check, export, and convert, which rewrites an
// old list in place.

#include "listchecker.h"
#include "tabbedtext.h"
#include "wordlisttool.h"

#include "diagnostics/failure.h"
#include "languages/listlanguage.h"
#include "wordlists/kvtml.h"
#include "wordlists/oldlistconverter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    // The text is built apart and copied back only when something was dropped, so a text with
    // nothing to drop is left as it was.
    QString kept;
    kept.reserve(text.size());
    bool removed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A high surrogate followed by a low one is a whole character beyond 16 bits and is kept.
        // The index steps over both halves, so the test below never sees a half that belongs to a
        // pair.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        // Tab, LF and CR are the only characters below U+0020 that are kept. For example, U+0007
        // is dropped and U+0009 is kept.
        const bool control = u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r';
        // Every whole surrogate pair was taken above, so any surrogate met here is a lone half.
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

// A header number that was not a number is written as 0 in the JSON header array.
int headerNumber(const std::optional<qint16> &value)
{
    return value.value_or(0);
}

// Reads every pair of an opened list into take; returns Success, or Error with the
// reason printed when what arrives is refused part-way (what was taken stands).
template<typename Take>
int forEachPair(WordListTool &tool, WordListFormat::ListStream &stream, Take take)
{
    // readPair() returns empty at the end of the list. A Failure thrown part-way ends the loop,
    // and by then take has already been given every earlier pair.
    try {
        while (std::optional<std::pair<QString, QString>> pair = stream.readPair())
            take(pair->first, pair->second);
    } catch (const Failure &failure) {
        // fail() prints the reason on the error stream and returns Error.
        return tool.fail(failure.description());
    }
    return WordListTool::Success;
}

// The header of an opened list; empty with the reason printed when it is refused.
std::optional<WordListFormat::Header> headerOf(WordListTool &tool, WordListFormat::ListStream &stream)
{
    try {
        // The header must be read before any pair, so every command calls this first on a freshly
        // opened stream.
        return stream.readHeader();
    } catch (const Failure &failure) {
        tool.fail(failure.description());
        return std::nullopt;
    }
}

// Quotes and escapes a text exactly as Qt's JSON writer does, so the JSON streamed by hand matches
// what QJsonDocument would write.
QString jsonString(const QString &text)
{
    // A one-element array is the smallest document Qt writes a string in.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // toJson gives ["…"], and dropping its first and last bytes (the brackets) leaves the quoted
    // string. For example, a"b gives ["a\"b"] and then "a\"b".
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

// The list's language and where it comes from: "pl (set for the list)", "el (told by its
// letters)", "en (the desktop's)".
QString languageOf(const QString &stored, const LetterCensus &census)
{
    // A stored code that makes a valid Language wins. Otherwise the letters of the words are
    // asked, with the desktop's language passed to the guess, and the desktop's language is used
    // when the guess gives nothing.
    const Language set = Language::fromCode(stored);
    if (set.isValid())
        return QCoreApplication::translate("WordListTool", "%1, %2 (set for the list)").arg(set.code(), set.englishName());
    if (const Language told = ListLanguage::guess(census, ListLanguage::desktop()); told.isValid())
        return QCoreApplication::translate("WordListTool", "%1, %2 (told by its letters)").arg(told.code(), told.englishName());
    const Language desktop = ListLanguage::desktop();
    return QCoreApplication::translate("WordListTool", "%1, %2 (the desktop's)").arg(desktop.code(), desktop.englishName());
}

int show(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    // openList() sets status when it refuses the file, for example OldFormat for an old list.
    int status = WordListTool::Success;
    std::optional<WordListTool::OpenedList> list = tool.openList(operands.first(), status);
    if (!list)
        return status;
    const std::optional<WordListFormat::Header> read = headerOf(tool, *list->stream);
    if (!read)
        return WordListTool::Error;
    const WordListFormat::Header &header = *read;
    QTextStream &out = tool.out();

    // No entry is held: each one is written as soon as it is read. Keys come in alphabetical
    // order, "definition" before "word" and "entries", "header", "language" in that order, as a
    // QJsonObject keeps them.
    if (parser.isSet(QStringLiteral("json"))) {
        // Written as each entry is read, in the layout of Qt's indented JSON.
        out << "{\n    \"entries\": [";
        bool first = true;
        LetterCensus census;
        status = forEachPair(tool, *list->stream, [&](const QString &word, const QString &definition) {
            census.add(word);
            out << (first ? "\n" : ",\n") << "        {\n            \"definition\": " << jsonString(definition)
                << ",\n            \"word\": " << jsonString(word) << "\n        }";
            first = false;
        });
        // The JSON is closed even when a pair was refused part-way, and the failing status is
        // returned. An empty list prints "entries": [] on one line. The language comes last
        // because it is resolved from the letters of every word, known only after the last pair.
        out << (first ? "]" : "\n    ]") << ",\n    \"header\": [\n        " << headerNumber(header.longestWord)
            << ",\n        " << headerNumber(header.longestDefinition) << ",\n        " << headerNumber(header.count)
            << "\n    ],\n    \"language\": "
            << jsonString(ListLanguage::resolve(list->stream->language(), census).code()) << "\n}\n";
        return status;
    }

    // The text output names a missing number as not a number, where the JSON only writes 0.
    const auto number = [](const std::optional<qint16> &value) {
        return value ? QString::number(*value) : QCoreApplication::translate("WordListTool", "0 (not a number)");
    };
    out << QCoreApplication::translate("WordListTool", "Longest word length: %1").arg(number(header.longestWord)) << '\n'
        << QCoreApplication::translate("WordListTool", "Longest definition length: %1").arg(number(header.longestDefinition)) << '\n'
        << QCoreApplication::translate("WordListTool", "Entry count: %1").arg(number(header.count)) << '\n';
    // The count of pairs comes before them: a file is looked through twice, counting
    // first; standard input, which is read once, is held as its pairs.
    QList<std::pair<QString, QString>> held;
    qsizetype pairs = 0;
    LetterCensus census;
    QString stored;
    // Only a named file that openList() opened on a non-sequential device can be opened again from
    // its start. Standard input, and any sequential device, is read once and its pairs held in
    // memory.
    const bool twice = operands.first() != QStringLiteral("-") && list->ownDevice && !list->ownDevice->isSequential();
    if (twice) {
        status = forEachPair(tool, *list->stream, [&](const QString &word, const QString &) {
            ++pairs;
            census.add(word);
        });
        if (status != WordListTool::Success)
            return status;
        // The stored language is taken from the first reading, before openList() replaces list and
        // its stream.
        stored = list->stream->language();
        // The second opening starts over. Its header is read again only to bring the stream to the
        // first pair, and it is not compared with the first header.
        list = tool.openList(operands.first(), status);
        if (!list || !headerOf(tool, *list->stream))
            return WordListTool::Error;
    } else {
        status = forEachPair(tool, *list->stream, [&](const QString &word, const QString &definition) {
            held.append({word, definition});
            census.add(word);
        });
        if (status != WordListTool::Success)
            return status;
        pairs = held.size();
        stored = list->stream->language();
    }
    out << QCoreApplication::translate("WordListTool", "Pairs in the file: %1").arg(pairs) << '\n'
        << QCoreApplication::translate("WordListTool", "Language: %1").arg(languageOf(stored, census)) << '\n';
    qsizetype entry = 0;
    const auto print = [&](const QString &word, const QString &definition) {
        // The pre-increment numbers the printed entries from 1.
        out << ++entry << ": \"" << word << "\" \"" << definition << "\"\n";
    };
    if (!twice) {
        for (const auto &[word, definition] : std::as_const(held))
            print(word, definition);
        return WordListTool::Success;
    }
    // The file is read a second time and printed as it is read. A failure here comes after the
    // counts were already printed.
    return forEachPair(tool, *list->stream, print);
}

int check(WordListTool &tool, const QCommandLineParser &, const QStringList &operands)
{
    const QString &path = operands.first();
    int status = WordListTool::Success;
    std::optional<WordListTool::OpenedList> list = tool.openList(path, status);
    if (!list)
        return status;
    // The bytes are looked at as they arrive, before their fields are read.
    std::optional<ListChecker> checker;
    QList<QByteArray> early;
    list->stream->setBlockObserver([&](QByteArrayView bytes) {
        if (checker)
            checker->addBytes(bytes);
        else
            early.append(bytes.toByteArray());
    });
    const std::optional<WordListFormat::Header> header = headerOf(tool, *list->stream);
    if (!header)
        return WordListTool::Error;
    checker.emplace(*header);
    // The early blocks are given first, in order, so that addBytes() sees the file from its first
    // byte, byte order mark included, and counts lines from the top.
    for (const QByteArray &bytes : std::as_const(early))
        checker->addBytes(bytes);
    early.clear();
    status = forEachPair(tool, *list->stream,
                         [&](const QString &word, const QString &definition) { checker->addPair(word, definition); });
    if (status != WordListTool::Success)
        return status;
    // problems() decides the tiles from this language, so it has to be set before problems() is
    // called.
    checker->setStoredLanguage(list->stream->language());

    const auto number = [](const std::optional<qint16> &value) {
        return value ? QString::number(*value) : QCoreApplication::translate("WordListTool", "(not a number)");
    };
    QTextStream &out = tool.out();
    out << QCoreApplication::translate("WordListTool", "%1: current word list format").arg(path) << '\n'
        << QCoreApplication::translate("WordListTool", "header: longest word %1, longest definition %2, entry count %3; %4 in the file")
               .arg(number(header->longestWord), number(header->longestDefinition), number(header->count),
                    WordListTool::counted(checker->pairCount(), QCoreApplication::translate("WordListTool", "1 pair"), QCoreApplication::translate("WordListTool", "%1 pairs")))
        << '\n';
    const QStringList problems = checker->problems();
    for (const QString &problem : problems)
        out << QCoreApplication::translate("WordListTool", "problem: ") << problem << '\n';
    if (problems.isEmpty())
        out << QCoreApplication::translate("WordListTool", "No problems found.") << '\n';
    else
        out << WordListTool::counted(problems.size(), QCoreApplication::translate("WordListTool", "1 problem found."), QCoreApplication::translate("WordListTool", "%1 problems found.")) << '\n';
    // ProblemsFound (exit status 1) lets a script tell a list with problems from an error (2).
    return problems.isEmpty() ? WordListTool::Success : WordListTool::ProblemsFound;
}

int exportList(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    int status = WordListTool::Success;
    std::optional<WordListTool::OpenedList> list = tool.openList(operands.first(), status);
    if (!list)
        return status;
    // The header is read only to bring the stream to its first pair; its numbers are not used
    // here.
    if (!headerOf(tool, *list->stream))
        return WordListTool::Error;
    if (parser.isSet(QStringLiteral("kvtml"))) {
        // A KVTML document is made whole: the pairs are held, not the file's bytes.
        QList<std::pair<QString, QString>> pairs;
        status = forEachPair(tool, *list->stream,
                             [&](const QString &word, const QString &definition) { pairs.append({word, definition}); });
        if (status != WordListTool::Success)
            return status;
        // Warnings number entries from 1, as check and export do.
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            auto &[word, definition] = pairs[i];
            // The word is cleaned on its own line, and the definition is the left operand of ||,
            // so neither call is skipped by short-circuiting. Each entry gets at most one warning.
            const bool fromWord = removeWhatXmlCannotHold(word);
            if (removeWhatXmlCannotHold(definition) || fromWord) {
                tool.warn(QCoreApplication::translate("WordListTool", "entry %1: a character that KVTML cannot hold (a control character) was left out "
                             "of its word or definition")
                              .arg(i + 1));
            }
        }
        // The title is the file name without its last suffix, for example "list.old" from
        // "list.old.dat", and "-" for standard input.
        QString title = QFileInfo(operands.first()).completeBaseName();
        removeWhatXmlCannotHold(title);
        // Kvtml::write() returns bytes, which are read as UTF-8 so they pass through the text
        // stream.
        tool.out() << QString::fromUtf8(Kvtml::write(pairs, title));
        return WordListTool::Success;
    }
    // Each line is written as its pair is read.
    int entry = 0;
    return forEachPair(tool, *list->stream, [&](const QString &word, const QString &definition) {
        ++entry;
        // Each pair is formatted alone, so format() always numbers it 1. A non-empty tabsReplaced
        // only says that this pair had a tab, and the running count names the entry.
        const TabbedText::Formatted text = TabbedText::format({{word, definition}});
        if (!text.tabsReplaced.isEmpty())
            tool.warn(QCoreApplication::translate("WordListTool", "entry %1: a tab in its word or definition was written as a space").arg(entry));
        tool.out() << text.text;
    });
}

// Rewrites a list in Windows-1252, which older copies of the program read, when that
// holds its texts; otherwise names the characters it cannot hold and writes nothing.
int convertToWindows1252(WordListTool &tool, const QString &path, const QByteArray &bytes)
{
    // A list without a UTF-8 byte order mark is taken as Windows-1252 already, and the file is
    // left untouched.
    if (!WordListFormat::startsWithUtf8ByteOrderMark(bytes)) {
        tool.out() << QCoreApplication::translate("WordListTool", "%1 is already Windows-1252 text; nothing was changed.").arg(path) << '\n';
        return WordListTool::Success;
    }
    // convert() has already judged these bytes a list in the current format, so they are parsed
    // whole from memory here.
    const WordListFormat::Contents contents = WordListFormat::parse(bytes);
    QList<WordRecord> entries;
    QList<QStringView> texts;
    entries.reserve(contents.pairs.size());
    for (const auto &[word, definition] : contents.pairs)
        entries.append(WordRecord{word, definition, false});
    // texts holds views into entries, which stays unchanged from here on, so the views stay valid
    // through unholdableCharacters().
    for (const WordRecord &entry : std::as_const(entries))
        texts << entry.Word << entry.Definition;
    // The header numbers are worked out anew from the entries, not copied from the file; only the
    // stored language is carried over.
    WordListFormat::WriteHeader header = WordListFormat::headerFor(entries);
    header.language = contents.language;
    const std::optional<QByteArray> converted = WordListFormat::serializeAsWindows1252(header, entries);
    // An empty result means some text has no Windows-1252 form. The characters are named from
    // texts, and nothing is written.
    if (!converted) {
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 holds characters that Windows-1252 cannot: %2; nothing was changed")
                             .arg(path, WordListFormat::unholdableCharacters(texts)));
    }
    try {
        // writeBytes() reports a failure by throwing Failure, which becomes an Error here.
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
    // Rewriting in place needs a named file, so "-" is refused before anything is read.
    if (path == QStringLiteral("-"))
        return tool.fail(QCoreApplication::translate("WordListTool", "convert rewrites a file in place; it does not read standard input"));
    const std::optional<QByteArray> bytes = tool.readInput(path);
    if (!bytes)
        return WordListTool::Error;
    // A current list is rewritten only with --windows-1252, and then only when it starts with a
    // UTF-8 byte order mark. An old list is always converted, whether or not the option is given.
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
    // The backup path depends only on the program folder, so each conversion overwrites the backup
    // of the one before.
    const QString backup = tool.backupPath();
    try {
        // The bytes already read are passed in, so the file is not read a second time. The failure
        // message states that the file was not changed.
        OldListConverter::convert(path, *bytes, backup);
    } catch (const Failure &failure) {
        return tool.fail(QCoreApplication::translate("WordListTool", "converting %1 failed, and it was not changed: %2").arg(path, failure.description()));
    }
    tool.out() << QCoreApplication::translate("WordListTool", "Converted %1 to the current format; the old file is kept in %2").arg(path, backup) << '\n';
    return WordListTool::Success;
}

} // namespace

// The fields follow ToolCommand's order: one operand, show as run, and runOwnArguments left empty,
// so WordListTool::run() parses --json before show is called.
ToolCommand showCommand()
{
    return {QStringLiteral("show"), QStringLiteral("show [--json] FILE"),
            QCoreApplication::translate("WordListTool", "print the header numbers and every entry as read"),
            {QCommandLineOption(QStringLiteral("json"), QCoreApplication::translate("WordListTool", "print JSON"))}, 1, show, {}};
}

// check takes no options; its help names each kind of problem ListChecker reports.
ToolCommand checkCommand()
{
    return {QStringLiteral("check"), QStringLiteral("check FILE"),
            QCoreApplication::translate("WordListTool", "report problems a game meets: header numbers, too few words,\n"
               "long words, words with nothing to guess (no letter, no digit),\n"
               "texts longer than a list holds, duplicates, text that is not\n"
               "Windows-1252"),
            {}, 1, check, {}};
}

// --kvtml is the only option; without it the stream is written line by line through TabbedText.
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

// --windows-1252 switches a current list to convertToWindows1252(); an old list is converted
// whether it is given or not.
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
