#pragma once

#include "wordrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace WordListFormat {

// The most entries a list can hold: its header counts them in 16 bits.
inline constexpr int largestEntryCount = 32767;
// Why a list of count entries cannot be saved.
QString tooManyEntriesMessage(qsizetype count);

// The writer's rules: double quotes (in the word too) become apostrophes, carriage
// returns and line feeds become spaces, spaces at both ends are removed.
WordRecord applyWriterRules(const WordRecord &record);

// Header lengths measured on the texts as held (before the writer's rules), in
// characters as the game counts them (GameText::length); count exact; each capped at
// 32767, the largest header number.
struct WriteHeader
{
    qint16 longestWord = 0;
    qint16 longestDefinition = 0;
    qint16 count = 0;
    // The list's language as the teacher set it (a BCP-47 code, see listLanguageTag()),
    // or empty. Not one of the header's numbers: it is written after the first
    // definition, where every reader of lists skips what follows a closing quote.
    QString language;
};
WriteHeader headerFor(const QList<WordRecord> &entries);

// The file's bytes: the header, then each entry with the writer's rules applied. Every
// entry given is written (the Deleted flag and blank words are the caller's to filter).
// The file is Windows-1252 when that holds every text, byte for byte what older copies
// of the program write; otherwise it is UTF-8 after a byte order mark, which every
// reader of lists reads. No character is ever replaced.
QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &entries);
// The same file in Windows-1252 only; empty when it cannot hold a text.
std::optional<QByteArray> serializeAsWindows1252(const WriteHeader &header, const QList<WordRecord> &entries);

// Writes safely: to a temporary file in the same folder, renamed over the old file
// only when complete, so a failed save leaves the previous file intact. The new file
// keeps the owner and permissions of the one it replaces; a link is followed, and a file
// with a second name (a hard link) is rewritten in place, space reserved first, so that
// both names keep showing the one list. A target that exists and is not a regular file
// (a device, a pipe, a folder) is refused and nothing is written, and so is a list of
// more than largestEntryCount entries. The name's bytes are used as given (see
// filename.h). Throws Failure when the file cannot be written; a folder that refuses new
// files is named in its message.
void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &entries);
// Writes bytes to path in the same safe way.
void writeBytes(const QString &path, const QByteArray &bytes);

// The same for the entries of table at positions, in that order (a save in another
// order than the table's), without copying them into a list of their own.
WriteHeader headerFor(const QList<WordRecord> &table, const QList<int> &positions);
QByteArray serialize(const WriteHeader &header, const QList<WordRecord> &table, const QList<int> &positions);
void write(const QString &path, const WriteHeader &header, const QList<WordRecord> &table,
           const QList<int> &positions);

} // namespace WordListFormat
