/*
 * Reads a delimited table. parse() decodes the bytes through TableEncoding and stops if any line
 * is not valid text. Otherwise it picks a separator, unless one was given, and splits the whole
 * text into rows with parseRows(). Choosing a separator runs parseRows() once per candidate over
 * at most 50 rows, then compares where each row's first comma and first semicolon stand. Rows of
 * blanks only are dropped, and a quote that is never closed ends the reading with the rows already
 * complete.
 */
#include "delimitedtext.h"

#include "tableencoding.h"

#include <QHash>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace DelimitedText {

namespace {

// How many rows the choice of the separator looks at.
constexpr qsizetype sampledRows = 50;

// Tab is the value after the switch, so every Separator yields a character.
QChar characterOf(Separator separator)
{
    switch (separator) {
    case Separator::Comma:
        return u',';
    case Separator::Semicolon:
        return u';';
    case Separator::Tab:
        break;
    }
    return u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isBlank(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

// The line ends in text: CR LF counts once.
int lineEndsIn(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR counts only when no LF follows it, so CR LF counts once: "a\r\nb\rc" gives 2.
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++count;
    }
    return count;
}

struct Parsed
{
    QList<Row> rows;
    // For each row, where its first separator stands from the row's start; -1 for none.
    QList<qsizetype> firstSeparator;
    // Stays 0 when every quote is closed.
    int unclosedQuoteLine = 0;
};

// Reads up to mostRows rows of text split by separator.
Parsed parseRows(QStringView text, QChar separator, qsizetype mostRows)
{
    Parsed parsed;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    int line = 1;
    // Only kept rows count toward mostRows, so rows of blanks do not use up the sample.
    while (pos < size && parsed.rows.size() < mostRows) {
        Row row;
        row.line = line;
        const qsizetype rowStart = pos;
        qsizetype firstSeparator = -1;
        for (;;) {
            QString field;
            qsizetype start = pos;
            // Spaces are looked past only to find an opening quote; pos stays put for an unquoted
            // field, which keeps its leading spaces.
            while (start < size && text[start] == u' ')
                ++start;
            if (start < size && text[start] == u'"') {
                pos = start + 1;
                for (;;) {
                    // The line count advances by the line ends inside each quoted piece, so later
                    // rows get their true starting line.
                    const qsizetype close = text.indexOf(u'"', pos);
                    if (close < 0) {
                        // The row being read is dropped; rows already appended are returned.
                        parsed.unclosedQuoteLine = line;
                        return parsed;
                    }
                    const QStringView piece = text.sliced(pos, close - pos);
                    line += lineEndsIn(piece);
                    field += piece;
                    pos = close + 1;
                    // A doubled quote adds one quote and keeps the field open: "a""b" reads as
                    // a"b.
                    if (pos < size && text[pos] == u'"') {
                        field += u'"';
                        ++pos;
                        continue;
                    }
                    break;
                }
            }
            // The rest of the field, up to the separator or the line end.
            qsizetype end = pos;
            // Text after a closing quote runs on into the field: "ab"c, reads as abc.
            while (end < size && text[end] != separator && !isLineEnd(text[end]))
                ++end;
            field += text.sliced(pos, end - pos);
            row.fields.append(field);
            pos = end;
            if (pos < size && text[pos] == separator) {
                // Measured from the row's start in the raw text, quotes and quoted text included.
                if (firstSeparator < 0)
                    firstSeparator = pos - rowStart;
                ++pos;
                continue;
            }
            break;
        }
        if (pos < size) {
            // CR LF is taken as one line end.
            pos += text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n' ? 2 : 1;
            ++line;
        }
        // A row of blank fields is dropped, though its line was still counted.
        if (!std::all_of(row.fields.cbegin(), row.fields.cend(), [](const QString &f) { return isBlank(f); })) {
            parsed.rows.append(std::move(row));
            parsed.firstSeparator.append(firstSeparator);
        }
    }
    return parsed;
}

// Where the first separator of each sampled row stands, by the row's line.
QHash<int, qsizetype> firstSeparators(QStringView text, Separator separator)
{
    // Each candidate parses with its own character, so quoted fields are read as that separator
    // would split them.
    const Parsed sample = parseRows(text, characterOf(separator), sampledRows);
    QHash<int, qsizetype> found;
    for (qsizetype i = 0; i < sample.rows.size(); ++i) {
        if (sample.firstSeparator.at(i) >= 0)
            found.insert(sample.rows.at(i).line, sample.firstSeparator.at(i));
    }
    return found;
}

Separator chooseSeparator(QStringView text)
{
    // A single tab outside quotes in any sampled row decides.
    if (!firstSeparators(text, Separator::Tab).isEmpty())
        return Separator::Tab;
    const QHash<int, qsizetype> commas = firstSeparators(text, Separator::Comma);
    const QHash<int, qsizetype> semicolons = firstSeparators(text, Separator::Semicolon);
    // Lines with either separator, each once after sort and unique.
    QList<int> lines = commas.keys() + semicolons.keys();
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    qsizetype commaVotes = 0;
    qsizetype semicolonVotes = 0;
    for (const int line : std::as_const(lines)) {
        const qsizetype comma = commas.value(line, -1);
        const qsizetype semicolon = semicolons.value(line, -1);
        // A row "chat, le; cat" has its comma at 4 and semicolon at 8, so it votes comma; a row
        // with only a semicolon votes semicolon.
        if (comma >= 0 && (semicolon < 0 || comma < semicolon))
            ++commaVotes;
        else
            ++semicolonVotes;
    }
    // A tie goes to comma, or to tab when no sampled row holds a comma.
    if (semicolonVotes > commaVotes)
        return Separator::Semicolon;
    // Rows with no separator at all make a text of one column, whichever is named.
    return commas.isEmpty() ? Separator::Tab : Separator::Comma;
}

} // namespace

std::optional<Separator> separatorNamed(const QString &name)
{
    const QString lower = name.toLower();
    // The word is matched in any case; the character itself is compared as given.
    if (lower == u"tab" || name == u"\t")
        return Separator::Tab;
    if (lower == u"comma" || name == u",")
        return Separator::Comma;
    if (lower == u"semicolon" || name == u";")
        return Separator::Semicolon;
    return std::nullopt;
}

QString nameOf(Separator separator)
{
    switch (separator) {
    case Separator::Comma:
        return u"comma"_s;
    case Separator::Semicolon:
        return u"semicolon"_s;
    case Separator::Tab:
        break;
    }
    return u"tab"_s;
}

Table parse(const QByteArray &bytes, std::optional<Separator> separator, const QString &encoding)
{
    Table table;
    const TableEncoding::Decoded decoded = TableEncoding::decode(bytes, encoding);
    table.utf16 = decoded.utf16;
    table.encoding = decoded.encoding;
    table.invalidLines = decoded.invalidLines;
    // With invalid lines no rows are read, and the separator keeps its default.
    if (!table.invalidLines.isEmpty())
        return table;
    // value_or takes an evaluated argument, so chooseSeparator() runs even when a separator is
    // given; only the given one is used.
    table.separator = separator.value_or(chooseSeparator(decoded.text));
    // The whole text is read, with no row limit.
    Parsed parsed = parseRows(decoded.text, characterOf(table.separator), std::numeric_limits<qsizetype>::max());
    table.rows = std::move(parsed.rows);
    table.unclosedQuoteLine = parsed.unclosedQuoteLine;
    return table;
}

} // namespace DelimitedText
