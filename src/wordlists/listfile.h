#pragma once

#include "listkind.h"

#include <QByteArray>
#include <QString>

class QFile;
class QIODevice;

// Reading and writing the bytes of a list file: the one place that decides which files
// are read at all and which targets are written over.
namespace WordListFormat {

// The largest list file: 32767 entries (the largest 16-bit entry count), each a word and
// a definition of at most 32767 bytes with their quotes and line ends, under three
// header numbers of at most six characters and a line end each. A Windows-1252 list of
// the longest texts fits; a UTF-8 list whose characters take several bytes each may not.
constexpr qint64 largestListBytes = 3 * 8 + qint64(32767) * 2 * (32767 + 4);

// The one rule of size that every reader refuses by and every writer keeps to, so that
// whatever is written is read again: whether a file of size bytes can be a list. It
// holds to largestListBytes, or to the lower limit a LowerListSizeLimit sets.
bool fitsInList(qint64 size);
// The limit fitsInList() holds to now.
qint64 listSizeLimit();

// Lowers the limit of fitsInList() while it lives, so that a test can meet it without
// gigabytes of text. Not for use outside tests.
class LowerListSizeLimit
{
public:
    explicit LowerListSizeLimit(qint64 limit);
    ~LowerListSizeLimit();
    LowerListSizeLimit(const LowerListSizeLimit &) = delete;
    LowerListSizeLimit &operator=(const LowerListSizeLimit &) = delete;

private:
    qint64 m_previous;
};

// The most bytes the text of one field may take (a word or a definition, its quotes
// left out): 32767 characters of four bytes each, the most a character of UTF-8 takes
// unless it is joined of several. The writer refuses a longer text, and every reader a
// longer field, so a stream of what is no list is refused as soon as a field grows past
// it.
constexpr qsizetype largestFieldBytes = qsizetype(4) * 32767;
constexpr bool fitsInField(qsizetype bytes)
{
    return bytes <= largestFieldBytes;
}

// Follows the bytes of a stream as they arrive, for runs with no comma, semicolon, tab
// or line end in them: a run longer than twice the longest field, its quotes doubled,
// is no field of a list nor of a table to import, so whatever holds it is no list.
class FieldRunWatch
{
public:
    // Takes the next bytes; false once a run has grown too long.
    bool take(QByteArrayView bytes);

private:
    qsizetype m_run = 0;
};

// Why a stream is refused when FieldRunWatch::take() returns false.
QString fieldTooLongMessage(const QString &name);

// Why a file of size bytes is no list (refused by fitsInList()): "NAME is N bytes, too
// large for a word list: ...".
QString tooLargeMessage(const QString &name, qint64 size);

// A list's header starts within this many bytes of the start of its file (three short
// numbers, after blank lines at most), and an old list's first records are text: a
// larger file whose first listHeadBytes bytes are neither is no list, whatever follows.
constexpr qint64 listHeadBytes = 64 * 1024;

// Opens path for reading as file and reads it once; file stays open. Only a regular file
// is read: a folder, device, pipe or socket is refused at once, without waiting for a
// writer, and so is a file larger than largestListBytes, before its bytes are read. A
// file larger than listHeadBytes is looked at from its start first: when its first
// listHeadBytes bytes show it is no list (listKind() says NotAList), only they are read
// and returned, so that listKind() of the result is the file's kind at any size; an old
// list of more records than a list holds is refused without being read. Throws Failure:
// FileNotFound when the file does not exist in a folder that does, PathNotFound when its
// folder does not exist, InvalidFileFormat for a file that is refused, the overflow of
// OldListConverter::checkRecordCount(), and a failure named after the system's error for
// any other. With whole set, a file is read to its end whatever its first bytes show
// (a table or a document to import, which is no list).
QByteArray readListFile(QFile &file, const QString &path, bool whole = false);
QByteArray readListFile(const QString &path, bool whole = false);

// The start of a list file and what it is, read as little as tells it.
struct ListStart
{
    QByteArray bytes;
    ListKind kind = ListKind::NotAList;
    // The bytes are the whole file; else the rest of it follows where file stands.
    bool whole = false;
};
// Opens path as readListFile() does, refusing and failing as it does, and reads only as
// far as it must to tell the file's kind, which is then what listKind() of its whole
// bytes would be: the first listHeadBytes bytes of a list whose first field ends within
// them (file stays open after them, for the rest to be read a block at a time) or of a
// file they show is no list; else the whole file (an old list, never larger than a few
// megabytes, is converted whole).
ListStart readListStart(QFile &file, const QString &path);

// Opens path as readListFile() does, refusing what it refuses before it reads a byte,
// and leaves file open at its start, unread.
void openListFile(QFile &file, const QString &path);

// Looks at path as readListFile() does before it reads a byte, and throws as it does for
// a file that is missing, is no regular file or is too large; reads nothing.
void checkListFile(const QString &path);

// Reads a stream (standard input) once, to its end, under the same size limit, and as a
// file stops after the first listHeadBytes bytes when they show it is no list; name
// stands for it in messages (not with whole set).
QByteArray readListStream(QIODevice &device, const QString &name, bool whole = false);

// Throws InvalidFileFormat when path exists and is not a regular file (a folder, a
// device, a pipe): a save must never put a file in the place of one of those.
void checkWritableTarget(const QString &path);

} // namespace WordListFormat
