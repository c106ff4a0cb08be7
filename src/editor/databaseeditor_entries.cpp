// The editor's entries: Add, Edit, OK, Cancel and Delete, and the Edit menu's clipboard
// and undo on the two entry fields.
#include "databaseeditor.h"

#include "wordlistbox.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "ui/programstate.h"
#include "wordlists/findword.h"
#include "wordlists/listentries.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"
#include "wordlists/wordlistwriter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocumentFragment>

using namespace Qt::StringLiterals;

// Looks the text typed in the list box up among the shared model's items. A match (zero or more)
// selects that row; a negative result selects nothing. Add, Edit and Delete call this first, so
// they act on the entry whose word was typed.
int DatabaseEditor::findSearchText()
{
    const int found = WordLists::FindWordInList(DatabaseBox->text(), m_state.wordList.DatabaseBox().items());
    if (found >= 0)
        DatabaseBox->selectRow(found);
    return found;
}

void DatabaseEditor::addClicked()
{
    // The format counts entries in 16 bits: a list that is full takes no more.
    if (m_state.wordList.DatabaseBox().count() >= WordListFormat::largestEntryCount) {
        m_state.prompter.message(tr("A word list holds at most %1 entries, and this one is full. Delete an entry "
                                    "before adding another.")
                                     .arg(WordListFormat::largestEntryCount),
                                 Prompter::Icon::Warning);
        return;
    }
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.AddButton_Click"_s, ErrorHandler::LogAndContinue);
    handler.step([&] { findSearchText(); });
    handler.step([&] { ClearRecordBoxes(); });
    // When the typed text matched no entry, it becomes the new entry's word, so typing an unknown
    // word and pressing Add starts that word. A match leaves the boxes cleared.
    handler.step([&] {
        if (DatabaseBox->selectedRow() < 0)
            WordBox->setText(DatabaseBox->text());
    });
    handler.step([&] {
        SetEditMode();
        // False makes okClicked append the entry in a new slot rather than overwrite the slot in
        // EditRecordIndex.
        EditingRecord = false;
        focusWordBox();
    });
}

void DatabaseEditor::editClicked()
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.EditButton_Click"_s, ErrorHandler::LogAndContinue);
    handler.step([&] { findSearchText(); });
    // Read after findSearchText, so a typed word that matched has already selected its entry. With
    // nothing selected the editor beeps and stays in browse mode.
    const int row = DatabaseBox->selectedRow();
    if (row < 0) {
        m_state.prompter.beep();
        return;
    }
    handler.step([&] {
        SetEditMode();
        EditingRecord = true;
        // The WordTable slot comes from the row's item data, not from the row number, because the
        // two need not agree.
        EditRecordIndex = m_state.wordList.DatabaseBox().itemDataAt(row);
        focusWordBox();
    });
}

void DatabaseEditor::focusWordBox()
{
    // The caret goes after the text, which is not selected: a key typed adds to the word.
    WordBox->setFocus();
    WordBox->end(false);
}

void DatabaseEditor::okClicked()
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.OKButton_Click"_s, ErrorHandler::LogAndContinue);
    // A blank or all-space word is not stored, and the entry area stays in edit mode so the user
    // can type one or press Cancel.
    if (WordBox->text().trimmed().isEmpty()) {
        EditMenuUndo->setEnabled(false);
        return;
    }
    WordList &list = m_state.wordList;
    if (!EditingRecord) {
        int slot = 0;
        // A new entry takes the slot nextSlot gives: the word is first listed in the box under
        // that slot, then word and definition are stored there. Its row is the box's last, so it
        // is selected at count minus one.
        handler.step([&] { slot = ListEntries::nextSlot(list); });
        handler.step([&] { AddRecordToList(slot); });
        handler.step([&] { MakeRecord(slot); });
        handler.step([&] { DatabaseBox->selectRow(list.DatabaseBox().count() - 1); });
        handler.step([&] {
            SetBrowseMode();
            AddButton->setFocus();
        });
    } else {
        handler.step([&] {
            // An edited entry is overwritten in its own slot. The box row changes only when
            // ListPosition is a valid row; otherwise only the table gets the new text.
            ListEntries::setSlot(list, EditRecordIndex, {WordBox->text(), DefinitionBox->toPlainText(), false});
        });
        handler.step([&] {
            if (ListPosition >= 0 && ListPosition < list.DatabaseBox().count())
                list.DatabaseBox().setText(ListPosition, WordBox->text());
        });
        handler.step([&] {
            SetBrowseMode();
            DatabaseBox->setFocus();
        });
    }
    // A stored entry is a change to the list, typed or not.
    m_state.UnsavedChanges = true;
    handler.step([&] { EditMenuUndo->setEnabled(false); });
}

void DatabaseEditor::MakeRecord(int slot)
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.MakeRecord"_s, ErrorHandler::AskToContinue);
    handler.step([&] {
        // A slot outside 0 to 32767 is refused before anything is stored, and the handler asks the
        // user whether to go on.
        if (slot < 0 || slot > 32767)
            throw Failure::indexOutOfRange();
        ListEntries::setSlot(m_state.wordList, slot, {WordBox->text(), DefinitionBox->toPlainText(), false});
    });
}

void DatabaseEditor::AddRecordToList(int slot)
{
    ListEntries::listSlot(m_state.wordList, slot, WordBox->text());
}

void DatabaseEditor::cancelClicked()
{
    SetBrowseMode();
    // With no entries left the boxes are cleared. Otherwise databaseBoxClicked shows the selected
    // entry again, dropping what was typed.
    if (m_state.wordList.DatabaseBox().count() == 0) {
        ClearRecordBoxes();
        AddButton->setFocus();
    } else {
        databaseBoxClicked();
    }
    EditMenuUndo->setEnabled(false);
}

void DatabaseEditor::deleteClicked()
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.DeleteButton_Click"_s, ErrorHandler::LogAndContinue);
    handler.step([&] { findSearchText(); });
    const int position = DatabaseBox->selectedRow();
    if (position < 0) {
        m_state.prompter.beep();
        return;
    }
    WordList &list = m_state.wordList;
    handler.step([&] {
        ListEntries::deleteRow(list, position, {WordBox->text(), DefinitionBox->toPlainText(), false});
    });
    // A deletion is a change to the list.
    m_state.UnsavedChanges = true;
    handler.step([&] {
        // The selection moves up one row, or stays at row 0 when the first row went. Deleting row
        // 3 selects row 2; deleting row 0 selects the new row 0; a list now empty selects nothing,
        // because 0 is not below a count of 0.
        const int next = position - 1 < 0 ? position : position - 1;
        if (next < list.DatabaseBox().count())
            DatabaseBox->selectRow(next);
    });
}

void DatabaseEditor::entryChanged(QLabel *label, const QString &text)
{
    // The user's own editing happens with the focus in a field; the program fills the
    // fields while the focus is elsewhere, which changes nothing in the list.
    QWidget *active = m_state.activation.activeWindow();
    // A field hidden in browse mode keeps the focus it had, but nobody types there.
    QWidget *focus = active ? active->focusWidget() : nullptr;
    if (focus && focus->isVisible() && (focus == WordBox || focus == DefinitionBox))
        m_state.UnsavedChanges = true;
    // The browse-mode label mirrors the field. Undo becomes available after any change, whether
    // typed or filled in by the program.
    label->setText(text);
    EditMenuUndo->setEnabled(true);
}

QLineEdit *DatabaseEditor::focusedLineEdit() const
{
    // Edit menu commands reach WordBox only when it has the focus and this window is the active
    // one; otherwise they find no field and do nothing.
    return focusWidget() == WordBox && m_state.activation.activeWindow() == this ? WordBox : nullptr;
}

QPlainTextEdit *DatabaseEditor::focusedTextEdit() const
{
    return focusWidget() == DefinitionBox && m_state.activation.activeWindow() == this ? DefinitionBox : nullptr;
}

void DatabaseEditor::undo()
{
    // An edited entry is shown again from its slot, which drops everything typed since Edit; a new
    // entry is cleared. This is a single level: Undo is then disabled.
    if (EditingRecord) {
        DisplayRecord(EditRecordIndex);
    } else {
        DefinitionBox->clear();
        WordBox->clear();
    }
    EditMenuUndo->setEnabled(false);
}

void DatabaseEditor::cut()
{
    if (QLineEdit *field = focusedLineEdit()) {
        QApplication::clipboard()->setText(field->selectedText());
        // Inserting empty text over the selection removes it. With no selection the line is
        // unchanged and the clipboard receives empty text.
        field->insert(QString());
    } else if (QPlainTextEdit *box = focusedTextEdit()) {
        // The cursor is a copy: the edit reaches the document through it, and setTextCursor brings
        // the box's own caret and selection into line.
        QTextCursor cursor = box->textCursor();
        QApplication::clipboard()->setText(cursor.selection().toPlainText());
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    }
}

void DatabaseEditor::copy()
{
    if (QLineEdit *field = focusedLineEdit())
        QApplication::clipboard()->setText(field->selectedText());
    else if (QPlainTextEdit *box = focusedTextEdit())
        QApplication::clipboard()->setText(box->textCursor().selection().toPlainText());
}

void DatabaseEditor::paste()
{
    const QString text = QApplication::clipboard()->text();
    // Inserting replaces any selection, as in the plain text box below.
    if (QLineEdit *field = focusedLineEdit()) {
        field->insert(text);
    } else if (QPlainTextEdit *box = focusedTextEdit()) {
        QTextCursor cursor = box->textCursor();
        cursor.insertText(text);
        box->setTextCursor(cursor);
    }
}

void DatabaseEditor::deleteSelection()
{
    if (QLineEdit *field = focusedLineEdit()) {
        field->insert(QString());
    } else if (QPlainTextEdit *box = focusedTextEdit()) {
        QTextCursor cursor = box->textCursor();
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    }
}

void DatabaseEditor::selectAll()
{
    if (QLineEdit *field = focusedLineEdit())
        field->selectAll();
    else if (QPlainTextEdit *box = focusedTextEdit())
        box->selectAll();
}

bool DatabaseEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Without this, the fields would claim their standard keys for their own undo and clipboard.
    // Ignoring the override and returning true leaves a matching key to the Edit menu item.
    // EditMenuDelete is not checked, so its key stays with the field.
    if ((watched == WordBox || watched == DefinitionBox) && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *item : {EditMenuUndo, EditMenuCut, EditMenuCopy, EditMenuPaste, EditMenuSel}) {
            if (item->shortcut() == pressed) {
                event->ignore(); // the field leaves the key to the menu item
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
