// The transfer window's moves: the clicks that choose which list the buttons act on,
// Add and Delete.
#include "customwordlisteditor.h"

#include "wordtransfer.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "ui/programstate.h"
#include "wordlists/wordlistmodel.h"

#include <QListView>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

void CustomWordListEditor::sourceClicked()
{
    if (InListClick)
        return;
    InListClick = true;
    setNoCurrentEntry(CustomWordListBox);
    AddButton->setEnabled(true);
    DeleteButton->setEnabled(false);
    InListClick = false;
}

void CustomWordListEditor::destinationClicked()
{
    if (InListClick)
        return;
    InListClick = true;
    setNoCurrentEntry(DatabaseListBox);
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(true);
    InListClick = false;
}

void CustomWordListEditor::addWords()
{
    Prompter &prompter = m_state.prompter;
    if (m_state.DestinationWordList.isEmpty()) {
        prompter.message(tr("You must select a destination word list."));
        return;
    }
    if (m_state.wordList.CurrentWordList.isEmpty()) {
        prompter.message(tr("You must select a source word list."));
        return;
    }
    if (!DatabaseListBox->selectionModel()->currentIndex().isValid()) {
        prompter.message(tr("This word is not in the source database."));
        return;
    }

    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.AddButton_Click"_s, ErrorHandler::AskToContinue);
    int last = -1;
    if (!handler.step([&] {
            last = WordTransfer::add(SourceTable, *m_sourceItems, WordTransfer::selectedRows(*DatabaseListBox->selectionModel()), DestinationTable,
                                     *m_destinationItems);
        }))
        return;
    if (!handler.step([&] { bringDestinationRowIntoView(last); }))
        return;
    if (!handler.step([&] { disableMoveButtons(); }))
        return;
    m_state.UnsavedChanges = true;
}

void CustomWordListEditor::deleteWords()
{
    if (!CustomWordListBox->selectionModel()->currentIndex().isValid()) {
        m_state.prompter.beep();
        return;
    }
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.DeleteButton_Click"_s, ErrorHandler::AskToContinue);
    int topmost = -1;
    if (!handler.step([&] {
            topmost = WordTransfer::remove(DestinationTable, *m_destinationItems, WordTransfer::selectedRows(*CustomWordListBox->selectionModel()));
        }))
        return;
    // The entry above the topmost one removed (or the first) comes into view.
    if (!handler.step([&] { bringDestinationRowIntoView(std::max(topmost - 1, 0)); }))
        return;
    if (!handler.step([&] { disableMoveButtons(); }))
        return;
    m_state.UnsavedChanges = true;
}

void CustomWordListEditor::bringDestinationRowIntoView(int row)
{
    if (row >= 0 && row < m_destinationItems->count()) {
        const QModelIndex shown = m_destinationItems->index(row);
        CustomWordListBox->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
        CustomWordListBox->scrollTo(shown);
    }
    setNoCurrentEntry(CustomWordListBox);
    setNoCurrentEntry(DatabaseListBox);
}

void CustomWordListEditor::disableMoveButtons()
{
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);
}
