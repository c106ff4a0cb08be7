// The transfer window's save and ways out: the save of the destination, Save, Save and
// Exit, Cancel, the close box, and the save order.
#include "customwordlisteditor.h"

#include "wordtransfer.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "ui/leavingquestion.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "wordlists/wordlistmodel.h"

#include <QAction>
#include <QCloseEvent>

using namespace Qt::StringLiterals;

bool CustomWordListEditor::SaveDestFile()
{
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
    bool written = false;
    if (!handler.step([&] {
            WordListFormat::write(m_state.DestinationWordList, plan.header, DestinationTable, plan.positions);
            written = true;
        }))
        return false;
    // A write that failed leaves the changes unsaved, even when the user goes on.
    if (written)
        m_state.UnsavedChanges = false;
    handler.step([&] { list.LoadDatabase(); });
    return written;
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
    if (!handler.step([&] {
            if (m_destinationItems->count() >= 2)
                list.CurrentWordList = m_state.DestinationWordList;
        }))
        return;
    if (!handler.step([&] { list.LoadDatabase(); }))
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
    if (m_state.UnsavedChanges) {
        if (!agreesToLeaveWithoutSaving(m_state))
            return;
        m_state.UnsavedChanges = false;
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
    if (!m_state.UnsavedChanges) {
        event->accept();
        return;
    }
    if (!agreesToLeaveWithoutSaving(m_state)) {
        event->ignore();
        return;
    }
    WordList &list = m_state.wordList;
    m_state.UnsavedChanges = false;
    hide();
    list.LoadDatabase();
    if (list.WordCount <= 0)
        Q_EMIT wordListNeeded();
    event->accept();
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
