// import: writes a word list from a table of words and definitions (tab-separated text or
// CSV, as spreadsheets save them) or from a KVTML document, told apart by their content.

#include "listchecker.h"
#include "wordlisttool.h"

#include "diagnostics/failure.h"
#include "game/tileset.h"
#include "wordlists/filename.h"
#include "wordlists/filestamp.h"
#include "wordlists/gametext.h"
#include "wordlists/listimport.h"
#include "wordlists/tableencoding.h"

#include <QCommandLineParser>
#include <QHash>
#include <QLocale>

#include <sys/stat.h>

namespace {


// Counted as GameText::length counts characters; longer words are still imported, but with a
// warning.
constexpr int longestPlayableWord = 20;

// These names are used both in the registration below and in importList's lookups, so they must
// stay the same in both places.
const QString forceOption = QStringLiteral("force");
const QString translationOption = QStringLiteral("translation");
const QString separatorOption = QStringLiteral("separator");
const QString encodingOption = QStringLiteral("encoding");

using ImportEntry = ListImport::Entry;

// Names where in the source an entry came from, for use in warnings.
QString placeOf(const ImportEntry &entry)
{
    return ListImport::placeOf(entry);
}

// Warnings about entries that are written all the same: words the game plays as one,
// words it never plays.
void warnAboutEntries(WordListTool &tool, const QString &source, const QList<ImportEntry> &entries)
{
    // The tile set is chosen from all the words first, because whether one word can be guessed
    // depends on the tiles of the whole list. The empty language lets resolve decide from the
    // census.
    TileSet::Chooser chooser;
    for (const ImportEntry &entry : entries)
        chooser.add(WordListFormat::trimSpaces(entry.record.Word));
    const TileSet tiles = chooser.tileSet(ListLanguage::resolve(QString(), chooser.census()));
    // Maps each duplicate key to the index of its first entry. If entries 1, 4 and 7 share a key,
    // the warnings for 4 and 7 both name entry 1.
    QHash<QString, qsizetype> first;
    first.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ImportEntry &entry = entries.at(i);
        const QString word = WordListFormat::trimSpaces(entry.record.Word);
        // A word that is too long is not also checked for tiles, but the duplicate check below
        // runs for every entry.
        if (GameText::length(word) > longestPlayableWord)
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 has more than %4 characters; the game never plays it")
                          .arg(source, placeOf(entry), WordListTool::quoted(word), QString::number(longestPlayableWord)));
        else if (!tiles.guesses(word))
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 has no letter and no digit; no game can guess it")
                          .arg(source, placeOf(entry), WordListTool::quoted(word)));
        // The key folds case, and for a word without letters it adds the definition, so "12" as
        // the answer to two different problems is not a duplicate.
        const QString key = ListChecker::duplicateKey(word, entry.record.Definition);
        if (const auto seen = first.constFind(key); seen != first.cend())
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 is the word of %4 again")
                          .arg(source, placeOf(entry), WordListTool::quoted(word), placeOf(entries.at(*seen))));
        else
            first.insert(key, i);
    }
}

// Whether path is a symbolic link that leads to no file: one whose target does not exist,
// or a loop of links.
bool isDanglingLink(const QString &path)
{
    // lstat looks at the link itself and stat follows it: a link that lstat sees but stat cannot
    // follow leads to no file, or to a loop.
    const QByteArray native = FileName::toNative(path);
    struct stat link {};
    struct stat target {};
    return ::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode) && ::stat(native.constData(), &target) != 0;
}

int importList(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    // The source is the first operand, "-" meaning standard input, and the list is the second.
    const QString &textPath = operands.at(0);
    const QString &listPath = operands.at(1);
    const QString source = textPath == QStringLiteral("-") ? QCoreApplication::translate("WordListTool", "standard input") : textPath;
    // A list that exists is replaced only when asked to; what is no regular file never.
    if (FileStamp::of(listPath).exists && !parser.isSet(forceOption))
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 exists; give --force to replace it").arg(listPath));
    // A link that leads nowhere is not replaced by a file: the user made it to point
    // somewhere, and where that is, is for the user to mend.
    if (isDanglingLink(listPath))
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 is a symbolic link to a file that does not exist; nothing was written").arg(listPath));
    // The separator and encoding are checked before any input is read, so a misspelt option fails
    // without consuming standard input.
    ListImport::Options options;
    if (parser.isSet(separatorOption)) {
        // An empty result means a name the command does not know.
        options.separator = DelimitedText::separatorNamed(parser.value(separatorOption));
        if (!options.separator)
            return tool.fail(QCoreApplication::translate("WordListTool", "bad separator %1: --separator takes tab, comma or semicolon")
                                 .arg(WordListTool::quoted(parser.value(separatorOption))));
    }
    if (parser.isSet(encodingOption)) {
        const std::optional<QString> encoding = TableEncoding::named(parser.value(encodingOption));
        if (!encoding)
            return tool.fail(QCoreApplication::translate("WordListTool", "unknown encoding %1: --encoding takes one of %2")
                                 .arg(WordListTool::quoted(parser.value(encodingOption)),
                                      TableEncoding::names().join(QStringLiteral(", "))));
        options.encoding = *encoding;
    }
    options.translation = parser.value(translationOption);

    // A table or a document is no list: it is read whole, whatever its first bytes.
    const std::optional<QByteArray> bytes = tool.readInput(textPath, true);
    if (!bytes)
        return WordListTool::Error;

    // The options that fit only one kind of input are refused only now, once the content has shown
    // whether it is a KVTML document or a table.
    if (ListImport::isDocument(*bytes)) {
        if (options.separator)
            return tool.fail(QCoreApplication::translate("WordListTool", "--separator tells how the columns of a table are separated; %1 is a KVTML document")
                                 .arg(source));
        if (parser.isSet(encodingOption))
            return tool.fail(QCoreApplication::translate("WordListTool", "--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself")
                                 .arg(source));
    } else if (parser.isSet(translationOption)) {
        return tool.fail(QCoreApplication::translate("WordListTool", "--translation chooses a translation of a KVTML document; %1 is a text").arg(source));
    }
    const ListImport::Imported imported = ListImport::read(*bytes, source, options);
    QStringList errors;
    // Warnings and notes are printed as they come; errors are gathered, so the length check and
    // the encoding hint can follow them.
    for (const ListImport::Message &message : imported.messages) {
        switch (message.kind) {
        case ListImport::Message::Kind::Error:
            errors << message.text;
            break;
        case ListImport::Message::Kind::Warning:
            tool.warn(message.text);
            break;
        case ListImport::Message::Kind::Note:
            tool.note(message.text);
            break;
        }
    }
    const QList<ImportEntry> &entries = imported.entries;
    const QString &note = imported.note;
    // Text lengths are checked only when reading found no errors, so a broken input is not also
    // flooded with length complaints.
    if (errors.isEmpty())
        errors << ListImport::textsTooLong(source, entries);
    if (!errors.isEmpty()) {
        // Each error is printed through fail; only the last fail's status is returned.
        for (const QString &error : std::as_const(errors))
            tool.fail(error);
        // A spreadsheet saved in a legacy code page is the usual reason for bytes that
        // are not UTF-8: say how to read it.
        if (imported.notText && options.encoding.isEmpty()) {
            tool.fail(QCoreApplication::translate("WordListTool", "%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, "
                         "as in --encoding %2")
                          .arg(source, TableEncoding::legacyCodePage(QLocale())));
        }
        return tool.fail(QCoreApplication::translate("WordListTool", "nothing was written to %1").arg(listPath));
    }
    // The note tells why the source gave no words and is appended right after the source's name.
    if (entries.isEmpty() && !note.isEmpty())
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 gives no words%2; nothing was written").arg(source, note));
    if (entries.isEmpty())
        return tool.fail(QCoreApplication::translate("WordListTool", "This word list does not contain any words. It will not be saved."));
    // Refused whole rather than cut short, so no entry is silently dropped.
    if (entries.size() > ListImport::mostEntries)
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 holds %2 words, but a word list holds at most %3; nothing was written")
                             .arg(source, QString::number(entries.size()), QString::number(ListImport::mostEntries)));
    // Warnings come only after every refusal, so a refused import prints none about its entries.
    warnAboutEntries(tool, source, entries);

    QList<WordRecord> records;
    records.reserve(entries.size());
    for (const ImportEntry &entry : std::as_const(entries))
        records << entry.record;
    try {
        // The records are written in the source's order, with a header computed from them alone.
        WordListFormat::write(listPath, WordListFormat::headerFor(records), records);
    } catch (const Failure &failure) {
        return tool.fail(QCoreApplication::translate("WordListTool", "cannot write %1: %2").arg(listPath, failure.description()));
    }
    // counted picks "1 entry" or "%1 entries"; any note from the import follows on the same line.
    tool.out() << QCoreApplication::translate("WordListTool", "%1: %2 written").arg(listPath, WordListTool::counted(records.size(), QCoreApplication::translate("WordListTool", "1 entry"), QCoreApplication::translate("WordListTool", "%1 entries")))
               << note << '\n';
    return WordListTool::Success;
}

} // namespace

// The option descriptions and value names are translated under the tool's context, like all of
// this command's messages.
ToolCommand importCommand()
{
    return {QStringLiteral("import"), QStringLiteral("import [--force] [--separator S] [--encoding E] [--translation ID] FILE LIST.DAT"),
            QCoreApplication::translate("WordListTool", "write LIST.DAT from FILE, in FILE's order: a table of words and\n"
               "their definitions (tab-separated text or CSV as spreadsheets\n"
               "save them, in UTF-8, in UTF-16 with its byte order mark, or in\n"
               "the legacy code page --encoding names: windows-1250 to 1258,\n"
               "ISO-8859-1 to 15; a first row of column names is left out), or\n"
               "a KVTML document (version 2 or 1), whose entries give the text\n"
               "of one translation as the word and its comment as the definition. The columns are\n"
               "told by the content; --separator tab, comma or semicolon names\n"
               "them. --translation ID chooses a KVTML translation (default: the\n"
               "first of the file). Entries marked inactive and entries without\n"
               "text are left out. Texts in any alphabet are kept: a list that\n"
               "Windows-1252 cannot hold is written as UTF-8. An existing\n"
               "LIST.DAT is replaced only with --force; a symbolic link that\n"
               "leads to no file never. Warns about duplicate words, words the\n"
               "game never plays, and double quotes, which a list holds as\n"
               "apostrophes"),
            {QCommandLineOption(forceOption, QCoreApplication::translate("WordListTool", "replace LIST.DAT if it exists")),
             QCommandLineOption(separatorOption, QCoreApplication::translate("WordListTool", "what separates the columns of a table"), QCoreApplication::translate("WordListTool", "S")),
             QCommandLineOption(encodingOption, QCoreApplication::translate("WordListTool", "the legacy code page of a table"), QCoreApplication::translate("WordListTool", "E")),
             QCommandLineOption(translationOption, QCoreApplication::translate("WordListTool", "the KVTML translation to import"), QCoreApplication::translate("WordListTool", "ID"))},
            2, importList, {}};
}
