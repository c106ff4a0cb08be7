// The transfer window's lists: reading the source and the destination from their files,
// and Open Source and Open Destination.
#include "customwordlisteditor.h"

#include "wordtransfer.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "languages/listlanguage.h"
#include "ui/programstate.h"
#include "ui/wordlistfolder.h"
#include "wordlists/listfile.h"
#include "wordlists/listkind.h"
#include "wordlists/samefile.h"
#include "wordlists/wordlistmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The file dialog of Open Source and Open Destination, opened in folder: it also takes
// the name of a file that does not exist yet, a .DAT list when typed without an
// extension. Cancelling is a failure.
QString askForList(Prompter &prompter, const QString &folder)
{
    const auto chosen = prompter.openFile({QCoreApplication::translate("CustomWordListEditor", "Open"),
                                           wordListFileFilter(), folder, /*acceptNewName=*/true});
    if (!chosen)
        throw Failure::dialogCancelled();
    return wordListFileName(*chosen);
}

} // namespace

bool CustomWordListEditor::readableAsList(const QString &path, QFile &file, WordListFormat::ListStart &start,
                                          const std::function<void()> &beforeConverting)
{
    switch (start.kind) {
    case WordListFormat::ListKind::WordList:
        return true;
    case WordListFormat::ListKind::NotAList:
        m_state.prompter.message(WordListFormat::notAListMessage(path) + u'.', Prompter::Icon::Warning);
        return false;
    case WordListFormat::ListKind::OldList:
        break;
    }
    // The conversion replaces the file, so what it left is read anew; a conversion that
    // failed left the file unchanged and is reported here.
    file.close();
    start = {};
    beforeConverting();
    if (const std::optional<Failure> failure = m_state.wordList.UpdateDatabase(path))
        throw *failure;
    start = WordListFormat::readListStart(file, path);
    // What the conversion left is read as a list whatever it holds, as the game reads it.
    if (start.kind != WordListFormat::ListKind::WordList) {
        start = {};
        start.whole = true;
    }
    return true;
}

void CustomWordListEditor::LoadSourceDatabase()
{
    WordList &list = m_state.wordList;
    const QString path = list.CurrentWordList;
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.LoadSourceDatabase"_s, ErrorHandler::AskToContinue);
    handler.on(Failure::FileNotFound, ErrorHandler::Outcome::LogThenLeave);
    handler.on(Failure::PathNotFound, ErrorHandler::Outcome::LogThenLeave);

    // The list is emptied before the file is read, so that a source that cannot be
    // read never shows the words of the previous one.
    if (!handler.step([&] { clearSource(); }))
        return;
    // Only as much of the file is read as tells its kind: the game's list may still be
    // held, and is given up only by the load below.
    QFile file;
    WordListFormat::ListStart start;
    if (!handler.step([&] { start = WordListFormat::readListStart(file, path); }))
        return;
    bool isList = true;
    if (!handler.step([&] {
            isList = readableAsList(path, file, start,
                                    [&] { list.CloseDatabase(list.CurrentWordList, list.WordListFile); });
        }))
        return;
    start = {};
    file.close();
    if (!isList) {
        // Not a list: it is never read, converted or changed, and the game has no list.
        list.CurrentWordList.clear();
        setSourceText(QString());
        return;
    }
    // The source is the game's list: read once, by the game's load, and shown from the
    // game's table, whose texts the window shares rather than holding a copy of its own.
    // Every pair has its item; entries the header counts beyond the pairs have none.
    if (!handler.step([&] { list.LoadDatabase(); }))
        return;
    if (list.CurrentWordList != path) {
        setSourceText(QString()); // refused by the load, which has said why
        return;
    }
    SourceTable = list.WordTable;
    m_sourceLanguage = list.LanguageCode;
    m_sourceItems->setItems(list.DatabaseBox().items());
    handler.step([&] { setSourceText(path); });
}

void CustomWordListEditor::LoadDestDatabase()
{
    const QString path = m_state.DestinationWordList;
    bool isNew = false;
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.LoadDestDatabase"_s, ErrorHandler::AskToContinue);
    // A destination that does not exist yet is an empty list, and nothing to report.
    const auto markNew = [&](const Failure &) {
        isNew = true;
        return ErrorHandler::Outcome::Continue;
    };
    handler.on(Failure::FileNotFound, markNew);
    handler.on(Failure::PathNotFound, markNew);

    // The list and its table are emptied before the file is read, so that a destination
    // that cannot be read never shows (or saves) the words of the previous one.
    clearDestination();
    setDestinationChanged(false);
    m_loadedDestination = path;
    m_destinationStamp = {};
    // The file is read once: its start tells its kind, and the rest follows a block at a
    // time, so that the destination is held only as its table.
    QFile file;
    WordListFormat::ListStart start;
    if (!handler.step([&] {
            start = WordListFormat::readListStart(file, path);
            m_destinationStamp = FileStamp::ofHandle(file.handle());
        }))
        return;
    if (!isNew) {
        bool isList = true;
        if (!handler.step([&] { isList = readableAsList(path, file, start, [] {}); }))
            return;
        if (!isList) {
            // Not a list: no save may write over it, so it is no destination.
            m_state.DestinationWordList.clear();
            m_loadedDestination.clear();
            setDestinationText(QString());
            return;
        }
        // A conversion replaced the file: it is the converted file a save may replace.
        m_destinationStamp = FileStamp::ofHandle(file.handle());
        WordTransfer::Read read;
        if (!handler.step([&] {
                read = WordTransfer::read(std::move(start), file, path, DestinationTable, *m_destinationItems);
            }))
            return;
        m_destinationLanguage = read.language;
        // The source is told of by the game's load; the destination is told of here, as it.
        if (read.notUtf8)
            m_state.wordList.warnOfBytesNotUtf8(path, m_destinationStamp, *read.notUtf8);
    } else {
        // A new list is in the language of the words it is made of.
        LetterCensus census;
        for (const WordRecord &record : std::as_const(SourceTable))
            census.add(record.Word);
        m_destinationLanguage = ListLanguage::resolve(m_sourceLanguage, census).code();
    }
    handler.step([&] { setDestinationText(path); });
}

void CustomWordListEditor::openSource()
{
    WordList &list = m_state.wordList;
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.OpenSourceMenu_Click"_s, ErrorHandler::AskToContinue);
    // Cancelled: the source it had is read again.
    handler.on(Failure::DialogCancelled, [&](const Failure &) {
        setSourceText(list.CurrentWordList);
        clearSource();
        if (!list.CurrentWordList.isEmpty())
            LoadSourceDatabase();
        return ErrorHandler::Outcome::Leave;
    });

    const QString folder = m_state.dialogFolder(list.CurrentWordList);
    if (!handler.step([&] {
            list.CloseDatabase(list.CurrentWordList, list.WordListFile);
            list.InitializeVariables();
        }))
        return;
    QString chosen;
    if (!handler.step([&] { chosen = askForList(m_state.prompter, folder); }))
        return;
    const QString previous = list.CurrentWordList;
    list.CurrentWordList = chosen;
    if (chosen.isEmpty())
        return;
    if (!WordLists::namesSameFile(chosen, m_state.DestinationWordList)) {
        handler.step([&] { LoadSourceDatabase(); });
        return;
    }
    // Refused, the source stays the list the game plays.
    handler.step([&] {
        m_state.prompter.message(tr("Source file name must be different than destination file name."));
        list.CurrentWordList = previous;
        setSourceText(previous);
        clearSource();
        if (!previous.isEmpty())
            LoadSourceDatabase();
    });
}

void CustomWordListEditor::openDestination()
{
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.OpenDestinationMenu_Click"_s,
                         ErrorHandler::AskToContinue);
    // Cancelled: the destination it had is read again, as just saved.
    handler.on(Failure::DialogCancelled, [&](const Failure &) {
        setDestinationText(m_state.DestinationWordList);
        if (!m_state.DestinationWordList.isEmpty())
            LoadDestDatabase();
        return ErrorHandler::Outcome::Leave;
    });

    // The present destination is saved first when it changed; changes that could not be
    // written keep it open.
    bool saved = true;
    if (!handler.step([&] {
            if (!m_state.DestinationWordList.isEmpty())
                saved = SaveDestFile();
        }))
        return;
    if (!saved)
        return;
    QString chosen;
    const QString folder = m_state.dialogFolder(m_state.DestinationWordList.isEmpty() ? m_state.wordList.CurrentWordList
                                                                                      : m_state.DestinationWordList);
    if (!handler.step([&] { chosen = askForList(m_state.prompter, folder); }))
        return;
    m_state.DestinationWordList = chosen;
    if (chosen.isEmpty())
        return;
    if (!WordLists::namesSameFile(chosen, m_state.wordList.CurrentWordList)) {
        handler.step([&] { LoadDestDatabase(); });
        return;
    }
    handler.step([&] {
        m_state.prompter.message(tr("Destination file name must be different than source file name."));
        m_state.DestinationWordList.clear();
        setDestinationText(QString());
        clearDestination();
    });
}
