#pragma once

#include "wordrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The word list file: Windows-1252 text with CRLF line ends; three number fields
// (longest word, longest definition, entry count), then a word and a definition
// string field per entry. Every reader and writer of word lists goes through here.
namespace WordListFormat {

// The three header numbers. A field that could not be read is empty.
struct Header
{
    std::optional<qint16> longestWord;
    std::optional<qint16> longestDefinition;
    std::optional<qint16> count;
};

// A file as read: its header and every word/definition pair, untrimmed, in file order.
struct Contents
{
    Header header;
    QList<std::pair<QString, QString>> pairs;
};

// Reads fields from a decoded file: a field is quoted text up to the closing quote
// (the rest of its line up to a comma or line end is skipped), or unquoted text up
// to the next comma or line end. Blanks before a field, and empty lines, are skipped.
// A line end is CR LF, a lone LF or a lone CR.
class FieldReader
{
public:
    explicit FieldReader(QString text);

    // True when nothing but blanks and line ends is left.
    bool atEnd() const;
    // The next field's text; empty optional at the end of the text.
    std::optional<QString> readField();
    // The next field as a 16-bit number; empty optional at the end of the text or when
    // its text is not a number (the field is consumed all the same).
    std::optional<qint16> readNumber();

private:
    QString m_text;
    qsizetype m_pos = 0;
};

QString decode(const QByteArray &bytes);
// Characters Windows-1252 cannot hold become "?".
QByteArray encode(const QString &text);
bool canEncode(const QString &text);

// The format test on a decoded file: true when its first field is numeric.
bool hasNumericFirstField(const QString &text);

// The format test: true when the file's first field is numeric. An empty file fails.
// Throws Failure when the file cannot be opened (FileNotFound when it does not exist).
bool isCurrentFormat(const QString &path);

// Reads a whole file. Throws Failure when it cannot be opened.
Contents read(const QString &path);
// Reads a decoded file: the header, then word and definition pairs up to the end.
Contents parse(const QString &text);

// Removes spaces (not tabs) at both ends: the trimming of every reader and writer of lists.
QString trimSpaces(const QString &text);

// The writer's rules: double quotes (in the word too) become apostrophes, carriage
// returns and line feeds become spaces, spaces at both ends are removed.
WordRecord applyWriterRules(const WordRecord &record);

// Header lengths measured on the texts as held (before the writer's rules), count exact;
// each capped at 32767, the largest header number.
struct WriteHeader
{
    qint16 longestWord = 0;
    qint16 longestDefinition = 0;
    qint16 count = 0;
};
WriteHeader headerFor(const QList<WordRecord> &entries);

// The file's bytes: the header, then each entry with the writer's rules applied. Every
// entry given is written (the Deleted flag and blank words are the caller's to filter).
QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries);

// Writes safely: to a temporary file in the same folder, renamed over the old file
// only when complete, so a failed save leaves the previous file intact.
// Throws Failure when the file cannot be written.
void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &entries);
// Writes bytes to path in the same safe way.
void writeBytes(const QString &path, const QByteArray &bytes);

// The positions of words in alphabetical order: ascending, ignoring case, equal
// words keeping their relative order.
QList<int> alphabeticalOrder(const QStringList &words);

} // namespace WordListFormat
