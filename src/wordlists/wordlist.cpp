#include "wordlist.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/errorreporter.h"
#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "diagnostics/tracelog.h"
#include "listtable.h"
#include "oldlistconverter.h"
#include "wordlistformat.h"
#include "wordlistmodel.h"

#include <QItemSelectionModel>

#include <utility>

using namespace Qt::StringLiterals;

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

    // The file is read once: its start is tested for the format and, unless the file had
    // to be converted, read on from there a block at a time, so that the list is never
    // held twice (its bytes and its table). The file stays open afterwards.
    const QString path = CurrentWordList;
    CurrentWordListStamp = {};
    WordListFormat::ListStart start;
    try {
        start = WordListFormat::readListStart(WordListFile, path);
    } catch (const Failure &failure) {
        if (failure.number() == Failure::FileNotFound)
            clearForMissingFile();
        else if (failure.number() == Failure::InvalidFileFormat)
            refuse(failure.description()); // a folder, a device, a pipe, a file too large
        // Any other failure to open leaves the list as it was, silently.
        return;
    }
    // From the open on the list is replaced whatever the file holds, so the previous list
    // is given up now, before the new one is read: the memory it frees is reused for the
    // new list (memory fresh from the system costs more to fill than the parsing does),
    // and two lists are never held at once.
    clearList();

    switch (start.kind) {
    case WordListFormat::ListKind::WordList:
        break;
    case WordListFormat::ListKind::NotAList:
        refuse(WordListFormat::notAListMessage(path));
        return;
    case WordListFormat::ListKind::OldList:
        WordListFile.close();
        start = {};
        if (const std::optional<Failure> failure = UpdateDatabase(path)) {
            // The file is as it was; read as it stands it would only give a list of its
            // broken records.
            refuse(tr("%1 could not be converted to a word list, and it was not changed: %2")
                       .arg(path, failure->description()));
            return;
        }
        InitializeVariables();
        // From here on a step that fails is passed over: a file that cannot be read again
        // simply yields no header and no pairs.
        passOverFailure([&] { start = WordListFormat::readListStart(WordListFile, path); });
        if (start.kind != WordListFormat::ListKind::WordList) {
            start = {};
            start.whole = true;
        }
        break;
    }
    CurrentWordListStamp = FileStamp::ofHandle(WordListFile.handle());

    WordListFormat::ListTable read;
    try {
        read = start.whole ? WordListFormat::readListTable(std::exchange(start.bytes, {}))
            : WordListFormat::readListTable(std::exchange(start.bytes, {}), WordListFile, path);
    } catch (const Failure &failure) {
        // The file grew past any list while it was read, or could not be read to its end.
        if (failure.number() == Failure::InvalidFileFormat)
            refuse(failure.description());
        return;
    }
    if (read.header.longestWord) {
        LongestWordLength = *read.header.longestWord;
        if (LongestWordLength > 20)
            LongWordsFound = true;
    }
    if (read.header.longestDefinition)
        LongestDefinitionLength = *read.header.longestDefinition;
    // A negative count (the header allows one) gives an empty table; WordCount keeps it.
    WordCount = read.header.count.value_or(0);
    WordTable = std::move(read.table);
    LanguageCode = std::move(read.language);
    m_databaseBox->setItems(std::move(read.items));

    if (m_databaseBox->count() > 0) {
        m_databaseBoxSelection->setCurrentIndex(m_databaseBox->index(0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    }
    if (read.notUtf8)
        warnOfBytesNotUtf8(path, CurrentWordListStamp, *read.notUtf8);
    Q_EMIT listLoaded(path);
}

void WordList::warnOfBytesNotUtf8(const QString &path, const FileStamp &stamp, const WordListFormat::NotUtf8 &place)
{
    // Said once for a file as it is: the windows that load it again (the editor, the
    // transfer window) say nothing new; a file changed since is another one.
    if (m_warnedNotUtf8.contains(std::pair{path, stamp}))
        return;
    m_warnedNotUtf8.removeIf([&](const auto &warned) { return warned.first == path; });
    m_warnedNotUtf8.append({path, stamp});
    m_prompter.message(tr("%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as "
                          "the replacement character \uFFFD, and saving the list keeps that character in their place.")
                           .arg(path, QString::number(place.line), QString::number(place.byte, 16).toUpper()),
                       Prompter::Icon::Warning);
}

void WordList::refuse(const QString &reason)
{
    WordListFile.close();
    CurrentWordList.clear();
    clearList();
    m_prompter.message(reason + u'.', Prompter::Icon::Warning);
}

void WordList::clearList()
{
    m_databaseBox->clear();
    Q_EMIT entryBoxesCleared();
    WordCount = 0;
    WordTable = QList<WordRecord>();
    LanguageCode.clear();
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

std::optional<Failure> WordList::UpdateDatabase(const QString &path)
{
    const QString backup = OldListConverter::backupPath(m_programFolder);
    // The conversion ends at its first failure, which is logged and handed back.
    ErrorHandler handler(m_errors, u"WordLists.UpdateDatabase"_s, ErrorHandler::LogAndLeave);
    std::optional<Failure> failed;
    const auto step = [&](auto &&run) {
        try {
            run();
            return true;
        } catch (const Failure &failure) {
            failed = failure;
            handler.handle(failure);
            return false;
        }
    };

    // The backup is complete before the notice names it, and the file at path is
    // replaced only after that, in one step: no failure leaves the backup the only copy.
    QByteArray old;
    if (!step([&] {
            old = WordListFormat::readListFile(path);
            OldListConverter::checkConvertible(path, old);
            OldListConverter::writeBackup(path, old, backup);
        }))
        return failed;

    m_prompter.message(
        tr("This file does not appear to be in the current word list format. It might be from an older "
           "version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. "
           "A backup copy will be saved as %1. If errors occur after this update, exit the program and "
           "restore your old file from %2")
            .arg(backup, backup));

    if (!step([&] {
            const WordListFormat::WriteHeader header = OldListConverter::writeConverted(path, old);
            LongestWordLength = header.longestWord;
            LongestDefinitionLength = header.longestDefinition;
        }))
        return failed;
    WordListFile.close();
    return std::nullopt;
}
