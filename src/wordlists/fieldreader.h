#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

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
    QString language; // the list's language as stored (see listLanguageTag()), or empty
};

// Where a list keeps its language: after the closing quote of its first definition, on
// that line, as `"…" language=pl`. Every reader of lists, this one and those of older
// copies of the program alike, skips what follows a closing quote up to the next comma
// or line end, so the file reads as it did; the header's numbers and the pairs are as
// they were. The text that tells it, and the code in the text a reader skipped (empty
// when it holds none).
inline constexpr char listLanguageTag[] = "language=";
QString languageInSkippedText(QStringView skipped);

// Reads fields from a file's text: a field is quoted text up to the closing quote
// (the rest of its line up to and including a comma or line end is skipped), or
// unquoted text up to the next comma or line end. Blanks before a field, and lines
// that are blank, are skipped; a field that starts at a line end after a comma is empty.
// A line end is CR LF, a lone LF or a lone CR.
//
// Text is either decoded characters (QString) or the file's bytes (QByteArray): UTF-8
// after a UTF-8 byte order mark, which is skipped, Windows-1252 otherwise. Both are read
// by the same rules: every character that delimits a field is ASCII, and ASCII bytes
// stand for themselves in both encodings (in UTF-8 never inside another character), so
// the bytes are split as they are and only each field's text is decoded.
template<typename Text>
class BasicFieldReader
{
public:
    explicit BasicFieldReader(Text text);
    // Goes on reading where another reader of the same file stopped, in text that follows
    // what it read: its bytes are UTF-8 when utf8 is set, and its last field ended at a
    // comma when midLine is set.
    BasicFieldReader(Text text, bool utf8, bool midLine);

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
    // The text the last field read skipped after its closing quote, before the comma or
    // line end (empty for an unquoted field).
    QString skippedAfterQuote() const;

    // The units of the last field read, quotes left out, before decoding.
    qsizetype lastFieldSize() const { return m_lastFieldSize; }
    // What is left unread, and the state another reader goes on from.
    Text rest() const { return m_text.sliced(m_pos); }
    bool isUtf8() const { return m_utf8; }
    bool isMidLine() const { return m_midLine; }
    // Whether a field read so far held bytes that are not UTF-8 (in a UTF-8 list), which
    // its text shows as U+FFFD.
    bool sawBytesNotUtf8() const { return m_notUtf8; }
    // Where reading stands, and a step back to where it stood (with the state it had), for
    // a field that is read again once more of its text has come.
    qsizetype position() const { return m_pos; }
    bool atTextEnd() const { return m_pos >= m_text.size(); }
    void rewind(qsizetype position, bool midLine, bool notUtf8)
    {
        m_pos = position;
        m_midLine = midLine;
        m_notUtf8 = notUtf8;
    }

private:
    // The first position at or after from that holds closing or a line end, or the
    // text's size. Each search ends where the reader goes on from, so the text is looked
    // through once however its fields are laid out.
    qsizetype findFieldEnd(char closing, qsizetype from) const;

    // Const, so that reading it never detaches (and copies) a shared text.
    const Text m_text;
    qsizetype m_pos = 0;
    // The bytes are UTF-8: they began with its byte order mark.
    bool m_utf8 = false;
    // The last field ended at a comma: the next one starts on the same line.
    bool m_midLine = false;
    qsizetype m_lastFieldSize = 0;
    bool m_notUtf8 = false;
    // Where the text skipped after the last field's closing quote lies.
    qsizetype m_skippedBegin = 0;
    qsizetype m_skippedEnd = 0;
};

using FieldReader = BasicFieldReader<QString>;
using ByteFieldReader = BasicFieldReader<QByteArray>;
extern template class BasicFieldReader<QString>;
extern template class BasicFieldReader<QByteArray>;

// The format test on a file's text or bytes: true when its first field is numeric.
bool hasNumericFirstField(const QString &text);
bool hasNumericFirstField(const QByteArray &bytes);

// The format test: true when the file's first field is numeric. An empty file fails.
// Throws Failure when the file cannot be opened (FileNotFound when it does not exist).
bool isCurrentFormat(const QString &path);

// Reads a whole file. Throws Failure when it cannot be opened.
Contents read(const QString &path);

// A file's bytes, read as readListFile() reads them. Throws Failure when it cannot be
// opened or read, or is refused.
QByteArray readBytes(const QString &path);

// Reads a file's text or bytes: the header, then word and definition pairs up to the end.
// Bytes that begin with a UTF-8 byte order mark are read as UTF-8.
Contents parse(const QString &text);
Contents parse(const QByteArray &bytes);

} // namespace WordListFormat
