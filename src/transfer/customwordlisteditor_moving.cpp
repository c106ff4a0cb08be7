// The transfer window's moves: the clicks that choose which list the buttons act on,
// Add and Delete.
#include "customwordlisteditor.h"

#include "wordtransfer.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "ui/programstate.h"
#include "wordlists/wordlistmodel.h"
#include "wordlists/wordlistwriter.h"

#include <QListView>
#include <QPushButton>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

// Clicking the source list clears the destination's current entry and offers only Add. InListClick
// stops either click handler from running again while one is already under way.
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

// This mirrors sourceClicked: a destination click clears the source's current entry and offers
// only Delete.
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
    // A current source entry is required, but it is the selected rows, not just the current one,
    // that get copied.
    if (!DatabaseListBox->selectionModel()->currentIndex().isValid()) {
        prompter.message(tr("This word is not in the source database."));
        return;
    }

    // The rows come back sorted from top to bottom.
    const QList<int> rows = WordTransfer::selectedRows(*DatabaseListBox->selectionModel());
    // The format counts entries in 16 bits: a destination that would hold more takes none.
    if (m_destinationItems->count() + rows.size() > WordListFormat::largestEntryCount) {
        prompter.message(tr("A word list holds at most %1 entries: the destination has %2, so these %3 words "
                            "were not added.")
                             .arg(WordListFormat::largestEntryCount)
                             .arg(m_destinationItems->count())
                             .arg(rows.size()),
                         Prompter::Icon::Warning);
        return;
    }
    // Words the destination holds already are added again, as a list may hold them twice,
    // but the user is told once which they are.
    if (const QStringList twice = alreadyInDestination(rows); !twice.isEmpty()) {
        // At most ten words are named: thirteen duplicates show the first ten, then " and 3 more".
        constexpr qsizetype named = 10;
        QString words = twice.mid(0, named).join(u", "_s);
        if (twice.size() > named)
            words += tr(" and %n more", nullptr, int(twice.size() - named));
        prompter.message(tr("The destination already holds %1. It now holds them twice; Delete removes a word "
                            "added by mistake.")
                             .arg(words),
                         Prompter::Icon::Information);
    }

    // Each step runs through the handler. When one returns false, the click ends before the
    // following steps run.
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.AddButton_Click"_s, ErrorHandler::AskToContinue);
    // The value stays at -1 when no row was added. bringDestinationRowIntoView then scrolls
    // nothing but still clears both current entries.
    int last = -1;
    if (!handler.step([&] {
            last = WordTransfer::add(SourceTable, *m_sourceItems, rows, DestinationTable, *m_destinationItems);
        }))
        return;
    if (!handler.step([&] { bringDestinationRowIntoView(last); }))
        return;
    if (!handler.step([&] { disableMoveButtons(); }))
        return;
    setDestinationChanged(true);
}

// Words are compared by case-folded text, so "Cat" in the destination makes a source "cat" count
// as held. The source's own spelling is what gets reported. Rows outside the source box are
// skipped.
QStringList CustomWordListEditor::alreadyInDestination(const QList<int> &rows) const
{
    QSet<QString> held;
    for (const WordListModel::Item &item : m_destinationItems->items())
        held.insert(item.text.toCaseFolded());
    QStringList twice;
    for (const int row : rows) {
        if (row >= 0 && row < m_sourceItems->count() && held.contains(m_sourceItems->text(row).toCaseFolded()))
            twice.append(m_sourceItems->text(row));
    }
    return twice;
}

void CustomWordListEditor::deleteWords()
{
    // With no current destination entry there is nothing to act on: the user hears a beep and
    // nothing is removed.
    if (!CustomWordListBox->selectionModel()->currentIndex().isValid()) {
        m_state.prompter.beep();
        return;
    }
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.DeleteButton_Click"_s, ErrorHandler::AskToContinue);
    // remove returns the topmost row it removed, so removing rows 4 to 6 gives 4 and row 3 is
    // shown. If nothing was removed it returns -1, and max(-2, 0) makes row 0 the one shown.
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
    setDestinationChanged(true);
}

void CustomWordListEditor::bringDestinationRowIntoView(int row)
{
    // An out-of-range row, such as -1, skips the scroll and only clears the current entries.
    if (row >= 0 && row < m_destinationItems->count()) {
        const QModelIndex shown = m_destinationItems->index(row);
        // NoUpdate moves the current index without changing the selection, so scrollTo has a
        // target.
        CustomWordListBox->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
        CustomWordListBox->scrollTo(shown);
    }
    // After the scroll, neither list keeps a current entry, so the next click decides which button
    // is offered.
    setNoCurrentEntry(CustomWordListBox);
    setNoCurrentEntry(DatabaseListBox);
}

// After each move, both buttons stay off until one of the lists is clicked again.
void CustomWordListEditor::disableMoveButtons()
{
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);
}
