#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The tables teachers keep words in, as spreadsheets save them: rows of fields separated
// by tabs, commas or semicolons (CSV as RFC 4180 has it), in UTF-8, in UTF-16 after
// its byte order mark ("Unicode text"), or in a legacy code page named by the user.
namespace DelimitedText {

enum class Separator { Tab, Comma, Semicolon };

// The separator a command line names: "tab", "comma", "semicolon" (any case), or the
// character itself; empty for anything else.
std::optional<Separator> separatorNamed(const QString &name);
QString nameOf(Separator separator);

struct Row
{
    int line = 0; // the line the row starts on, counted from 1
    QStringList fields;
};

struct Table
{
    Separator separator = Separator::Tab;
    QList<Row> rows;           // every row that holds more than blanks, in order
    QList<int> invalidLines;   // lines that are not text in the encoding (nothing else is read then)
    int unclosedQuoteLine = 0; // the line of a quote that is never closed, or 0
    bool utf16 = false;        // the text was UTF-16
    QString encoding;          // the encoding the text was read in
};

// Reads bytes as TableEncoding::decode does: UTF-16 or UTF-8 after a byte order mark,
// else in encoding (a name TableEncoding offers; UTF-8 when empty). Rows end at line ends (LF, CR LF or CR) outside quotes. A field that
// starts with a double quote (after blanks) runs to the closing quote: a quote doubled
// inside stands for one, and separators and line ends inside are text; anything after
// the closing quote up to the separator is kept. Any other field is taken as it stands,
// quotes and all.
//
// The separator is the one given, else chosen by the content of the first rows: a tab
// outside quotes makes a tab-separated text; otherwise each row votes for whichever of
// comma and semicolon it holds first (a definition holds the other more often than a
// word does), and the most votes win, a comma on a tie.
Table parse(const QByteArray &bytes, std::optional<Separator> separator = std::nullopt,
            const QString &encoding = QString());

} // namespace DelimitedText
