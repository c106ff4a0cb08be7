#include "wordlist.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/errorreporter.h"
#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "diagnostics/tracelog.h"
#include "wordlistformat.h"
#include "wordlistmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The old fixed-record format: an 11-byte word and a 120-byte definition, padded with
// spaces, and two bytes the conversion does not use.
constexpr qsizetype oldRecordSize = 133;
constexpr qsizetype oldWordWidth = 11;
constexpr qsizetype oldDefinitionWidth = 120;

// The entry count is a 16-bit header number, so no list holds more entries than this.
constexpr qsizetype largestEntryCount = std::numeric_limits<qint16>::max();
// The failure number of a value beyond the range of its type.
constexpr int overflowFailure = 6;

// Records in an old file: a last, incomplete record counts from half a record on.
qsizetype oldRecordCount(qsizetype bytes)
{
    return bytes / oldRecordSize + (bytes % oldRecordSize >= (oldRecordSize + 1) / 2 ? 1 : 0);
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

WordList::WordList(TraceLog &log, ErrorReporter &errors, Prompter &prompter, QString programFolder,
                   QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_errors(errors)
    , m_prompter(prompter)
    , m_programFolder(std::move(programFolder))
    , m_databaseBox(new WordListModel(this))
    , m_databaseBoxSelection(new QItemSelectionModel(m_databaseBox, this))
{
}

WordList::~WordList() = default;

void WordList::LoadDatabase()
{
    m_log.trace(u"HANGMAN1 LoadDatabase"_s);
    InitializeVariables();

    // A handle left open by an earlier load is given up before the list is opened again.
    WordListFile.close();

    // The file is read once: its bytes are tested for the format and, unless they had to
    // be converted, parsed as they are. The file stays open afterwards.
    const QString path = CurrentWordList;
    WordListFile.setFileName(path);
    if (!WordListFile.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            clearForMissingFile();
        // Any other failure to open leaves the list as it was, silently.
        return;
    }
    // From the open on the list is replaced whatever the file holds, so the previous list
    // is given up now, before the new one is read: the memory it frees is reused for the
    // new list (memory fresh from the system costs more to fill than the parsing does),
    // and two lists are never held at once.
    clearList();

    QByteArray bytes = WordListFile.readAll();
    if (!WordListFormat::hasNumericFirstField(bytes)) {
        // The conversion replaces the file, so what it left is read anew. From here on a
        // step that fails is passed over: a file that cannot be opened again simply
        // yields no header and no pairs.
        WordListFile.close();
        bytes.clear();
        UpdateDatabase(path);
        InitializeVariables();
        if (WordListFile.open(QIODevice::ReadOnly))
            bytes = WordListFile.readAll();
    }
    // The table and the box are filled as the file is read, each word while it is fresh.
    WordListFormat::ByteFieldReader reader(std::exchange(bytes, {}));
    const WordListFormat::Header header = reader.readHeader();
    if (header.longestWord) {
        LongestWordLength = *header.longestWord;
        if (LongestWordLength > 20)
            LongWordsFound = true;
    }
    if (header.longestDefinition)
        LongestDefinitionLength = *header.longestDefinition;

    // A negative count (the header allows one) gives an empty table; WordCount keeps it.
    WordCount = header.count.value_or(0);
    const qsizetype tableSize = std::max<qsizetype>(WordCount, 0);
    QList<WordRecord> table;
    table.reserve(tableSize);
    QList<WordListModel::Item> items;
    items.reserve(tableSize);
    for (int k = 0; auto pair = reader.readPair(); ++k) {
        auto &[word, definition] = *pair;
        // A word with no spaces to trim is shared by the box and the table, not copied.
        items.append({WordListFormat::trimSpaces(word), k});
        if (k < tableSize)
            table.append(WordRecord{std::move(word), std::move(definition), false});
    }
    // Entries the file holds no pair for are empty.
    table.resize(tableSize);
    WordTable = std::move(table);
    m_databaseBox->setItems(std::move(items));

    if (m_databaseBox->count() > 0) {
        m_databaseBoxSelection->setCurrentIndex(m_databaseBox->index(0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    }
    Q_EMIT listLoaded(path);
}

void WordList::clearList()
{
    m_databaseBox->clear();
    Q_EMIT entryBoxesCleared();
    WordCount = 0;
    WordTable = QList<WordRecord>();
}

void WordList::clearForMissingFile()
{
    clearList();
    WordTable = QList<WordRecord>(1);
}

void WordList::CloseDatabase(const QString &path, QFile &file)
{
    m_log.trace(u"HANGMAN1 CloseDatabase"_s);
    if (!path.isEmpty())
        file.close();
}

void WordList::InitializeVariables()
{
    m_log.trace(u"HANGMAN1 InitializeVariables"_s);
    Q_EMIT variablesInitialized();
}

void WordList::UpdateDatabase(const QString &path)
{
    const QString backup = QDir(m_programFolder).filePath(u"DB.TMP"_s);

    m_prompter.message(
        tr("This file does not appear to be in the current word list format. It might be from an older "
           "version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. "
           "A backup copy will be saved as %1. If errors occur after this update, exit the program and "
           "restore your old file from %2")
            .arg(backup, backup));

    // The conversion ends at its first failure, which is logged.
    ErrorHandler handler(m_errors, u"WordLists.UpdateDatabase"_s, ErrorHandler::LogAndLeave);

    // Converting the backup itself must not delete the only copy before it is read.
    const bool pathIsBackup = isSameFile(path, backup);
    if (!pathIsBackup)
        QFile::remove(backup); // a backup that cannot be deleted is passed over

    QByteArray old;
    if (!handler.step([&] {
            old = WordListFormat::readBytes(path);
            if (!pathIsBackup)
                WordListFormat::writeBytes(backup, old);
            // The old file is replaced only once its backup is known to be complete.
            if (WordListFormat::readBytes(backup) != old)
                throw Failure::fileAccess(backup, tr("the backup copy is incomplete"));
        }))
        return;

    // A file of more records than a list can hold is not converted at all: converted in
    // part, the records beyond the count would be lost but for the backup.
    const qsizetype records = oldRecordCount(old.size());
    if (records > largestEntryCount) {
        handler.handle(Failure(overflowFailure,
                               tr("%1 holds %2 records; a word list holds at most %3.")
                                   .arg(path)
                                   .arg(records)
                                   .arg(largestEntryCount)));
        return;
    }
    const auto count = qint16(records);
    QList<WordRecord> entries;
    entries.reserve(count);
    for (qint16 record = 0; record < count; ++record) {
        QByteArray bytes = old.mid(record * oldRecordSize, oldRecordSize);
        // A counted last record that stops short is filled out with spaces.
        if (bytes.size() < oldRecordSize)
            bytes.append(oldRecordSize - bytes.size(), ' ');
        entries.append(WordRecord{WordListFormat::decode(bytes.left(oldWordWidth)),
                                  WordListFormat::decode(bytes.mid(oldWordWidth, oldDefinitionWidth)), false});
    }

    // The converted file replaces the old one in a single step, so a failed write leaves
    // the old file in place as well as in the backup.
    const WordListFormat::WriteHeader header{qint16(oldWordWidth), qint16(oldDefinitionWidth), count};
    if (!handler.step([&] { WordListFormat::write(path, header, entries); }))
        return;

    LongestWordLength = header.longestWord;
    LongestDefinitionLength = header.longestDefinition;
    WordListFile.close();
}
