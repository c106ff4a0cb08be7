#pragma once

#include <QByteArray>
#include <QString>

class QFile;
class QIODevice;

// Reading and writing the bytes of a list file: the one place that decides which files
// are read at all and which targets are written over.
namespace WordListFormat {

// No list the format can describe is larger than this: 32767 entries (the largest
// 16-bit entry count), each a word and a definition of at most 32767 characters (the
// largest 16-bit header length) with their quotes and line ends, under three header
// numbers of at most six characters and a line end each.
constexpr qint64 largestListBytes = 3 * 8 + qint64(32767) * 2 * (32767 + 4);

// Opens path for reading as file and reads it whole, once; file stays open. Only a
// regular file is read: a folder, device, pipe or socket is refused at once, without
// waiting for a writer, and so is a file larger than largestListBytes, before its
// bytes are read. Throws Failure: FileNotFound when the file does not exist in a folder
// that does, PathNotFound when its folder does not exist, InvalidFileFormat for a file
// that is refused, and a failure named after the system's error for any other.
QByteArray readListFile(QFile &file, const QString &path);
QByteArray readListFile(const QString &path);

// Reads a stream (standard input) once, to its end, under the same size limit; name
// stands for it in messages.
QByteArray readListStream(QIODevice &device, const QString &name);

// Throws InvalidFileFormat when path exists and is not a regular file (a folder, a
// device, a pipe): a save must never put a file in the place of one of those.
void checkWritableTarget(const QString &path);

} // namespace WordListFormat
