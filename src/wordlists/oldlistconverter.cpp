#include "oldlistconverter.h"

#include "diagnostics/failure.h"
#include "listfile.h"
#include "listkind.h"
#include "windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace OldListConverter {

namespace {

// The entry count is a 16-bit header number, so no list holds more entries than this.
constexpr qsizetype largestEntryCount = std::numeric_limits<qint16>::max();
// The failure number of a value beyond the range of its type.
constexpr int overflowFailure = 6;


// A byte that a fixed text field can hold: no control character, and none of the five
// values Windows-1252 leaves undefined.
bool isTextByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x20 || value == 0x7F)
        return false;
    return value != 0x81 && value != 0x8D && value != 0x8F && value != 0x90 && value != 0x9D;
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

qsizetype recordCount(qsizetype bytes)
{
    return bytes / recordSize + (bytes % recordSize >= (recordSize + 1) / 2 ? 1 : 0);
}

bool isPlausible(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return true;
    const qsizetype records = recordCount(bytes.size());
    if (records == 0)
        return false;
    for (qsizetype record = 0; record < records; ++record) {
        // The word and the definition; the two unused bytes may hold anything.
        const QByteArrayView fields = bytes.sliced(record * recordSize).first(
            std::min(wordWidth + definitionWidth, bytes.size() - record * recordSize));
        if (!std::all_of(fields.begin(), fields.end(), isTextByte))
            return false;
    }
    return true;
}

QString backupPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("DB.TMP"));
}

void checkRecordCount(const QString &path, qint64 bytes)
{
    // Converted in part, the records beyond the count would be lost but for the backup.
    const qint64 records = recordCount(bytes);
    if (records > largestEntryCount) {
        throw Failure(overflowFailure, QCoreApplication::translate("OldListConverter", "%1 holds %2 records, but a word list holds at most %3; it was not changed")
                                           .arg(path, QString::number(records), QString::number(largestEntryCount)));
    }
}

void checkConvertible(const QString &path, QByteArrayView old)
{
    if (!isPlausible(old))
        throw Failure::invalidFileFormat(WordListFormat::notAListMessage(path));
    checkRecordCount(path, old.size());
}

void writeBackup(const QString &path, const QByteArray &old, const QString &backup)
{
    if (isSameFile(path, backup))
        return;
    // The safe writer replaces the previous backup only with a complete new one.
    try {
        WordListFormat::writeBytes(backup, old);
    } catch (const Failure &failure) {
        throw Failure(failure.number(), QCoreApplication::translate("OldListConverter", "the backup copy could not be written (%1)").arg(failure.description()));
    }
}

WordListFormat::WriteHeader writeConverted(const QString &path, QByteArrayView old)
{
    const auto count = qint16(std::min(recordCount(old.size()), largestEntryCount));
    QList<WordRecord> entries;
    entries.reserve(count);
    for (qint16 record = 0; record < count; ++record) {
        QByteArray bytes = old.sliced(record * recordSize).first(std::min(recordSize, old.size() - record * recordSize)).toByteArray();
        // A counted last record that stops short is filled out with spaces.
        if (bytes.size() < recordSize)
            bytes.append(recordSize - bytes.size(), ' ');
        entries.append(WordRecord{WordListFormat::decode(bytes.first(wordWidth)),
                                  WordListFormat::decode(bytes.sliced(wordWidth, definitionWidth)), false});
    }
    const WordListFormat::WriteHeader header{qint16(wordWidth), qint16(definitionWidth), count, {}};
    WordListFormat::write(path, header, entries);
    return header;
}

WordListFormat::WriteHeader convert(const QString &path, const QString &backup)
{
    return convert(path, WordListFormat::readListFile(path), backup);
}

WordListFormat::WriteHeader convert(const QString &path, const QByteArray &old, const QString &backup)
{
    if (WordListFormat::listKind(old) == WordListFormat::ListKind::WordList)
        throw Failure::invalidFileFormat(QCoreApplication::translate("OldListConverter", "%1 is a word list of the current format already; it was not changed").arg(path));
    checkConvertible(path, old);
    writeBackup(path, old, backup);
    return writeConverted(path, old);
}

} // namespace OldListConverter
