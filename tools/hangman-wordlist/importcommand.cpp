// import: writes a word list from a table of words and definitions (tab-separated text or
// CSV, as spreadsheets save them) or from a KVTML document, told apart by their content.

#include "columnnames.h"
#include "delimitedtext.h"
#include "listchecker.h"
#include "wordlisttool.h"

#include "diagnostics/failure.h"
#include "game/tileset.h"
#include "wordlists/filestamp.h"
#include "wordlists/gametext.h"
#include "wordlists/kvtml.h"

#include <QCommandLineParser>
#include <QHash>

namespace {


// The most entries a header's 16-bit count can describe, and the longest text.
constexpr qsizetype maximumEntries = 32767;
constexpr qsizetype longestText = 32767;
constexpr int longestPlayableWord = 20;

const QString forceOption = QStringLiteral("force");
const QString translationOption = QStringLiteral("translation");
const QString separatorOption = QStringLiteral("separator");

// One entry to write, and where it came from: a row of a table, or a KVTML entry (its
// identifier) and the line it starts on.
struct ImportEntry
{
    QString id; // null for a row of a table
    qint64 line = 0;
    WordRecord record;
};

// Where an entry came from, for a message: "line 3", "entry 7 (line 120)". Made only for
// the entries a message names.
QString placeOf(const ImportEntry &entry)
{
    return entry.id.isNull() ? QCoreApplication::translate("WordListTool", "line %1").arg(entry.line) : QCoreApplication::translate("WordListTool", "entry %1 (line %2)").arg(entry.id).arg(entry.line);
}

// Warnings about entries that are written all the same: words the game plays as one,
// words it never plays.
void warnAboutEntries(WordListTool &tool, const QString &source, const QList<ImportEntry> &entries)
{
    TileSet::Chooser chooser;
    for (const ImportEntry &entry : entries)
        chooser.add(WordListFormat::trimSpaces(entry.record.Word));
    const TileSet tiles = chooser.tileSet();
    QHash<QString, qsizetype> first;
    first.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ImportEntry &entry = entries.at(i);
        const QString word = WordListFormat::trimSpaces(entry.record.Word);
        if (GameText::length(word) > longestPlayableWord)
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 has more than %4 characters; the game never plays it")
                          .arg(source, placeOf(entry), WordListTool::quoted(word), QString::number(longestPlayableWord)));
        else if (!tiles.guesses(word))
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 has no letter and no digit; no game can guess it")
                          .arg(source, placeOf(entry), WordListTool::quoted(word)));
        const QString key = ListChecker::duplicateKey(word, entry.record.Definition);
        if (const auto seen = first.constFind(key); seen != first.cend())
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 is the word of %4 again")
                          .arg(source, placeOf(entry), WordListTool::quoted(word), placeOf(entries.at(*seen))));
        else
            first.insert(key, i);
    }
}

bool startsWithXmlDeclaration(const QByteArray &bytes)
{
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text.trimmed().startsWith("<?xml");
}

// The errors of a table that keep it from being read at all.
QStringList unreadable(const QString &source, const DelimitedText::Table &table)
{
    QStringList errors;
    for (const int number : table.invalidLines)
        errors << QCoreApplication::translate("WordListTool", "%1, line %2: not UTF-8 text").arg(source, QString::number(number));
    if (table.unclosedQuoteLine > 0)
        errors << QCoreApplication::translate("WordListTool", "%1, line %2: a double quote opens a field here that is never closed")
                      .arg(source, QString::number(table.unclosedQuoteLine));
    const bool twoColumns = std::any_of(table.rows.cbegin(), table.rows.cend(),
                                        [](const DelimitedText::Row &row) { return row.fields.size() > 1; });
    if (errors.isEmpty() && !table.rows.isEmpty() && !twoColumns) {
        errors << QCoreApplication::translate("WordListTool", "%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its "
                     "definition (a line may leave the definition out when others have one)")
                      .arg(source);
    }
    return errors;
}

// The entries of a table of words and definitions; errors gets what keeps it from being
// read.
QList<ImportEntry> entriesOfTable(WordListTool &tool, const QString &source, const DelimitedText::Table &table,
                                  QStringList &errors, QString &note)
{
    errors << unreadable(source, table);
    if (!errors.isEmpty())
        return {};
    if (table.separator != DelimitedText::Separator::Tab)
        note = QCoreApplication::translate("WordListTool", " (columns separated by %1s)").arg(DelimitedText::nameOf(table.separator));

    QList<DelimitedText::Row> rows = table.rows;
    if (!rows.isEmpty() && rows.first().fields.size() == 2 && ColumnNames::isColumnName(rows.first().fields.at(0))
        && ColumnNames::isColumnName(rows.first().fields.at(1))) {
        tool.note(QCoreApplication::translate("WordListTool", "%1, line %2: %3 and %4 are taken for the names of the columns and left out")
                      .arg(source, QString::number(rows.first().line), WordListTool::quoted(rows.first().fields.at(0).trimmed()),
                           WordListTool::quoted(rows.first().fields.at(1).trimmed())));
        rows.removeFirst();
    }

    const QString separator = table.separator == DelimitedText::Separator::Tab
        ? QStringLiteral("\t")
        : (table.separator == DelimitedText::Separator::Comma ? QStringLiteral(",") : QStringLiteral(";"));
    QList<ImportEntry> entries;
    entries.reserve(rows.size());
    int joined = 0;
    for (const DelimitedText::Row &row : std::as_const(rows)) {
        WordRecord record;
        record.Word = row.fields.value(0);
        // Fields after the definition are part of it: an unquoted separator in a
        // definition typed by hand is text, and nothing the user typed is dropped.
        record.Definition = row.fields.mid(1).join(separator);
        joined += row.fields.size() > 2;
        // The editor's save leaves out an entry whose word is empty once its spaces are removed.
        if (WordListFormat::isBlank(record.Word)) {
            if (!WordListFormat::isBlank(record.Definition))
                tool.warn(QCoreApplication::translate("WordListTool", "%1, line %2: no word; the line is left out").arg(source, QString::number(row.line)));
            continue;
        }
        entries.append({QString(), row.line, record});
    }
    if (joined > 0) {
        tool.warn(source + u": "
                  + WordListTool::counted(joined,
                                          QCoreApplication::translate("WordListTool", "1 line has more than two fields; the fields after the word are taken "
                                             "together as its definition"),
                                          QCoreApplication::translate("WordListTool", "%1 lines have more than two fields; the fields after the word are taken "
                                             "together as the definition")));
    }
    if (!entries.isEmpty()) {
        const WordRecord &first = entries.first().record;
        if (ColumnNames::isColumnName(first.Word) || ColumnNames::isColumnName(first.Definition))
            tool.warn(QCoreApplication::translate("WordListTool", "%1, %2: %3 looks like the name of a column; it is written as an entry")
                          .arg(source, placeOf(entries.first()), WordListTool::quoted(WordListFormat::trimSpaces(first.Word))));
    }
    return entries;
}

// The entries of a KVTML document under the translation chosen. Throws Failure.
QList<ImportEntry> entriesOfKvtml(const QString &source, const QByteArray &bytes, const QString &translation,
                                  QString &note)
{
    const Kvtml::Imported imported = Kvtml::read(bytes, source, translation);
    QList<ImportEntry> entries;
    entries.reserve(imported.entries.size());
    for (const Kvtml::Imported::Entry &entry : imported.entries)
        // An entry without an identifier is still told from a row of a table.
        entries.append({entry.id.isNull() ? QStringLiteral("") : entry.id, entry.line, entry.record});
    note = QCoreApplication::translate("WordListTool", " (translation \"%1\"; left out: %2 marked inactive, %3 without text)")
               .arg(imported.translation, QString::number(imported.inactiveSkipped), QString::number(imported.withoutTextSkipped));
    return entries;
}

// The texts longer than a list holds; the length is counted only for a text with more
// UTF-16 units than that, since it counts no more.
QStringList textsTooLong(const QString &source, const QList<ImportEntry> &entries)
{
    QStringList errors;
    for (const ImportEntry &entry : entries) {
        const auto tooLong = [](const QString &text) {
            return text.size() > longestText && GameText::length(text) > longestText;
        };
        if (tooLong(entry.record.Word) || tooLong(entry.record.Definition))
            errors << QCoreApplication::translate("WordListTool", "%1, %2: a text of more than %3 characters; a word list holds none so long")
                          .arg(source, placeOf(entry), QString::number(longestText));
    }
    return errors;
}

int importList(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    const QString &textPath = operands.at(0);
    const QString &listPath = operands.at(1);
    const QString source = textPath == QStringLiteral("-") ? QCoreApplication::translate("WordListTool", "standard input") : textPath;
    // A list that exists is replaced only when asked to; what is no regular file never.
    if (FileStamp::of(listPath).exists && !parser.isSet(forceOption))
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 exists; give --force to replace it").arg(listPath));
    std::optional<DelimitedText::Separator> separator;
    if (parser.isSet(separatorOption)) {
        separator = DelimitedText::separatorNamed(parser.value(separatorOption));
        if (!separator)
            return tool.fail(QCoreApplication::translate("WordListTool", "bad separator %1: --separator takes tab, comma or semicolon")
                                 .arg(WordListTool::quoted(parser.value(separatorOption))));
    }

    // A table or a document is no list: it is read whole, whatever its first bytes.
    const std::optional<QByteArray> bytes = tool.readInput(textPath, true);
    if (!bytes)
        return WordListTool::Error;

    QStringList errors;
    QList<ImportEntry> entries;
    QString note;
    if (Kvtml::isKvtml(*bytes) || startsWithXmlDeclaration(*bytes)) {
        if (separator)
            return tool.fail(QCoreApplication::translate("WordListTool", "--separator tells how the columns of a table are separated; %1 is a KVTML document")
                                 .arg(source));
        try {
            entries = entriesOfKvtml(source, *bytes, parser.value(translationOption), note);
        } catch (const Failure &failure) {
            return tool.fail(failure.description());
        }
    } else {
        if (parser.isSet(translationOption))
            return tool.fail(QCoreApplication::translate("WordListTool", "--translation chooses a translation of a KVTML document; %1 is a text").arg(source));
        entries = entriesOfTable(tool, source, DelimitedText::parse(*bytes, separator), errors, note);
    }
    if (errors.isEmpty())
        errors << textsTooLong(source, entries);
    if (!errors.isEmpty()) {
        for (const QString &error : std::as_const(errors))
            tool.fail(error);
        return tool.fail(QCoreApplication::translate("WordListTool", "nothing was written to %1").arg(listPath));
    }
    if (entries.isEmpty() && !note.isEmpty())
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 gives no words%2; nothing was written").arg(source, note));
    if (entries.isEmpty())
        return tool.fail(QCoreApplication::translate("WordListTool", "This word list does not contain any words. It will not be saved."));
    if (entries.size() > maximumEntries)
        return tool.fail(QCoreApplication::translate("WordListTool", "%1 holds %2 words, but a word list holds at most %3; nothing was written")
                             .arg(source, QString::number(entries.size()), QString::number(maximumEntries)));
    warnAboutEntries(tool, source, entries);

    QList<WordRecord> records;
    records.reserve(entries.size());
    for (const ImportEntry &entry : std::as_const(entries))
        records << entry.record;
    try {
        WordListFormat::write(listPath, WordListFormat::headerFor(records), records);
    } catch (const Failure &failure) {
        return tool.fail(QCoreApplication::translate("WordListTool", "cannot write %1: %2").arg(listPath, failure.description()));
    }
    tool.out() << QCoreApplication::translate("WordListTool", "%1: %2 written").arg(listPath, WordListTool::counted(records.size(), QCoreApplication::translate("WordListTool", "1 entry"), QCoreApplication::translate("WordListTool", "%1 entries")))
               << note << '\n';
    return WordListTool::Success;
}

} // namespace

ToolCommand importCommand()
{
    return {QStringLiteral("import"), QStringLiteral("import [--force] [--separator S] [--translation ID] FILE LIST.DAT"),
            QCoreApplication::translate("WordListTool", "write LIST.DAT from FILE, in FILE's order: a table of words and\n"
               "their definitions (tab-separated text or CSV as spreadsheets\n"
               "save them, in UTF-8 or in UTF-16 with its byte order mark; a\n"
               "first row of column names is left out), or a KVTML document\n"
               "(version 2 or 1), whose entries give the text of one translation\n"
               "as the word and its comment as the definition. The columns are\n"
               "told by the content; --separator tab, comma or semicolon names\n"
               "them. --translation ID chooses a KVTML translation (default: the\n"
               "first of the file). Entries marked inactive and entries without\n"
               "text are left out. Texts in any alphabet are kept: a list that\n"
               "Windows-1252 cannot hold is written as UTF-8. An existing\n"
               "LIST.DAT is replaced only with --force. Warns about duplicate\n"
               "words and words the game never plays"),
            {QCommandLineOption(forceOption, QCoreApplication::translate("WordListTool", "replace LIST.DAT if it exists")),
             QCommandLineOption(separatorOption, QCoreApplication::translate("WordListTool", "what separates the columns of a table"), QCoreApplication::translate("WordListTool", "S")),
             QCommandLineOption(translationOption, QCoreApplication::translate("WordListTool", "the KVTML translation to import"), QCoreApplication::translate("WordListTool", "ID"))},
            2, importList, {}};
}
