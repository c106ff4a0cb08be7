/*
 * Turns the bytes of a file to import into entries for a word list, and reports what was done to
 * them. An XML document goes to Kvtml::read; anything else is parsed by DelimitedText::parse and
 * read by readTable. Each path appends messages of kind Error, Warning or Note. read keeps entries
 * only when no message is an error. additionTo then cuts long texts, rewrites them as a save
 * writes them and drops duplicates. summary turns the counts of both steps into the lines shown to
 * the user.
 */
#include "listimport.h"

#include "columnnames.h"
#include "gametext.h"
#include "kvtml.h"
#include "wordlistformat.h"

#include "diagnostics/failure.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Message = ListImport::Message;

// text in double quotes for a message; a long text shortened, with its length, so that a
// message stays short whatever a file holds.
QString quoted(QStringView text)
{
    // A text of up to 50 UTF-16 units is shown whole. A 100-unit text shows its first 40 units, an
    // ellipsis and its count, so the ellipsis never saves fewer than 11 units.
    constexpr qsizetype shown = 40;
    if (text.size() <= shown + 10)
        return u'"' + text.toString() + u'"';
    qsizetype cut = shown;
    // A character beyond 16 bits is not cut in two.
    if (text[cut - 1].isHighSurrogate())
        --cut;
    // The count is GameText::length of the whole text, which need not equal its UTF-16 size.
    return ListImport::tr("\"%1\u2026\" (%2 characters)").arg(text.first(cut).toString(), QString::number(GameText::length(text)));
}

bool startsWithXmlDeclaration(const QByteArray &bytes)
{
    QByteArrayView text(bytes);
    // A UTF-8 byte order mark is skipped before spaces are trimmed, so a declaration after a mark
    // and blank lines still counts.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text.trimmed().startsWith("<?xml");
}

// The errors of a table that keep it from being read at all.
void checkReadable(const QString &source, const DelimitedText::Table &table, ListImport::Imported &imported)
{
    for (const int number : table.invalidLines) {
        imported.messages.append({Message::Kind::Error, ListImport::tr("%1, line %2: not %3 text")
                                                            .arg(source, QString::number(number), table.encoding)});
    }
    // notText depends on invalid lines alone, not on an unclosed quote or a single column.
    imported.notText = !table.invalidLines.isEmpty();
    if (table.unclosedQuoteLine > 0)
        imported.messages.append({Message::Kind::Error,
                                  ListImport::tr("%1, line %2: a double quote opens a field here that is never closed")
                                      .arg(source, QString::number(table.unclosedQuoteLine))});
    const bool twoColumns = std::any_of(table.rows.cbegin(), table.rows.cend(),
                                        [](const DelimitedText::Row &row) { return row.fields.size() > 1; });
    // The one-column error is added only when nothing failed before and there are rows. An empty
    // table gets no error here and reads as no entries.
    if (!imported.failed() && !table.rows.isEmpty() && !twoColumns) {
        imported.messages.append(
            {Message::Kind::Error,
             ListImport::tr("%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its "
                            "definition (a line may leave the definition out when others have one)")
                 .arg(source)});
    }
}

QString separatorText(DelimitedText::Separator separator)
{
    switch (separator) {
    case DelimitedText::Separator::Comma:
        return u","_s;
    case DelimitedText::Separator::Semicolon:
        return u";"_s;
    case DelimitedText::Separator::Tab:
        break;
    }
    // Tab is also the answer for any separator the switch does not name.
    return u"\t"_s;
}

void readTable(const QString &source, const DelimitedText::Table &table, ListImport::Imported &imported)
{
    imported.encoding = table.encoding;
    checkReadable(source, table, imported);
    if (imported.failed())
        return;
    // Only a comma or semicolon table gets a note; a tab table gets none.
    if (table.separator != DelimitedText::Separator::Tab)
        imported.note = ListImport::tr(" (columns separated by %1s)").arg(DelimitedText::nameOf(table.separator));

    QList<DelimitedText::Row> rows = table.rows;
    // Only a first row of exactly two fields, both column names, is dropped. A three-field header
    // row stays and becomes an entry.
    if (!rows.isEmpty() && rows.first().fields.size() == 2 && ColumnNames::isColumnName(rows.first().fields.at(0))
        && ColumnNames::isColumnName(rows.first().fields.at(1))) {
        imported.messages.append(
            {Message::Kind::Note, ListImport::tr("%1, line %2: %3 and %4 are taken for the names of the columns and left out")
                                      .arg(source, QString::number(rows.first().line), quoted(rows.first().fields.at(0).trimmed()),
                                           quoted(rows.first().fields.at(1).trimmed()))});
        // summary reads this count to list the header row under what was left out.
        imported.columnNamesLeftOut = 1;
        rows.removeFirst();
    }

    const QString separator = separatorText(table.separator);
    imported.entries.reserve(rows.size());
    int joined = 0;
    for (const DelimitedText::Row &row : std::as_const(rows)) {
        WordRecord record;
        record.Word = row.fields.value(0);
        // Fields after the definition are part of it: an unquoted separator in a
        // definition typed by hand is text, and nothing the user typed is dropped.
        record.Definition = row.fields.mid(1).join(separator);
        // A row of "cat,a pet,furry" gives the definition "a pet,furry" and adds 1 to joined.
        joined += row.fields.size() > 2;
        // The editor's save leaves out an entry whose word is empty once its spaces are removed.
        if (WordListFormat::isBlank(record.Word)) {
            // A line blank in both fields is skipped silently; only a definition without a word is
            // warned about and counted.
            if (!WordListFormat::isBlank(record.Definition)) {
                imported.messages.append({Message::Kind::Warning, ListImport::tr("%1, line %2: no word; the line is left out")
                                                                      .arg(source, QString::number(row.line))});
                ++imported.linesWithoutWord;
            }
            continue;
        }
        // A row gets a null id, which placeOf takes for a table row and names by its line alone.
        imported.entries.append({QString(), row.line, record});
    }
    if (joined > 0) {
        imported.messages.append(
            {Message::Kind::Warning,
             source + u": "
                 + (joined == 1 ? ListImport::tr("1 line has more than two fields; the fields after the word are taken "
                                                 "together as its definition")
                                : ListImport::tr("%1 lines have more than two fields; the fields after the word are taken "
                                                 "together as the definition")
                                      .arg(joined))});
    }
    // Only the first entry kept is checked, so a header row not taken whole above is still
    // flagged.
    if (!imported.entries.isEmpty()) {
        const ListImport::Entry &first = imported.entries.first();
        if (ColumnNames::isColumnName(first.record.Word) || ColumnNames::isColumnName(first.record.Definition))
            imported.messages.append({Message::Kind::Warning, ListImport::tr("%1, %2: %3 looks like the name of a column; it is written as an entry")
                                                                  .arg(source, ListImport::placeOf(first),
                                                                       quoted(WordListFormat::trimSpaces(first.record.Word)))});
    }
}

void readDocument(const QByteArray &bytes, const QString &source, const QString &translation, ListImport::Imported &imported)
{
    imported.kvtml = true;
    try {
        const Kvtml::Imported document = Kvtml::read(bytes, source, translation);
        imported.entries.reserve(document.entries.size());
        for (const Kvtml::Imported::Entry &entry : document.entries)
            // An entry without an identifier is still told from a row of a table.
            imported.entries.append({entry.id.isNull() ? u""_s : entry.id, entry.line, entry.record});
        // Inactive entries and entries without text are summed into one count, which summary
        // reports.
        imported.entriesLeftOut = document.inactiveSkipped + document.withoutTextSkipped;
        imported.note = ListImport::tr(" (translation \"%1\"; left out: %2 marked inactive, %3 without text)")
                            .arg(document.translation, QString::number(document.inactiveSkipped),
                                 QString::number(document.withoutTextSkipped));
    } catch (const Failure &failure) {
        // The failure's text becomes an Error, so read clears any entries and the caller sees
        // none.
        imported.messages.append({Message::Kind::Error, failure.description()});
    }
}

// A list's texts cannot hold a double quote: the writer puts an apostrophe in its place.
void warnAboutQuotes(const QString &source, ListImport::Imported &imported)
{
    for (const ListImport::Entry &entry : std::as_const(imported.entries)) {
        if (!entry.record.Word.contains(u'"') && !entry.record.Definition.contains(u'"'))
            continue;
        ++imported.quotesReplaced;
        imported.messages.append({Message::Kind::Warning,
                                  ListImport::tr("%1, %2: a double quote in its word or definition is written as an "
                                                 "apostrophe; a word list holds no double quote")
                                      .arg(source, ListImport::placeOf(entry))});
    }
}

} // namespace

bool ListImport::Imported::failed() const
{
    return std::any_of(messages.cbegin(), messages.cend(), [](const Message &m) { return m.kind == Message::Kind::Error; });
}

QStringList ListImport::Imported::errors() const
{
    QStringList found;
    for (const Message &message : messages) {
        if (message.kind == Message::Kind::Error)
            found << message.text;
    }
    return found;
}

bool ListImport::isDocument(const QByteArray &bytes)
{
    return Kvtml::isKvtml(bytes) || startsWithXmlDeclaration(bytes);
}

ListImport::Imported ListImport::read(const QByteArray &bytes, const QString &source, const Options &options)
{
    Imported imported;
    if (isDocument(bytes))
        readDocument(bytes, source, options.translation, imported);
    else
        readTable(source, DelimitedText::parse(bytes, options.separator, options.encoding), imported);
    // A caller gets all entries or none. Quote warnings are given only for input that was read
    // without error.
    if (imported.failed())
        imported.entries.clear();
    else
        warnAboutQuotes(source, imported);
    return imported;
}

QString ListImport::placeOf(const Entry &entry)
{
    // A document entry always has a non-null id (possibly empty), so it is named as an entry with
    // its line.
    return entry.id.isNull() ? tr("line %1").arg(entry.line) : tr("entry %1 (line %2)").arg(entry.id).arg(entry.line);
}

bool ListImport::isTooLong(const QString &text)
{
    // The length is counted only for a text with more UTF-16 units than that, since it
    // counts no more.
    return text.size() > longestText && GameText::length(text) > longestText;
}

QStringList ListImport::textsTooLong(const QString &source, const QList<Entry> &entries)
{
    QStringList errors;
    for (const Entry &entry : entries) {
        if (isTooLong(entry.record.Word) || isTooLong(entry.record.Definition))
            errors << tr("%1, %2: a text of more than %3 characters; a word list holds none so long")
                          .arg(source, placeOf(entry), QString::number(longestText));
    }
    return errors;
}

int ListImport::cutTooLong(QList<Entry> &entries)
{
    // Cut to as many UTF-16 units as a list holds characters: never more characters than
    // that, and a pair of surrogates is never cut in two.
    const auto cut = [](QString &text) {
        if (!isTooLong(text))
            return false;
        // With 32767 units allowed, a high surrogate at index 32766 is dropped with its pair,
        // leaving 32766 units.
        text.truncate(text.at(longestText - 1).isHighSurrogate() ? longestText - 1 : longestText);
        return true;
    };
    int count = 0;
    for (Entry &entry : entries) {
        const bool word = cut(entry.record.Word);
        const bool definition = cut(entry.record.Definition);
        // An entry is counted once even when both its word and its definition were cut.
        count += word || definition;
    }
    return count;
}

namespace {

// A text as a list's save writes it: no double quote, no line break.
QString asSaved(const QString &text)
{
    QString saved = text;
    // Quotes become apostrophes and each CR or LF becomes one space, so a CRLF turns into two
    // spaces.
    saved.replace(u'"', u'\'').replace(u'\r', u' ').replace(u'\n', u' ');
    return saved;
}

QString sameEntryKey(const WordRecord &record)
{
    // The word is compared without regard to case, the definition with it. The NUL between them
    // keeps "ab" with "c" apart from "a" with "bc".
    return WordListFormat::trimSpaces(record.Word).toCaseFolded() + QChar(u'\0') + WordListFormat::trimSpaces(record.Definition);
}

QString counted(qsizetype count, const QString &one, const QString &many)
{
    // one is used as it stands; many gets count in its %1.
    return count == 1 ? one : QString(many).arg(count);
}

} // namespace

ListImport::Addition ListImport::additionTo(const QList<WordRecord> &existing, QList<Entry> entries)
{
    Addition addition;
    // Texts are cut before keys are made, so an entry is compared as it will be stored.
    addition.cut = cutTooLong(entries);
    QSet<QString> seen;
    seen.reserve(existing.size() + entries.size());
    // Existing records enter the key set as they are, without asSaved.
    for (const WordRecord &record : existing)
        seen.insert(sameEntryKey(record));
    addition.records.reserve(entries.size());
    for (const Entry &entry : std::as_const(entries)) {
        const WordRecord record{asSaved(entry.record.Word), asSaved(entry.record.Definition), false};
        const QString key = sameEntryKey(record);
        // seen also grows with each entry taken, so an entry repeated within the file counts as a
        // duplicate too.
        if (seen.contains(key)) {
            ++addition.duplicates;
            continue;
        }
        seen.insert(key);
        addition.records.append(record);
    }
    return addition;
}

QString ListImport::summary(const QString &source, const Imported &imported, const Addition &addition)
{
    QString how = imported.note;
    if (!imported.kvtml && imported.encoding != u"UTF-8") {
        const QString readAs = tr("read as %1").arg(imported.encoding);
        // A note " (columns separated by commas)" becomes " (columns separated by commas, read as
        // E)". With no note, the result is " (read as E)".
        how = how.endsWith(u')') ? QString(how.chopped(1) + u", "_s + readAs + u')') : QString(u" ("_s + readAs + u')');
    }
    QStringList lines;
    lines << tr("Imported from %1%2:").arg(source, how);
    lines << counted(addition.records.size(), tr("1 entry added."), tr("%1 entries added."));

    QStringList leftOut;
    if (imported.columnNamesLeftOut > 0)
        leftOut << tr("the first row, taken for the names of the columns");
    if (addition.duplicates > 0)
        leftOut << counted(addition.duplicates, tr("1 entry the list already has, or the file has twice"),
                           tr("%1 entries the list already has, or the file has twice"));
    if (imported.linesWithoutWord > 0)
        leftOut << counted(imported.linesWithoutWord, tr("1 line without a word"), tr("%1 lines without a word"));
    if (imported.entriesLeftOut > 0)
        leftOut << counted(imported.entriesLeftOut, tr("1 entry marked inactive or without text"),
                           tr("%1 entries marked inactive or without text"));
    if (!leftOut.isEmpty())
        lines << tr("Left out: %1.").arg(leftOut.join(u"; "_s));

    QStringList changed;
    if (imported.quotesReplaced > 0)
        changed << counted(imported.quotesReplaced, tr("1 entry whose double quotes became apostrophes"),
                           tr("%1 entries whose double quotes became apostrophes"));
    // counted fills %1 with the count; the following arg fills %2 with longestText. The singular
    // text has only %2, which that same arg fills.
    if (addition.cut > 0)
        changed << counted(addition.cut, tr("1 entry with a text cut to %2 characters"),
                           tr("%1 entries with a text cut to %2 characters"))
                       .arg(longestText);
    if (!changed.isEmpty())
        lines << tr("Changed to fit a word list: %1.").arg(changed.join(u"; "_s));
    // The reminder to save appears only when at least one entry was added.
    if (!addition.records.isEmpty())
        lines << tr("The new entries are not saved yet: Save keeps them, Cancel leaves them out.");
    return lines.join(u'\n');
}
