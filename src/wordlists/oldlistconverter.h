#pragma once

#include "wordlistwriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Lists of the old fixed-record format, and their conversion into the current format.
// An old list is a sequence of 133-byte records with no header: an 11-byte word and a
// 120-byte definition, each padded with spaces, and two bytes the conversion does not use.
namespace OldListConverter {

constexpr qsizetype recordSize = 133;
constexpr qsizetype wordWidth = 11;
constexpr qsizetype definitionWidth = 120;

// The records in a file of bytes: a last, incomplete record counts from half a record on.
qsizetype recordCount(qsizetype bytes);

// Whether bytes can be an old list: zero bytes (nothing to lose), or at least one record
// whose word and definition fields hold only text, no control characters and none of
// the bytes that Windows-1252 leaves undefined. Anything else (a text file, a
// spreadsheet export, a binary file) is not converted.
bool isPlausible(QByteArrayView bytes);

// The backup of the file last converted, in folder.
QString backupPath(const QString &folder);

// Throws an overflow failure, naming path, when a file of bytes bytes holds more records
// than a list can take: such a file is refused before it is read.
void checkRecordCount(const QString &path, qint64 bytes);

// Checks that old, the bytes of the file at path, can be converted: throws
// InvalidFileFormat, naming path, when they are not plausibly an old list, and an
// overflow failure when they hold more records than a list can.
void checkConvertible(const QString &path, QByteArrayView old);
// Writes old to backup completely before it replaces the previous backup, which a
// failure leaves as it was. Converting the backup itself writes nothing.
void writeBackup(const QString &path, const QByteArray &old, const QString &backup);
// Replaces the file at path, in one step, by the conversion of old: the header 11, 120
// and the record count, then each record's word and definition under the writer's rules.
WordListFormat::WriteHeader writeConverted(const QString &path, QByteArrayView old);

// The whole conversion of the file at path, read once: checked, backed up, then
// replaced. Throws Failure, and then the file at path is unchanged.
WordListFormat::WriteHeader convert(const QString &path, const QString &backup);
// The same for the file at path whose bytes old were read already.
WordListFormat::WriteHeader convert(const QString &path, const QByteArray &old, const QString &backup);

} // namespace OldListConverter
