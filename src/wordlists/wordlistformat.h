#pragma once

#include "wordrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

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

// Reads fields from a file's text: a field is quoted text up to the closing quote
// (the rest of its line up to a comma or line end is skipped), or unquoted text up
// to the next comma or line end. Blanks before a field, and empty lines, are skipped.
// A line end is CR LF, a lone LF or a lone CR.
//
// Text is either decoded characters (QString) or the file's Windows-1252 bytes
// (QByteArray). Both are read by the same rules: every character that delimits a field
// is ASCII and the code page holds one character per byte, so the bytes are split as
// they are and only each field's text is decoded.
template<typename Text>
class BasicFieldReader
{
public:
    explicit BasicFieldReader(Text text);

    // True when nothing but blanks and line ends is left.
    bool atEnd() const;
    // The next field's text; empty optional at the end of the text.
    std::optional<QString> readField();
    // The next field as a 16-bit number; empty optional at the end of the text or when
    // its text is not a number (the field is consumed all the same).
    std::optional<qint16> readNumber();

    // A list is its header, then pairs up to where only blanks and line ends are left.
    // The header's three numbers, read from the start of the text.
    Header readHeader();
    // The next word and definition; a field missing at the end of the text leaves that
    // text empty. Empty optional when no pair is left.
    std::optional<std::pair<QString, QString>> readPair();

private:
    // The first position at or after from that holds unit, or the text's size.
    qsizetype find(char unit, qsizetype &next, qsizetype from);
    // The first position at or after from that holds closing or a line end.
    qsizetype findFieldEnd(char closing, qsizetype &nextClosing, qsizetype from);

    // Const, so that reading it never detaches (and copies) a shared text.
    const Text m_text;
    qsizetype m_pos = 0;
    // Where each delimiter was last found (-1: not looked for yet). A search starts no
    // earlier than the one before it, so a position found stays valid until the reader
    // passes it: each delimiter is searched for once over the text, at indexOf's speed
    // (memchr's, for bytes), however the fields are laid out.
    qsizetype m_nextQuote = -1;
    qsizetype m_nextComma = -1;
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};

using FieldReader = BasicFieldReader<QString>;
using ByteFieldReader = BasicFieldReader<QByteArray>;
extern template class BasicFieldReader<QString>;
extern template class BasicFieldReader<QByteArray>;

QString decode(QByteArrayView bytes);
// Characters Windows-1252 cannot hold become "?".
QByteArray encode(const QString &text);
bool canEncode(const QString &text);

// The format test on a file's text or bytes: true when its first field is numeric.
bool hasNumericFirstField(const QString &text);
bool hasNumericFirstField(const QByteArray &bytes);

// The format test: true when the file's first field is numeric. An empty file fails.
// Throws Failure when the file cannot be opened (FileNotFound when it does not exist).
bool isCurrentFormat(const QString &path);

// Reads a whole file. Throws Failure when it cannot be opened.
Contents read(const QString &path);
// Reads a file's text or bytes: the header, then word and definition pairs up to the end.
Contents parse(const QString &text);
Contents parse(const QByteArray &bytes);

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

// The same for the entries of table at positions, in that order (a save in another
// order than the table's), without copying them into a list of their own.
WriteHeader headerFor(const QList<WordRecord> &table, const QList<int> &positions);
QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &table, const QList<int> &positions);
void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &table,
           const QList<int> &positions);

// The positions of words in alphabetical order: ascending, ignoring case, equal
// words keeping their relative order.
QList<int> alphabeticalOrder(const QStringList &words);
// The same over views of texts held elsewhere (a list box's), so none is copied.
QList<int> alphabeticalOrder(const QList<QStringView> &words);

} // namespace WordListFormat
