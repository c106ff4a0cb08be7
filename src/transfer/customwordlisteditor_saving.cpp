// The transfer window's save and ways out: the save of the destination, Save, Save and
// Exit, Cancel, the close box, and the save order.
#include "customwordlisteditor.h"

#include "wordtransfer.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "ui/leavingquestion.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "ui/wordlistfolder.h"
#include "wordlists/samefile.h"
#include "wordlists/filestamp.h"
#include "wordlists/wordlistmodel.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool CustomWordListEditor::SaveDestFile()
{
    return writeDestination(m_state.DestinationWordList, /*offerNewName=*/true);
}

bool CustomWordListEditor::saveDestinationUnderNewName()
{
    Prompter::FileRequest request{tr("Save As"), wordListFileFilter(), m_state.dialogFolder(m_state.DestinationWordList),
                                  /*acceptNewName=*/true};
    request.acceptLabel = tr("Save");
    const std::optional<QString> chosen = m_state.prompter.openFile(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = QFileInfo(wordListFileName(*chosen)).absoluteFilePath();
    // The source is read from its file: it cannot be written over by the destination.
    if (WordLists::namesSameFile(path, m_state.wordList.CurrentWordList)) {
        m_state.prompter.message(tr("Destination file name must be different than source file name."));
        return false;
    }
    const bool same = WordLists::namesSameFile(path, m_state.DestinationWordList);
    if (!same && !mayReplaceWithList(m_state, path))
        return false;
    if (!same)
        m_destinationStamp = FileStamp();
    if (!writeDestination(path, /*offerNewName=*/true))
        return false;
    m_state.DestinationWordList = path;
    m_loadedDestination = path;
    setDestinationText(path);
    return true;
}

bool CustomWordListEditor::writeDestination(const QString &path, bool offerNewName)
{
    // A list nobody changed is not written: the file already holds what is shown.
    if (!m_destinationChanged)
        return true;
    WordList &list = m_state.wordList;
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.SaveDestFile"_s, ErrorHandler::AskToContinue);
    if (!handler.step([&] { list.WordListFile.close(); }))
        return false;
    // No backup file is deleted or written: the safe writer replaces the destination only
    // with a complete new file, and a failed save leaves it as it was.
    WordTransfer::SavePlan plan;
    if (!handler.step([&] {
            plan = WordTransfer::planSave(DestinationTable, *m_destinationItems,
                                          SaveAlphaMenu->isChecked() ? WordListFormat::SaveOrder::Alphabetical
                                                                     : WordListFormat::SaveOrder::Entry);
        }))
        return false;
    if (plan.isEmpty()) {
        m_state.prompter.message(tr("This word list does not contain any words. It will not be saved."));
        return true;
    }
    // Another program's version is written over only when the user says so.
    if (m_destinationStamp.isOverwrittenBy(path)) {
        const Prompter::Answer answer = m_state.prompter.question(changedOnDiskQuestion(path), Prompter::Icon::Warning);
        m_state.errors.LastAnswer = answer;
        if (answer != Prompter::Yes)
            return false;
    }
    // A write that failed leaves the changes unsaved, even when the user goes on. Where
    // the words can go elsewhere, the user is offered another name instead of the report.
    bool written = false;
    WordListFormat::WriteHeader header = plan.header;
    header.language = m_destinationLanguage;
    if (offerNewName) {
        try {
            WordListFormat::write(path, header, DestinationTable, plan.positions);
            written = true;
        } catch (const Failure &failure) {
            m_state.errors.ErrorSource = u"CustomWordListEditor.SaveDestFile"_s;
            m_state.errors.ReportError(false, failure);
            const Prompter::Answer answer =
                m_state.prompter.question(cannotSaveQuestion(failure), Prompter::Icon::Warning);
            m_state.errors.LastAnswer = answer;
            return answer == Prompter::Yes && saveDestinationUnderNewName();
        }
    } else {
        handler.step([&] {
            WordListFormat::write(path, header, DestinationTable, plan.positions);
            written = true;
        });
    }
    if (!written)
        return false;
    m_destinationStamp = FileStamp::of(path);
    setDestinationChanged(false);
    handler.step([&] { list.LoadDatabase(); });
    return true;
}

void CustomWordListEditor::save()
{
    if (!m_state.DestinationWordList.isEmpty())
        SaveDestFile();
}

void CustomWordListEditor::saveAndExit(const QString &label)
{
    WordList &list = m_state.wordList;
    ErrorHandler handler(m_state.errors, label, ErrorHandler::AskToContinue);
    if (!handler.step([&] {
            m_state.settings.write(SettingKeys::TransferSaveAlpha, SettingsStore::fromTruth(SaveAlphaMenu->isChecked()));
            m_state.settings.write(SettingKeys::TransferSaveEntry, SettingsStore::fromTruth(SaveEntryMenu->isChecked()));
        }))
        return;
    // A destination that could not be written keeps the window open with the words in it,
    // and the game keeps its list: nothing of the user's work is dropped.
    bool saved = true;
    if (!handler.step([&] {
            if (!m_state.DestinationWordList.isEmpty())
                saved = SaveDestFile();
        }))
        return;
    if (!saved)
        return;
    const QString played = list.CurrentWordList;
    if (!handler.step([&] {
            if (m_destinationItems->count() >= 2)
                list.CurrentWordList = m_state.DestinationWordList;
        }))
        return;
    // The game's list is read again only when it is another list or its file is no longer
    // the one read: a list of a gigabyte takes seconds to read.
    const bool alreadyRead = list.CurrentWordList == played && FileStamp::of(played) == list.CurrentWordListStamp;
    if (!alreadyRead && !handler.step([&] { list.LoadDatabase(); }))
        return;
    if (!handler.step([&] { hide(); }))
        return;
    handler.step([&] {
        if (list.WordCount <= 0)
            Q_EMIT wordListNeeded();
    });
}

void CustomWordListEditor::cancel()
{
    WordList &list = m_state.wordList;
    if (m_destinationChanged) {
        if (!agreesToLeaveWithoutSaving(m_state))
            return;
        setDestinationChanged(false);
        hide();
        list.LoadDatabase();
    } else {
        hide();
    }
    if (list.WordCount <= 0)
        Q_EMIT wordListNeeded();
}

void CustomWordListEditor::reject()
{
    cancel();
}

void CustomWordListEditor::closeEvent(QCloseEvent *event)
{
    // Closed from its title bar, the window goes; its next use creates it afresh.
    if (!m_destinationChanged) {
        event->accept();
        deleteLater();
        return;
    }
    if (!agreesToLeaveWithoutSaving(m_state)) {
        event->ignore();
        return;
    }
    WordList &list = m_state.wordList;
    setDestinationChanged(false);
    hide();
    list.LoadDatabase();
    if (list.WordCount <= 0)
        Q_EMIT wordListNeeded();
    event->accept();
    deleteLater();
}

void CustomWordListEditor::toggleSaveAlpha()
{
    // QAction has already reversed its own tick.
    SaveEntryMenu->setChecked(!SaveAlphaMenu->isChecked());
}

void CustomWordListEditor::toggleSaveEntry()
{
    SaveAlphaMenu->setChecked(!SaveEntryMenu->isChecked());
}
