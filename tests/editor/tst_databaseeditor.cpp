/*
 * Drives the word list editor through its real widgets, menus and keys. Each test builds a
 * Fixture, which writes a list file into test folders, loads it into the shared program state and
 * shows an active editor over it. Checks then read three places: widgets found by object name; the
 * list model and WordTable, where each item's data is its record's slot in WordTable and deleted
 * records keep their slot with Deleted set; and the bytes on disk. A scripted prompter answers
 * queued questions and file dialogs and records messages, questions and beeps, so each test queues
 * its answers before the command that asks.
 */
#include "editor/databaseeditor.h"
#include "ui/dialogprompter.h"

#include "support/controls.h"
#include "support/messageboxkeys.h"
#include "support/plaintextlabel.h"
#include "support/programfixture.h"
#include "support/scriptedhelp.h"
#include "support/testlists.h"
#include "support/userfolders.h"
#include "ui/elidedlabel.h"
#include "ui/settingskeys.h"
#include "wordlists/filename.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistmodel.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using TestLists::Entry;

// The editor over a list loaded from a file, shown and active, as Edit Word List leaves it.
struct Fixture : ProgramFixture
{
    // Full name of the list file the fixture wrote and loaded; tests compare it with
    // CurrentWordList and the path label to see which list the editor holds.
    QString path;
    // A QPointer so that a test that lets the editor delete itself (the close box) can see it
    // become null, and so the destructor does not delete it twice.
    QPointer<DatabaseEditor> editor;

    // The default list has three entries in alphabetical order, so rows 0 to 2 and slots 0 to 2
    // coincide. The padded " Buzzes. " lets tests see that the editor shows definitions trimmed.
    explicit Fixture(std::initializer_list<Entry> entries = {{"bee", " Buzzes. "}, {"cat", "Purrs."}, {"dog", "Barks."}})
    {
        // folders.write returns the full path of the written file. That path becomes the current
        // list before LoadDatabase, which reads whichever path CurrentWordList holds.
        path = folders.write(u"LIST.DAT"_s, TestLists::of(entries));
        state.wordList.CurrentWordList = path;
        state.wordList.LoadDatabase();
        editor = new DatabaseEditor(state);
        editor->show();
        // The window is made active and its activation is settled before any test code runs.
        // Activation work such as reading the order ticks and clearing the search field is then
        // done, and cannot land in the middle of a test.
        QApplication::setActiveWindow(editor);
        state.activation.settle();
    }
    // Deleting through a null QPointer is a no-op, so this is harmless when the close box has
    // already destroyed the editor.
    ~Fixture() { delete editor; }

    template<class T = QWidget>
    T *get(const QString &name) const { return control<T>(editor.data(), name); }
    QAction *menu(const QString &name) const { return get<QAction>(name); }
    QPushButton *button(const QString &name) const { return get<QPushButton>(name); }
    void click(const QString &name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QLineEdit *search() const { return get<QLineEdit>(u"SearchField"_s); }
    QLineEdit *wordBox() const { return get<QLineEdit>(u"WordBox"_s); }
    QPlainTextEdit *definitionBox() const { return get<QPlainTextEdit>(u"DefinitionBox"_s); }
    QString wordLabel() const { return get<QLabel>(u"WordLabel"_s)->text(); }
    QString definitionLabel() const { return get<QLabel>(u"DefinitionLabel"_s)->text(); }
    // Edit mode is read from the OK button's visibility, because Add and Edit show OK and Cancel
    // and hide the browse buttons.
    bool editMode() const { return button(u"OKButton"_s)->isVisible(); }
    // The model belongs to the WordList in the shared state, not to the editor, so it still
    // answers after the editor is hidden or deleted.
    WordListModel &box() const { return state.wordList.DatabaseBox(); }
    int selected() const
    {
        const auto rows = state.wordList.DatabaseBoxSelection().selectedRows();
        // Returns -1 when no row is selected, which is what a search that matches nothing leaves,
        // as the "no item" row expects.
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void select(int row) const
    {
        // ClearAndSelect both moves the current index and makes it the only selected row, which is
        // what selected() reads back.
        state.wordList.DatabaseBoxSelection().setCurrentIndex(box().index(row), QItemSelectionModel::ClearAndSelect);
    }
    // The box as "text:slot", in order.
    QStringList items() const
    {
        QStringList texts;
        for (const auto &item : box().items())
            texts << item.text + u':' + QString::number(item.itemData);
        return texts;
    }
    void typeSearch(const QString &text) const
    {
        // Focus goes to the search field before typing and the old text is cleared, so each key is
        // a real keystroke into an empty field and the editor's search runs as it does for a user.
        search()->setFocus();
        search()->clear();
        QTest::keyClicks(search(), text);
    }
    // Types into the focused control through the window, as the keyboard does.
    void typeKeys(const QString &text) const
    {
        for (const QChar c : text)
            QTest::keyClick(editor->windowHandle(), c.toLatin1());
    }
    // Raw bytes, so header lines, CRLF endings and a byte order mark can be compared exactly.
    QByteArray file() const { return folders.read(u"LIST.DAT"_s); }
};

} // namespace

// The word list editor, through its real controls.
class TestDatabaseEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Names, captions, accessible names, menu order and shortcuts are checked together, because a
    // screen reader and the help refer to these exact words.
    void windowHasItsControlsMenusAndShortcuts()
    {
        Fixture f;
        QCOMPARE(f.editor->windowTitle(), u"Word List Editor"_s);
        // Pairs of object name and caption; the two bottom command buttons are listed with the OK
        // and Cancel that belong to edit mode.
        const QList<std::pair<QString, QString>> buttons{{u"AddButton"_s, u"Add"_s}, {u"EditButton"_s, u"Edit"_s},
                                                         {u"DeleteButton"_s, u"Delete"_s}, {u"OKButton"_s, u"OK"_s},
                                                         {u"CancelButton"_s, u"Cancel"_s},
                                                         {u"OKCommand"_s, u"Save and Exit"_s},
                                                         {u"CancelCommand"_s, u"Cancel"_s}};
        for (const auto &[name, caption] : buttons) {
            // Removing '&' drops the mnemonic markers, so only the visible caption is compared.
            QCOMPARE(f.button(name)->text().remove(u'&'), caption);
            // A button with no accessible name is announced by its text, so either an explicit
            // name or the caption must equal the expected words.
            QCOMPARE(f.button(name)->accessibleName().isEmpty() ? f.button(name)->text().remove(u'&')
                                                                 : f.button(name)->accessibleName(),
                     caption);
        }
        QCOMPARE(f.wordBox()->accessibleName(), u"Word"_s);
        QCOMPARE(f.definitionBox()->accessibleName(), u"Definition"_s);
        QCOMPARE(f.search()->accessibleName(), u"Word List"_s);
        QCOMPARE(f.get<QListView>(u"WordListView"_s)->accessibleName(), u"Word List"_s);

        // The menu bar, in order, with the shortcuts that are the program's.
        QStringList bar;
        for (QAction *item : f.get<QMenuBar>(QString())->actions())
            bar << item->text().remove(u'&') + (item->isVisible() ? QString() : u" (hidden)"_s);
        QCOMPARE(bar, (QStringList{u"File"_s, u"Edit"_s, u"Add Math Functions"_s, u"Help"_s}));
        // Each tuple is an object name, its caption and its shortcut. An empty QKeySequence means
        // the item must have no shortcut at all.
        const QList<std::tuple<QString, QString, QKeySequence>> items{
            {u"SaveAlphaMenu"_s, u"Save In Alphabetical Order"_s, {}},
            {u"SaveEntryMenu"_s, u"Save In Entry Order"_s, {}},
            {u"SaveMenu"_s, u"Save"_s, QKeySequence(u"Ctrl+S"_s)},
            {u"SaveAsMenu"_s, u"Save As..."_s, QKeySequence(u"Ctrl+Shift+S"_s)},
            {u"ExitMenu"_s, u"Save and Exit"_s, {}},
            {u"EditMenuUndo"_s, u"Undo"_s, QKeySequence(u"Ctrl+Z"_s)},
            {u"EditMenuCut"_s, u"Cut"_s, QKeySequence(u"Ctrl+X"_s)},
            {u"EditMenuCopy"_s, u"Copy"_s, QKeySequence(u"Ctrl+C"_s)},
            {u"EditMenuPaste"_s, u"Paste"_s, QKeySequence(u"Ctrl+V"_s)},
            {u"EditMenuDelete"_s, u"Delete"_s, {}},
            {u"EditMenuSel"_s, u"Select All"_s, QKeySequence(u"Ctrl+A"_s)},
        };
        for (const auto &[name, text, shortcut] : items) {
            QCOMPARE(f.menu(name)->text().remove(u'&'), text);
            QCOMPARE(f.menu(name)->shortcut(), shortcut);
        }
        // The ellipsis is removed before comparing, so Open passes with or without "...".
        QCOMPARE(f.menu(u"OpenMenu"_s)->text().remove(u'&').remove(u"..."_s), u"Open"_s);
        // Alt+M reaches the arithmetic generator.
        QCOMPARE(QKeySequence::mnemonic(f.menu(u"AddMathMenu"_s)->text()), QKeySequence(u"Alt+M"_s));
        QVERIFY(f.menu(u"AddMathMenu"_s)->isEnabled());
        // Loading selected the first entry, which shows trimmed; the search field is empty.
        QVERIFY(!f.editMode());
        QCOMPARE(f.wordLabel(), u"bee"_s);
        QCOMPARE(f.definitionLabel(), u"Buzzes."_s);
        QCOMPARE(f.search()->text(), QString());
        // Label4 shows the full path of the loaded list.
        QCOMPARE(f.get<QLabel>(u"Label4"_s)->text(), f.path);
        QVERIFY(!f.state.UnsavedChanges);
    }

    // A missing setting leaves the default: alphabetical ticked, entry order not. A value that is
    // not a truth value leaves the tick as the default and writes a line to the log.
    void activationReadsTheOrderTicks_data()
    {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("alphaTicked");
        QTest::addColumn<bool>("entryTicked");
        QTest::newRow("defaults") << QString() << QString() << true << false;
        QTest::newRow("entry order") << u"False"_s << u"True"_s << false << true;
        QTest::newRow("neither") << u"False"_s << u"False"_s << false << false;
        // Not a truth value: the tick stays as it was (the design's), and the log says why.
        QTest::newRow("garbled") << u"sometimes"_s << u"False"_s << true << false;
    }

    void activationReadsTheOrderTicks()
    {
        QFETCH(QString, alpha);
        QFETCH(QString, entry);
        QFETCH(bool, alphaTicked);
        QFETCH(bool, entryTicked);
        // A second set of test folders lives for the whole test alongside the fixture's.
        TestFolders other;
        Fixture f;
        // Hiding and re-showing runs activation again, so the settings stored in between are read
        // on the second activation.
        f.editor->hide();
        f.state.activation.settle();
        if (!alpha.isEmpty())
            f.store(SettingKeys::EditorSaveAlpha, alpha);
        if (!entry.isEmpty())
            f.store(SettingKeys::EditorSaveEntry, entry);
        // Logging is enabled before the second show, so only that activation's log lines are
        // checked.
        f.state.log.LogEnabled = true;
        // Leftover search text must be cleared by activation; the check after show expects an
        // empty field.
        f.search()->setText(u"left over"_s);
        f.editor->show();
        f.state.activation.settle();
        QCOMPARE(f.menu(u"SaveAlphaMenu"_s)->isChecked(), alphaTicked);
        QCOMPARE(f.menu(u"SaveEntryMenu"_s)->isChecked(), entryTicked);
        QCOMPARE(f.search()->text(), QString());
        // Only the garbled row logs the activation handler's name; the valid rows and the row with
        // no stored value write nothing about it.
        QCOMPARE(QString::fromUtf8(f.log()).contains(u"DatabaseEditor.Form_Activate"_s), alpha == u"sometimes"_s);
        // A bad setting is reported only in the log, never in a message box.
        QVERIFY(f.prompter.messages().isEmpty());
    }

    // With bee, cat, dog: "c" selects row 1 (cat); "DO" selects row 2 (dog) because case is
    // ignored; "cow" begins no word, so nothing is selected and selected() gives -1.
    void typingInTheSearchFieldSelectsTheFirstItemThatBeginsWithIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selected");
        QTest::newRow("first letter") << u"c"_s << 1;
        QTest::newRow("case ignored") << u"DO"_s << 2;
        QTest::newRow("no item") << u"cow"_s << -1;
    }

    void typingInTheSearchFieldSelectsTheFirstItemThatBeginsWithIt()
    {
        QFETCH(QString, typed);
        QFETCH(int, selected);
        Fixture f;
        f.typeSearch(typed);
        QCOMPARE(f.selected(), selected);
        // The typed text stays in the field as typed, whatever is selected.
        QCOMPARE(f.search()->text(), typed);
        // When a row is found, the word label shows that row's text, so selection and display move
        // together.
        if (selected >= 0)
            QCOMPARE(f.wordLabel(), f.box().text(selected));
    }

    void theKeyFilterBeepsAtLettersOutsideTheListInBrowseMode()
    {
        Fixture f;
        f.button(u"AddButton"_s)->setFocus();
        // In browse mode with focus on a button, a letter that begins no word is refused with one
        // beep: no word starts with x.
        f.typeKeys(u"x"_s);
        QCOMPARE(f.prompter.beeps(), 1);
        // The search field is never filtered.
        f.search()->setFocus();
        // The search field takes every key; typing d there selects dog and does not beep.
        f.typeKeys(u"d"_s);
        QCOMPARE(f.search()->text(), u"d"_s);
        QCOMPARE(f.prompter.beeps(), 1);
        // In edit mode every key reaches the focused field.
        f.click(u"EditButton"_s);
        QVERIFY(f.editMode());
        QCOMPARE(f.editor->focusWidget(), f.wordBox());
        f.typeKeys(u"s"_s);
        // Edit on the selected dog puts "dog" in the word box with the cursor at its end, so
        // typing s gives "dogs", and no beep is added.
        QCOMPARE(f.wordBox()->text(), u"dogs"_s);
        QCOMPARE(f.prompter.beeps(), 1);
    }

    // While an entry is open, changing the list selection moves only ListPosition. The word box
    // keeps the entry being edited, bee, and Undo stays disabled because nothing was typed.
    void selectingInEditModeOnlyMovesTheListPosition()
    {
        Fixture f;
        f.click(u"EditButton"_s);
        f.select(2);
        QCOMPARE(f.editor->ListPosition, 2);
        QCOMPARE(f.wordBox()->text(), u"bee"_s);
        QVERIFY(!f.menu(u"EditMenuUndo"_s)->isEnabled());
    }

    // In edit mode the list, the file commands and the bottom command buttons are locked, so a
    // save or open cannot run over an entry that is not yet stored.
    void modesSwapTheControlsAndLockTheFileCommands()
    {
        Fixture f;
        f.click(u"AddButton"_s);
        for (const QString &name : {u"AddButton"_s, u"EditButton"_s, u"DeleteButton"_s})
            QVERIFY(!f.button(name)->isVisible());
        QVERIFY(f.wordBox()->isVisible());
        QVERIFY(!f.get<QLabel>(u"WordLabel"_s)->isVisible());
        // DatabaseBox is the list control; it is disabled so the list cannot be used while an
        // entry is open.
        QVERIFY(!f.get(u"DatabaseBox"_s)->isEnabled());
        for (const QString &name : {u"SaveMenu"_s, u"SaveAsMenu"_s, u"ExitMenu"_s, u"OpenMenu"_s, u"AddMathMenu"_s})
            QVERIFY(!f.menu(name)->isEnabled());
        QVERIFY(!f.button(u"OKCommand"_s)->isEnabled());
        QVERIFY(!f.button(u"CancelCommand"_s)->isEnabled());
        // Cancel gives all of it back and shows the selected entry, bee, again in the label.
        f.click(u"CancelButton"_s);
        QVERIFY(!f.editMode());
        QVERIFY(f.get(u"DatabaseBox"_s)->isEnabled());
        QVERIFY(f.menu(u"SaveMenu"_s)->isEnabled());
        QVERIFY(f.menu(u"AddMathMenu"_s)->isEnabled());
        QVERIFY(f.button(u"OKCommand"_s)->isEnabled());
        QCOMPARE(f.wordLabel(), u"bee"_s);
    }

    // The generator adds entries as Add does: with no list open there is nowhere to add.
    void arithmeticIsOfferedOnlyWithAListOpen()
    {
        Fixture f;
        QVERIFY(f.menu(u"AddMathMenu"_s)->isEnabled());
        // The editor only signals the request; the arithmetic generator is not part of the editor,
        // so a spy counts the signal.
        QSignalSpy requested(f.editor.data(), &DatabaseEditor::addMathRequested);
        f.menu(u"AddMathMenu"_s)->trigger();
        QCOMPARE(requested.size(), 1);

        f.editor->hide();
        f.state.activation.settle();
        // CurrentWordList is cleared between hide and show, so the next activation finds no list
        // open and disables Add and the generator together.
        f.state.wordList.CurrentWordList.clear();
        f.editor->show();
        f.state.activation.settle();
        QVERIFY(!f.button(u"AddButton"_s)->isEnabled());
        QVERIFY(!f.menu(u"AddMathMenu"_s)->isEnabled());
    }

    void addTakesAnUnknownSearchTextAsTypedAndMarksTheListChanged()
    {
        Fixture f;
        // "emu " with a trailing space matches no word, so nothing is selected and Add takes the
        // text as typed, space included.
        f.typeSearch(u"emu "_s);
        QCOMPARE(f.selected(), -1);
        f.click(u"AddButton"_s);
        QVERIFY(f.editMode());
        QCOMPARE(f.wordBox()->text(), u"emu "_s);
        QCOMPARE(f.definitionBox()->toPlainText(), QString());
        // Opening an entry alone changes nothing; the list counts as changed only once the entry
        // is stored.
        QVERIFY(!f.state.UnsavedChanges); // nothing typed yet
        f.click(u"OKButton"_s);
        QVERIFY(!f.editMode());
        // The new entry gets the next slot, 3, after the three loaded ones.
        QCOMPARE(f.items(), (QStringList{u"bee:0"_s, u"cat:1"_s, u"dog:2"_s, u"emu :3"_s}));
        // WordTable keeps the word untrimmed, "emu ", with an empty definition and Deleted false.
        QCOMPARE(f.state.wordList.WordTable.at(3), (WordRecord{u"emu "_s, QString(), false}));
        QCOMPARE(f.selected(), 3);
        QCOMPARE(f.editor->ListPosition, 3);
        // After an Add, focus returns to the Add button so another word can be added at once.
        QCOMPARE(f.editor->focusWidget(), f.button(u"AddButton"_s));
        // Stored without typing: still a change to keep or to be asked about.
        QVERIFY(f.state.UnsavedChanges);
    }

    void addWithAWordOfTheListSelectsItAndStartsEmpty()
    {
        Fixture f;
        // "CAT" matches cat in any case, so Add selects that row and opens an empty new entry; it
        // does not copy a word the list already has.
        f.typeSearch(u"CAT"_s);
        f.click(u"AddButton"_s);
        QCOMPARE(f.selected(), 1);
        QCOMPARE(f.wordBox()->text(), QString());
        QCOMPARE(f.definitionBox()->toPlainText(), QString());
    }

    void okWithABlankWordStaysInEditModeSilently()
    {
        Fixture f;
        f.click(u"AddButton"_s);
        // A word of spaces counts as blank.
        f.typeKeys(u"   "_s);
        f.click(u"OKButton"_s);
        QVERIFY(f.editMode());
        QCOMPARE(f.box().count(), 3);
        // A blank word is refused with no message, question or beep; the editor just stays in edit
        // mode.
        QVERIFY(f.prompter.calls().isEmpty());
        // Spaces typed into a new entry do not enable Undo.
        QVERIFY(!f.menu(u"EditMenuUndo"_s)->isEnabled());
    }

    void addingToAnEmptyListTakesSlotZero()
    {
        // One entry is deleted, leaving a list with no items showing, before the first Add.
        Fixture f({{"ox", "Pulls."}});
        f.click(u"DeleteButton"_s);
        QCOMPARE(f.box().count(), 0);
        f.click(u"AddButton"_s);
        f.typeKeys(u"yak"_s);
        f.click(u"OKButton"_s);
        // With no items showing, the new entry takes slot 0, the slot the deleted ox held, and the
        // next one takes slot 1.
        QCOMPARE(f.items(), QStringList{u"yak:0"_s});
        f.click(u"AddButton"_s);
        f.typeKeys(u"gnu"_s);
        f.click(u"OKButton"_s);
        QCOMPARE(f.items(), (QStringList{u"yak:0"_s, u"gnu:1"_s}));
    }

    void editKeepsThePlaceAndMarksTheListChanged()
    {
        Fixture f;
        f.select(0);
        f.click(u"EditButton"_s);
        QCOMPARE(f.editor->EditRecordIndex, 0);
        f.wordBox()->selectAll();
        f.typeKeys(u"zebra"_s);
        // The word label follows the word box while typing, before anything is stored.
        QCOMPARE(f.wordLabel(), u"zebra"_s); // the label follows the field
        f.definitionBox()->setFocus();
        f.definitionBox()->setPlainText(u"<b>Stripes</b>"_s);
        // Markup typed in the definition is shown as plain text, tags and all, not rendered.
        QVERIFY(showsAsTyped(f.get<QLabel>(u"DefinitionLabel"_s), u"<b>Stripes</b>"_s));
        f.click(u"OKButton"_s);
        QCOMPARE(f.items(), (QStringList{u"zebra:0"_s, u"cat:1"_s, u"dog:2"_s}));
        QCOMPARE(f.state.wordList.WordTable.at(0), (WordRecord{u"zebra"_s, u"<b>Stripes</b>"_s, false}));
        QVERIFY(f.state.UnsavedChanges);
        // After an Edit, focus goes back to the search field; after an Add it goes to the Add
        // button.
        QCOMPARE(f.editor->focusWidget(), f.search());
    }

    void editAndDeleteWithNothingFoundOnlyBeep_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Edit") << u"EditButton"_s;
        QTest::newRow("Delete") << u"DeleteButton"_s;
    }

    // With "newt" in the search field nothing is selected, so Edit and Delete each beep once and
    // change nothing.
    void editAndDeleteWithNothingFoundOnlyBeep()
    {
        QFETCH(QString, button);
        Fixture f;
        f.typeSearch(u"newt"_s);
        f.click(button);
        QCOMPARE(f.prompter.beeps(), 1);
        QVERIFY(!f.editMode());
        QCOMPARE(f.box().count(), 3);
        QVERIFY(!f.state.UnsavedChanges);
    }

    void doubleClickAndEnterInTheListEdit()
    {
        Fixture f;
        auto *view = f.get<QListView>(u"WordListView"_s);
        // The second row's rectangle must be valid, that is laid out on screen, before the clicks
        // can land on it.
        const QRect second = view->visualRect(f.box().index(1));
        QVERIFY(second.isValid());
        // A single click first selects the row, then the double click opens it for editing as Edit
        // does.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(f.editMode());
        QCOMPARE(f.editor->EditRecordIndex, 1);
        f.click(u"CancelButton"_s);
        view->setFocus();
        // Return in the list also opens the selected entry for editing.
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(f.editMode());
    }

    // Deleting row 0 selects the new first row; row 1 selects row 0, the entry before it; row 2
    // selects row 1. The remaining items keep their slots, for example cat:1 and dog:2.
    void deleteSelectsTheEntryBeforeOrTheNewFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("first") << 0 << QStringList{u"cat:1"_s, u"dog:2"_s} << 0;
        QTest::newRow("middle") << 1 << QStringList{u"bee:0"_s, u"dog:2"_s} << 0;
        QTest::newRow("last") << 2 << QStringList{u"bee:0"_s, u"cat:1"_s} << 1;
    }

    void deleteSelectsTheEntryBeforeOrTheNewFirst()
    {
        QFETCH(int, row);
        QFETCH(QStringList, left);
        QFETCH(int, selectedAfter);
        Fixture f;
        f.select(row);
        const QString deleted = f.box().text(row);
        f.click(u"DeleteButton"_s);
        QCOMPARE(f.items(), left);
        QCOMPARE(f.selected(), selectedAfter);
        // Deletion only marks the WordTable record: the record keeps its word at the same slot
        // with Deleted set.
        QVERIFY(f.state.wordList.WordTable.at(row).Deleted);
        QCOMPARE(f.state.wordList.WordTable.at(row).Word, deleted);
        QVERIFY(f.state.UnsavedChanges);
        // Deleting asks for no confirmation.
        QVERIFY(f.prompter.calls().isEmpty()); // no confirmation
    }

    void deletingTheOnlyEntryLeavesItShown()
    {
        // With only ox, deleting it empties the box and the selection, but the label still shows
        // ox because no other entry is left to show.
        Fixture f({{"ox", "Pulls."}});
        f.click(u"DeleteButton"_s);
        QCOMPARE(f.box().count(), 0);
        QCOMPARE(f.selected(), -1);
        QCOMPARE(f.wordLabel(), u"ox"_s);
    }

    void undoGoesBackToTheStoredEntryOrEmptiesANewOne()
    {
        Fixture f;
        f.click(u"EditButton"_s);
        // Undo is enabled only once something has been typed into the entry.
        QVERIFY(!f.menu(u"EditMenuUndo"_s)->isEnabled());
        f.typeKeys(u"xx"_s);
        f.definitionBox()->setFocus();
        f.typeKeys(u"yy"_s);
        QVERIFY(f.menu(u"EditMenuUndo"_s)->isEnabled());
        QVERIFY(f.state.UnsavedChanges);
        f.menu(u"EditMenuUndo"_s)->trigger();
        QCOMPARE(f.wordBox()->text(), u"bee"_s);
        QCOMPARE(f.definitionBox()->toPlainText(), u"Buzzes."_s);
        QCOMPARE(f.wordLabel(), u"bee"_s);
        // Nothing typed is left: the list is as unchanged as before the entry began.
        QVERIFY(!f.state.UnsavedChanges);
        QVERIFY(!f.menu(u"EditMenuUndo"_s)->isEnabled());
        f.click(u"CancelButton"_s);

        // For a new entry, Undo empties both fields, even the word taken from the search text
        // (gnu), since no stored entry exists to go back to.
        f.typeSearch(u"gnu"_s);
        f.click(u"AddButton"_s);
        QCOMPARE(f.wordBox()->text(), u"gnu"_s);
        f.menu(u"EditMenuUndo"_s)->trigger();
        QCOMPARE(f.wordBox()->text(), QString());
        QCOMPARE(f.definitionBox()->toPlainText(), QString());
    }

    // The platform's undo key, in either field, is the Edit menu's Undo: both fields go
    // back to the entry as stored, and once that is done the key changes nothing (the
    // fields keep no history of their own to step back through).
    void theUndoKeyInEitherFieldRestoresTheWholeEntry_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("in the word") << u"WordBox"_s;
        QTest::newRow("in the definition") << u"DefinitionBox"_s;
    }

    void theUndoKeyInEitherFieldRestoresTheWholeEntry()
    {
        QFETCH(QString, focused);
        Fixture f;
        f.click(u"EditButton"_s);
        f.typeKeys(u"xx"_s);
        f.definitionBox()->setFocus();
        f.definitionBox()->moveCursor(QTextCursor::End);
        f.typeKeys(u"yy"_s);
        f.get(focused)->setFocus();
        // The key sequence goes to the window, so the platform's Undo shortcut has to reach the
        // editor's Undo action from either focused field.
        QTest::keySequence(f.editor->windowHandle(), QKeySequence::Undo);
        QCOMPARE(f.wordBox()->text(), u"bee"_s);
        QCOMPARE(f.definitionBox()->toPlainText(), u"Buzzes."_s);
        QVERIFY(!f.menu(u"EditMenuUndo"_s)->isEnabled());

        // After the whole-entry undo, z is typed into the focused field, then Undo is pressed
        // twice. The first press restores bee; the second finds nothing more to undo.
        f.typeKeys(u"z"_s);
        const QString word = f.wordBox()->text();
        const QString definition = f.definitionBox()->toPlainText();
        QTest::keySequence(f.editor->windowHandle(), QKeySequence::Undo);
        QTest::keySequence(f.editor->windowHandle(), QKeySequence::Undo);
        QCOMPARE(f.wordBox()->text(), u"bee"_s);
        QCOMPARE(f.definitionBox()->toPlainText(), u"Buzzes."_s);
        // Confirms the z reached one of the fields, so the Undo above really had something to
        // undo.
        QVERIFY(word != u"bee"_s || definition != u"Buzzes."_s); // the z was typed
        // Redo does not bring the z back, because the fields keep no history of their own.
        QTest::keySequence(f.editor->windowHandle(), QKeySequence::Redo);
        QCOMPARE(f.wordBox()->text(), u"bee"_s);
        QCOMPARE(f.definitionBox()->toPlainText(), u"Buzzes."_s);

        // The field's context menu offers the same Undo, not one of its own.
        auto *field = f.get(focused);
        // With ActionsContextMenu, a right click lists the widget's own actions, so the editor's
        // shared Undo and Paste must be among them.
        QCOMPARE(field->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(field->actions().contains(f.menu(u"EditMenuUndo"_s)));
        QVERIFY(field->actions().contains(f.menu(u"EditMenuPaste"_s)));
    }

    // Return and keypad Enter both store the entry. One row edits bee and the other adds emu, so
    // both kinds of entry are covered.
    void enterInTheDefinitionStoresTheEntryAsOkDoes_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<int>("key");
        QTest::newRow("editing, Return") << false << int(Qt::Key_Return);
        QTest::newRow("adding, keypad Enter") << true << int(Qt::Key_Enter);
    }

    void enterInTheDefinitionStoresTheEntryAsOkDoes()
    {
        QFETCH(bool, adding);
        QFETCH(int, key);
        Fixture f;
        if (adding) {
            f.typeSearch(u"emu"_s);
            f.click(u"AddButton"_s);
        } else {
            f.click(u"EditButton"_s);
        }
        // Tab moves focus from the word box to the definition box.
        QTest::keyClick(f.editor->windowHandle(), Qt::Key_Tab);
        QCOMPARE(f.editor->focusWidget(), f.definitionBox());
        // The cursor goes to the end so " Runs" is appended to the definition already shown.
        f.definitionBox()->moveCursor(QTextCursor::End);
        f.typeKeys(u" Runs"_s);
        QTest::keyClick(f.editor->windowHandle(), Qt::Key(key));
        QVERIFY(!f.editMode());
        const int slot = adding ? 3 : 0;
        // Editing bee gives "Buzzes. Runs": the trimmed definition plus the typed text. Adding emu
        // starts with an empty definition, so it stores " Runs" at the new slot 3.
        QCOMPARE(f.state.wordList.WordTable.at(slot).Definition, adding ? u" Runs"_s : u"Buzzes. Runs"_s);
        QCOMPARE(f.box().count(), adding ? 4 : 3);
        QVERIFY(f.state.UnsavedChanges);
    }
    void clipboardCommandsWorkOnTheFocusedFieldOnly()
    {
        Fixture f;
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(u"before"_s);
        // Focus in the list: nothing happens.
        f.search()->setFocus();
        f.search()->setText(u"abc"_s);
        f.search()->selectAll();
        for (const QString &name : {u"EditMenuCut"_s, u"EditMenuCopy"_s, u"EditMenuPaste"_s, u"EditMenuDelete"_s})
            f.menu(name)->trigger();
        QCOMPARE(clipboard->text(), u"before"_s);
        QCOMPARE(f.search()->text(), u"abc"_s);

        // An empty search selects nothing, so row 0 is selected explicitly before Edit.
        f.search()->clear(); // found nothing, so nothing is selected now
        f.select(0);
        f.click(u"EditButton"_s);
        // Selects characters 1 and 2 of "bee", the "ee", so Cut leaves "b" and puts "ee" on the
        // clipboard.
        f.wordBox()->setSelection(1, 2);
        QTest::keySequence(f.editor->windowHandle(), QKeySequence(u"Ctrl+X"_s));
        QCOMPARE(clipboard->text(), u"ee"_s);
        QCOMPARE(f.wordBox()->text(), u"b"_s);
        // A cut changes the entry, so the list counts as changed at once.
        QVERIFY(f.state.UnsavedChanges);
        QTest::keySequence(f.editor->windowHandle(), QKeySequence(u"Ctrl+V"_s));
        QCOMPARE(f.wordBox()->text(), u"bee"_s);
        // Copy of nothing selected leaves empty text on the clipboard.
        f.wordBox()->deselect();
        QTest::keySequence(f.editor->windowHandle(), QKeySequence(u"Ctrl+C"_s));
        // Copy with no selection puts empty text on the clipboard; it does not leave "ee" there.
        QCOMPARE(clipboard->text(), QString());
        // Select All and Delete empty the definition.
        f.definitionBox()->setFocus();
        // Select All followed by Delete empties the definition, and the definition label follows
        // it.
        QTest::keySequence(f.editor->windowHandle(), QKeySequence(u"Ctrl+A"_s));
        f.menu(u"EditMenuDelete"_s)->trigger();
        QCOMPARE(f.definitionBox()->toPlainText(), QString());
        QCOMPARE(f.definitionLabel(), QString());
    }

    // With pear, apple, fig: the header is 6 (the length of "pear  " with its two spaces), 16 (the
    // length of the definition with its double quotes, A "green" fruit.), then 3 entries. Words
    // are written trimmed, double quotes become single quotes, and the line break becomes a space.
    void saveWritesTheChosenOrderAndTheHeaderRules_data()
    {
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QByteArray>("expected");
        // Header: the longest word and definition as held ("pear  " counts its spaces),
        // then the count; the words trimmed; quotes and line breaks replaced.
        const QByteArray pear = "\"pear\"\r\n\"A 'green' fruit.\"\r\n";
        const QByteArray apple = "\"apple\"\r\n\"Red or green.\"\r\n";
        const QByteArray fig = "\"fig\"\r\n\"\"\r\n";
        QTest::newRow("alphabetical") << true << QByteArray("6\r\n16\r\n3\r\n" + apple + fig + pear);
        QTest::newRow("entry order") << false << QByteArray("6\r\n16\r\n3\r\n" + pear + apple + fig);
    }

    void saveWritesTheChosenOrderAndTheHeaderRules()
    {
        QFETCH(bool, alphabetical);
        QFETCH(QByteArray, expected);
        // An empty fixture list, so the file holds only the three entries added here.
        Fixture f({});
        const auto add = [&](const QString &word, const QString &definition) {
            f.click(u"AddButton"_s);
            f.wordBox()->setText(word);
            f.definitionBox()->setPlainText(definition);
            f.click(u"OKButton"_s);
        };
        add(u"pear  "_s, u"A \"green\" fruit."_s);
        // A line break typed in the definition box.
        add(u"apple"_s, u"Red\nor green."_s);
        add(u"fig"_s, QString());
        if (!alphabetical)
            f.menu(u"SaveEntryMenu"_s)->trigger();
        QCOMPARE(f.menu(u"SaveAlphaMenu"_s)->isChecked(), alphabetical);
        f.menu(u"SaveMenu"_s)->trigger();
        QCOMPARE(f.file(), expected);
        // A save clears UnsavedChanges.
        QVERIFY(!f.state.UnsavedChanges);
        // Reloaded: the game plays the list as written.
        QCOMPARE(f.state.wordList.WordCount, qint16(3));
        // The list is reloaded after a save, so the first row shows the saved order and the
        // trimmed word "pear".
        QCOMPARE(f.box().text(0), alphabetical ? u"apple"_s : u"pear"_s);
    }

    // A list in any alphabet is saved whole, in the order its language has: as UTF-8
    // where Windows-1252 cannot hold it, without a letter turned into another.
    void saveKeepsEveryAlphabetInTheOrderOfTheLanguage()
    {
        Fixture f({});
        const auto add = [&](const QString &word, const QString &definition) {
            f.click(u"AddButton"_s);
            f.wordBox()->setText(word);
            f.definitionBox()->setPlainText(definition);
            f.click(u"OKButton"_s);
        };
        // Two Greek words, one Latin word with an accent, and one plain Latin word, added out of
        // order.
        add(u"\u03c9\u03bc\u03ad\u03b3\u03b1"_s, u"\u03a4\u03bf \u03c4\u03b5\u03bb\u03b5\u03c5\u03c4\u03b1\u03af\u03bf."_s);
        add(u"zebra"_s, u"Striped."_s);
        add(u"\u00e9clair"_s, u"A cake."_s);
        add(u"\u0386\u03bb\u03c6\u03b1"_s, u"\u03a4\u03bf \u03c0\u03c1\u03ce\u03c4\u03bf."_s);
        f.menu(u"SaveMenu"_s)->trigger();
        // Header: 6 is the length of "éclair", and 13 is the longest definition in characters, not
        // in UTF-8 bytes. Latin words sort before Greek ones, and "éclair" sorts with e, before
        // "zebra".
        const QString expected = u"6\r\n13\r\n4\r\n\"\u00e9clair\"\r\n\"A cake.\"\r\n\"zebra\"\r\n\"Striped.\"\r\n"
                                 "\"\u0386\u03bb\u03c6\u03b1\"\r\n\"\u03a4\u03bf \u03c0\u03c1\u03ce\u03c4\u03bf.\"\r\n"
                                 "\"\u03c9\u03bc\u03ad\u03b3\u03b1\"\r\n\"\u03a4\u03bf \u03c4\u03b5\u03bb\u03b5\u03c5\u03c4\u03b1\u03af\u03bf.\"\r\n"_s;
        // The file starts with the UTF-8 byte order mark, then the text in UTF-8, because these
        // words do not fit in Windows-1252.
        QCOMPARE(f.file(), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
        // After the reload, the row at index 3 is the last Greek word in sorted order.
        QCOMPARE(f.box().text(3), u"\u03c9\u03bc\u03ad\u03b3\u03b1"_s);
    }

    // A save whose words mix scripts whose letters look alike warns, naming a word or two,
    // and saves them all the same; the warning comes once while the editor is up, and again
    // the next time it is brought up.
    void aSaveThatMixesLookAlikeScriptsWarnsOnceAndSaves_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("warning"); // none when empty
        // The message names the mixed words in curly quotes through %1; each row fills it in.
        const QString said = u"The words of this list mix scripts whose letters look alike (Latin A, Greek \u0391, "
                             u"Cyrillic \u0410), as in %1. The list was saved; the board shows the letters of each "
                             u"script on a row of their own, but a child may still take one for another."_s;
        // A Greek word added to a list of Latin words names the first Latin word, bee, and the
        // added word.
        QTest::newRow("greek_word_in_a_latin_list") << u"\u03c8\u03ac\u03c1\u03b9"_s
                                                    << said.arg(u"\u201cbee\u201d and \u201c\u03c8\u03ac\u03c1\u03b9\u201d"_s);
        QTest::newRow("cyrillic_word_in_a_latin_list") << u"\u0434\u043e\u043c"_s
                                                       << said.arg(u"\u201cbee\u201d and \u201c\u0434\u043e\u043c\u201d"_s);
        // A Latin o typed in a Greek word: the word that mixes them is the one named.
        QTest::newRow("latin_o_in_a_greek_word") << u"\u03bb\u03cc\u03b3o\u03c2"_s
                                                 << said.arg(u"\u201c\u03bb\u03cc\u03b3o\u03c2\u201d"_s);
        // "éclair" is Latin, like bee, cat and dog, so no warning is expected.
        QTest::newRow("one_script") << u"\u00e9clair"_s << QString();
    }
    void aSaveThatMixesLookAlikeScriptsWarnsOnceAndSaves()
    {
        QFETCH(QString, word);
        QFETCH(QString, warning);
        Fixture f;
        // Each add is saved at once, and the saved file is read back to confirm the pair was
        // written whatever the warning said.
        const auto addAndSave = [&](const QString &added) {
            f.click(u"AddButton"_s);
            f.wordBox()->setText(added);
            f.definitionBox()->setPlainText(u"A hint."_s);
            f.click(u"OKButton"_s);
            f.menu(u"SaveMenu"_s)->trigger();
            QVERIFY(!f.state.UnsavedChanges);
            QVERIFY(WordListFormat::read(f.path).pairs.contains(std::pair(added, u"A hint."_s)));
        };
        // Told once the save is done and the window shows the list as saved.
        bool savedWhenTold = false;
        // whileShown runs while a message is on screen. It records whether the save had already
        // finished and the list had reloaded with four entries by then.
        f.prompter.whileShown = [&](const ScriptedPrompter::Call &) {
            savedWhenTold = !f.state.UnsavedChanges && f.box().count() == 4;
        };
        addAndSave(word);
        const QStringList warned = warning.isEmpty() ? QStringList() : QStringList{warning};
        // savedWhenTold can only be true if a message was shown, so this also proves no message
        // appeared for the one-script row.
        QCOMPARE(savedWhenTold, !warning.isEmpty());
        QCOMPARE(f.prompter.messages(), warned);
        if (warning.isEmpty())
            return;

        // Once: the next save of the same list says nothing.
        addAndSave(u"\u0434\u043e\u043c\u0430"_s);
        QCOMPARE(f.prompter.messages(), warned);

        // Brought up again, the editor warns again at the first save.
        f.menu(u"ExitMenu"_s)->trigger();
        QVERIFY(f.editor->isHidden());
        f.editor->show();
        f.state.activation.settle();
        addAndSave(u"\u03bd\u03b5\u03c1\u03cc"_s);
        // One new warning since the first, two in all.
        QCOMPARE(f.prompter.messages().size(), 2);
    }

    // A screen reader hears the Language box by its name, with the language chosen as its
    // value, and finds the languages in its list and the action that opens it.
    void languageBoxIsHeardByItsNameWithTheLanguageChosen()
    {
        Fixture f;
        // A Greek list, in UTF-8 after its byte order mark.
        f.folders.write(u"LIST.DAT"_s, "\xEF\xBB\xBF" + TestLists::of({{"\xcf\x88\xce\xac\xcf\x81\xce\xb9", "Fish."},
                                                                  {"\xcf\x84\xcf\x83\xce\xac\xce\xb9", "Tea."}}));
        f.state.wordList.LoadDatabase();
        auto *box = f.get<QComboBox>(u"LanguageBox"_s);
        QAccessibleInterface *language = QAccessible::queryAccessibleInterface(box);
        QVERIFY(language);
        QCOMPARE(language->role(), QAccessible::ComboBox);
        QCOMPARE(language->text(QAccessible::Name), u"Language"_s);
        // The accessible value is the language name the box shows for this list; the name stays
        // "Language".
        QCOMPARE(language->text(QAccessible::Value), u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"_s);
        QAccessibleTextInterface *shown = language->textInterface();
        QVERIFY(shown);
        QCOMPARE(shown->text(0, shown->characterCount()), u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"_s);
        // The popup list is the box's only accessible child, and it is the combo box's own view.
        QCOMPARE(language->childCount(), 1);
        QAccessibleInterface *list = language->child(0);
        QVERIFY(list);
        QCOMPARE(list->object(), box->view());
        QCOMPARE(language->indexOfChild(list), 0);
        QVERIFY(language->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        // The show-menu action toggles: the first call opens the popup and the second closes it.
        // QTRY_VERIFY polls because the popup opens and closes through the event loop.
        language->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(box->view()->isVisible());
        language->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!box->view()->isVisible());

        // Another language chosen is the value heard; the name stays.
        box->setFocus();
        // Home picks the first language, so the value heard changes while the name does not.
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(language->text(QAccessible::Name), u"Language"_s);
        QCOMPARE(language->text(QAccessible::Value), box->itemText(0));
        QVERIFY(language->text(QAccessible::Value) != u"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"_s);
    }

    // The editor opens on the list's search field, as before it had a Language box: a
    // teacher's first arrow keys move through the words and never change the list's
    // language. Tab still reaches the box, right after the list.
    void editorOpensOnTheSearchFieldNotTheLanguageBox()
    {
        Fixture f;
        auto *box = f.get<QComboBox>(u"LanguageBox"_s);
        const QString shown = box->currentText();
        const QString code = f.state.wordList.LanguageCode;
        QCOMPARE(f.editor->focusWidget(), f.search());
        // With focus on the search field, arrow, Home-like and End keys move through the words and
        // leave the language box, LanguageCode and UnsavedChanges as they were.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Down})
            QTest::keyClick(f.editor->windowHandle(), key);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(f.state.wordList.LanguageCode, code);
        QVERIFY(!f.state.UnsavedChanges);

        f.get<QListView>(u"WordListView"_s)->setFocus();
        // From the list view, Tab lands on the Language box, so the box comes right after the list
        // in tab order.
        QTest::keyClick(f.editor->windowHandle(), Qt::Key_Tab);
        QCOMPARE(f.editor->focusWidget(), box);
    }

    // A list deep in folders: its path is elided in the middle, so its start and the file's
    // name both show; the whole path is its text, its tooltip and its description.
    void aLongPathShowsItsFileNameAndIsWholeInItsTooltip()
    {
        Fixture f;
        // A deep folder gives a path much wider than the label, so it must be elided.
        const QString folder = f.folders.file(u"Schuljahr 2026-2027/Klasse 4b/Deutsch/Wortlisten/Herbst"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u"/BLAETTER.DAT"_s;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestLists::of({{"elm", "A tree."}}));
        file.close();
        // The new path is made current and loaded, so Label4 shows it.
        f.state.wordList.CurrentWordList = path;
        f.state.wordList.LoadDatabase();

        auto *label = f.get<ElidedLabel>(u"Label4"_s);
        QCOMPARE(label->text(), path);
        QCOMPARE(label->toolTip(), path);
        QCOMPARE(label->accessibleDescription(), path);
        const QString shown = label->shownText();
        // Elided text is shorter than the path, ends with the file name, starts with the path's
        // first four characters and fits the label's contents width.
        QVERIFY2(shown.size() < path.size(), qPrintable(shown));
        QVERIFY2(shown.endsWith(u"BLAETTER.DAT"_s), qPrintable(shown));
        QVERIFY2(shown.startsWith(path.left(4)), qPrintable(shown));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    }

    void aListWithoutWordsIsNotSaved()
    {
        Fixture f({{"ox", "Pulls."}});
        const QByteArray before = f.file();
        // Deleting the only word leaves a list with no words.
        f.click(u"DeleteButton"_s);
        // Save and Exit then shows one message, leaves the file unchanged and still hides the
        // editor.
        f.button(u"OKCommand"_s)->click();
        QCOMPARE(f.prompter.messages(), QStringList{u"This word list does not contain any words. It will not be saved."_s});
        QCOMPARE(f.file(), before);
        QVERIFY(f.editor->isHidden());
    }

    void saveAndExitStoresTheTicksAndOffersTheChooserForAnEmptyGame()
    {
        Fixture f({{"ox", "Pulls."}});
        // wordListNeeded is the editor's request for the chooser when the game is left without
        // words.
        QSignalSpy welcome(f.editor.data(), &DatabaseEditor::wordListNeeded);
        f.menu(u"SaveEntryMenu"_s)->trigger();
        f.menu(u"ExitMenu"_s)->trigger();
        QVERIFY(f.editor->isHidden());
        // Save and Exit stores both order ticks as the texts "False" and "True".
        QCOMPARE(f.stored(SettingKeys::EditorSaveAlpha), u"False"_s);
        QCOMPARE(f.stored(SettingKeys::EditorSaveEntry), u"True"_s);
        // A list that has words after the save does not ask for the chooser.
        QCOMPARE(welcome.size(), 0);

        // A list whose words are all gone: the empty-list message, then the chooser.
        f.editor->show();
        f.state.activation.settle();
        // The file is removed, so the reload finds nothing and the list is empty; Save and Exit
        // then asks for the chooser once.
        QFile::remove(f.path);
        f.state.wordList.LoadDatabase();
        f.button(u"OKCommand"_s)->click();
        QCOMPARE(welcome.size(), 1);
    }

    // The Cancel command hides the editor and does not destroy it. The close box destroys it
    // unless the answer keeps it open. With no change nothing is asked; No keeps the editor with
    // the change; Yes reloads the list from disk.
    void leavingAsksOnlyWhenThereAreUnsavedChanges_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("Cancel, no changes") << false << false << 0 << false << false << false;
        QTest::newRow("Cancel, Yes") << false << true << int(Prompter::Yes) << false << true << false;
        QTest::newRow("Cancel, No") << false << true << int(Prompter::No) << true << false << false;
        QTest::newRow("close box, no changes") << true << false << 0 << false << false << true;
        QTest::newRow("close box, Yes") << true << true << int(Prompter::Yes) << false << true << true;
        QTest::newRow("close box, No") << true << true << int(Prompter::No) << true << false << false;
    }

    void leavingAsksOnlyWhenThereAreUnsavedChanges()
    {
        QFETCH(bool, closeBox);
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(bool, reloaded);
        QFETCH(bool, destroyed);
        Fixture f;
        // One deletion marks the list changed, so the question is asked.
        if (change)
            f.click(u"DeleteButton"_s); // a deletion alone now counts as a change
        // An answer is queued only for rows that expect a question; 0 means none.
        if (answer)
            f.prompter.queueAnswer(Prompter::Answer(answer));
        if (closeBox)
            f.editor->close();
        else
            f.click(u"CancelCommand"_s);
        QCOMPARE(f.prompter.questions(),
                 change ? QStringList{u"Do you really want to exit without saving changes?"_s} : QStringList());
        if (answer)
            QCOMPARE(f.state.errors.LastAnswer, answer);
        // Runs the pending deleteLater, so a destroyed editor has cleared its QPointer before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.editor.isNull(), destroyed);
        if (!destroyed)
            QCOMPARE(f.editor->isVisible(), stays);
        // Reloaded, the deleted entry is back; else the deletion stays in memory.
        QCOMPARE(f.box().count(), change && !reloaded ? 2 : 3);
    }

    // An entry given up (Cancel, Escape, or undone first) left the list as it was, so
    // leaving the editor asks nothing, even after a save; a deletion is still a change.
    void leavingAfterAnEntryWasGivenUpAsksOnlyForRealChanges_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("asks");
        QTest::newRow("add, cancel") << QStringList{u"add"_s, u"cancel"_s} << false;
        QTest::newRow("add, type, cancel") << QStringList{u"add"_s, u"type"_s, u"cancel"_s} << false;
        QTest::newRow("edit, type, escape") << QStringList{u"edit"_s, u"type"_s, u"escape"_s} << false;
        QTest::newRow("edit, type, undo, close box")
            << QStringList{u"edit"_s, u"type"_s, u"undo"_s, u"close"_s} << false;
        QTest::newRow("add, cancel, save") << QStringList{u"add"_s, u"cancel"_s, u"save"_s} << false;
        QTest::newRow("delete, add, cancel") << QStringList{u"delete"_s, u"add"_s, u"cancel"_s} << true;
        QTest::newRow("edit, type, close box") << QStringList{u"edit"_s, u"type"_s, u"close"_s} << true;
    }

    void leavingAfterAnEntryWasGivenUpAsksOnlyForRealChanges()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, asks);
        Fixture f;
        // No is queued for every row; rows that ask nothing leave it unused.
        f.prompter.queueAnswer(Prompter::No);
        bool closed = false;
        for (const QString &step : steps) {
            if (step == u"add")
                f.click(u"AddButton"_s);
            else if (step == u"edit")
                f.click(u"EditButton"_s);
            else if (step == u"delete")
                f.click(u"DeleteButton"_s);
            else if (step == u"type")
                f.typeKeys(u"ox"_s);
            else if (step == u"cancel")
                f.click(u"CancelButton"_s);
            else if (step == u"escape")
                QTest::keyClick(f.editor->windowHandle(), Qt::Key_Escape);
            else if (step == u"undo")
                QTest::keySequence(f.editor->windowHandle(), QKeySequence::Undo);
            else if (step == u"save")
                f.menu(u"SaveMenu"_s)->trigger();
            else if (step == u"close")
                closed = f.editor->close();
        }
        if (!steps.contains(u"close"_s))
            f.click(u"CancelCommand"_s);
        QCOMPARE(f.prompter.questions(),
                 asks ? QStringList{u"Do you really want to exit without saving changes?"_s} : QStringList());
        // Answered No, the editor stays with the change; asked nothing, it has gone.
        if (steps.contains(u"close"_s))
            QCOMPARE(closed, !asks);
        else
            QCOMPARE(f.editor->isVisible(), asks);
    }

    // Enter answers the question with the button that has the focus: in the real box
    // that is No, which keeps the changes.
    void enterInTheLeavingQuestionKeepsTheChanges()
    {
        TestFolders folders;
        // A real dialog prompter, not the scripted one, so the actual message box and its focused
        // button are tested.
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        ProgramState state(folders.programFolder(), prompter, {}, SettingsStore(folders.settingsFolder()));
        state.wordList.CurrentWordList = folders.write(u"LIST.DAT"_s, TestLists::ofWords({"bee", "cat", "dog"}));
        state.wordList.LoadDatabase();
        DatabaseEditor editor(state);
        editor.show();
        state.activation.settle();
        // One deletion makes the list changed, so the Cancel command asks.
        QTest::mouseClick(control<QPushButton>(&editor, u"DeleteButton"_s), Qt::LeftButton);

        // MessageBoxKeys is created before the box opens; it answers the box with Enter and
        // reports which button had focus.
        MessageBoxKeys enter;
        QTest::mouseClick(control<QPushButton>(&editor, u"CancelCommand"_s), Qt::LeftButton);
        QVERIFY(enter.answered());
        QCOMPARE(enter.focusedButton(), u"No"_s);
        // Enter on the focused No keeps the editor open, with the deletion still in memory and
        // unsaved.
        QCOMPARE(state.errors.LastAnswer, int(Prompter::No));
        QVERIFY(editor.isVisible());
        QCOMPARE(state.wordList.DatabaseBox().count(), 2);
        QVERIFY(state.UnsavedChanges);
    }

    // The order chosen in the File menu is the one the editor opens with next time,
    // however it was left.
    void theChosenSaveOrderIsKeptHoweverTheEditorIsLeft_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("save, then cancel") << u"save"_s;
        QTest::newRow("cancel") << u"cancel"_s;
        QTest::newRow("close box") << u"close"_s;
    }

    void theChosenSaveOrderIsKeptHoweverTheEditorIsLeft()
    {
        QFETCH(QString, leaving);
        Fixture f;
        f.menu(u"SaveEntryMenu"_s)->trigger();
        if (leaving == u"save")
            f.menu(u"SaveMenu"_s)->trigger();
        if (leaving == u"close")
            f.editor->close();
        else
            f.click(u"CancelCommand"_s);
        QCOMPARE(f.stored(SettingKeys::EditorSaveAlpha), u"False"_s);
        QCOMPARE(f.stored(SettingKeys::EditorSaveEntry), u"True"_s);

        // A second editor over the same state reads the stored ticks when it is activated, so
        // entry order comes back ticked.
        DatabaseEditor again(f.state);
        again.show();
        f.state.activation.settle();
        QVERIFY(!control<QAction>(&again, u"SaveAlphaMenu"_s)->isChecked());
        QVERIFY(control<QAction>(&again, u"SaveEntryMenu"_s)->isChecked());
    }

    void openSavesFirstThenLoadsTheChosenList()
    {
        Fixture f;
        // Deleting bee makes the list changed, so Open saves it before loading the other file.
        f.click(u"DeleteButton"_s); // deletes bee
        const QString other = f.folders.write(u"OTHER.DAT"_s, TestLists::ofWords({"owl", "yak"}));
        f.prompter.queueOpenFile(other);
        f.menu(u"OpenMenu"_s)->trigger();
        // The saved file's header is 3 (cat and dog), 6 ("Purrs." and "Barks."), then 2 entries,
        // followed by cat first.
        QVERIFY(f.file().startsWith("3\r\n6\r\n2\r\n\"cat\""));
        // The open dialog accepts a name that does not exist yet, which is how a new list is
        // started.
        QVERIFY(f.prompter.fileRequests().at(0).acceptNewName);
        QCOMPARE(f.prompter.fileRequests().at(0).filter, wordListFileFilter());
        QCOMPARE(f.state.wordList.CurrentWordList, other);
        QCOMPARE(f.items(), (QStringList{u"owl:0"_s, u"yak:1"_s}));
        QCOMPARE(f.get<QLabel>(u"Label4"_s)->text(), other);
        // Focus goes to Add after loading, ready for the next entry.
        QCOMPARE(f.editor->focusWidget(), f.button(u"AddButton"_s));

        // Cancelled: quietly nothing.
        f.menu(u"OpenMenu"_s)->trigger();
        QCOMPARE(f.state.wordList.CurrentWordList, other);
        QVERIFY(f.prompter.messages().isEmpty());

        // A new name: an empty list, ready for its first entry.
        const QString fresh = f.folders.file(u"NEW.DAT"_s);
        f.prompter.queueOpenFile(fresh);
        f.menu(u"OpenMenu"_s)->trigger();
        QCOMPARE(f.box().count(), 0);
        QVERIFY(f.button(u"AddButton"_s)->isEnabled());
        // A new name gives an empty list with Add enabled; no file is created until a save writes
        // one.
        QVERIFY(!QFile::exists(fresh));
    }

    void aCommandArrivingDuringASaveIsIgnored()
    {
        Fixture f;
        f.click(u"DeleteButton"_s);
        // The reload at the end of the save lets events run; a click lands there.
        int arrived = 0;
        // listLoaded fires during the reload that ends the save, while events run. The counter
        // makes the handler try Cancel and close only on the first load, and both must be ignored.
        connect(&f.state.wordList, &WordList::listLoaded, this, [&] {
            if (arrived++ == 0) {
                f.click(u"CancelCommand"_s);
                f.editor->close();
            }
        });
        f.menu(u"SaveMenu"_s)->trigger();
        // One load only: the save's own reload.
        QCOMPARE(arrived, 1);
        QVERIFY(f.editor->isVisible());
        QVERIFY(f.prompter.questions().isEmpty());
        // The save went through: bee is gone, and the remaining entries are numbered from 0 after
        // the reload.
        QCOMPARE(f.items(), (QStringList{u"cat:0"_s, u"dog:1"_s}));
    }

    void everySaveWritesTheEntriesShownWhateverTheHeaderCounted_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::newRow("count_below_the_pairs") << QByteArray("2");
        QTest::newRow("count_0") << QByteArray("0");
        QTest::newRow("negative_count") << QByteArray("-3");
        QTest::newRow("count_above_the_pairs") << QByteArray("5");
    }

    void everySaveWritesTheEntriesShownWhateverTheHeaderCounted()
    {
        QFETCH(QByteArray, count);
        Fixture f;
        // Three pairs follow the header whatever count it claims, and the loader reads all three
        // pairs in every row.
        f.folders.write(u"LIST.DAT"_s, "3\r\n7\r\n" + count + "\r\n\"ant\"\r\n\"a\"\r\n\"bat\"\r\n\"b\"\r\n\"cow\"\r\n\"c\"\r\n");
        f.state.wordList.LoadDatabase();
        QCOMPARE(f.box().count(), 3);
        f.menu(u"SaveEntryMenu"_s)->trigger();
        f.click(u"AddButton"_s);
        f.wordBox()->setText(u"zebra"_s);
        f.definitionBox()->setPlainText(u"z"_s);
        f.click(u"OKButton"_s);
        // The new entry's slot is the larger of the header count and the 3 pairs read: count 5
        // gives slot 5, while 2, 0 or -3 gives slot 3.
        QCOMPARE(f.items(), (QStringList{u"ant:0"_s, u"bat:1"_s, u"cow:2"_s, u"zebra:"_s + QString::number(qMax(count.toInt(), 3))}));
        f.menu(u"SaveMenu"_s)->trigger();
        // The save writes a fresh header: 5 for "zebra", 1 for the one-letter definitions, 4
        // entries. The pairs follow in entry order.
        QCOMPARE(f.file(), QByteArray("5\r\n1\r\n4\r\n\"ant\"\r\n\"a\"\r\n\"bat\"\r\n\"b\"\r\n\"cow\"\r\n\"c\"\r\n"
                                      "\"zebra\"\r\n\"z\"\r\n"));
    }

    void aFullListTakesNoFurtherEntry()
    {
        Fixture f;
        // 32767 is the largest qint16, the type of WordCount, so the list is full.
        QByteArray bytes = "5\r\n1\r\n32767\r\n";
        for (int i = 0; i < 32767; ++i)
            bytes += "\"w" + QByteArray::number(i) + "\"\r\n\"d\"\r\n";
        f.folders.write(u"LIST.DAT"_s, bytes);
        f.state.wordList.LoadDatabase();
        QCOMPARE(f.box().count(), 32767);
        f.click(u"AddButton"_s);
        QVERIFY(!f.editMode());
        // Add on a full list shows one message naming the limit and opens no entry.
        QCOMPARE(f.prompter.messages().size(), 1);
        QVERIFY(f.prompter.messages().first().contains(u"32767"_s));
        QCOMPARE(f.box().count(), 32767);
        QVERIFY(!f.state.UnsavedChanges);
    }

    void aSaveThatFailsKeepsTheWordsShownAndUnsaved_data()
    {
        QTest::addColumn<bool>("andExit");
        QTest::addColumn<int>("answer");
        QTest::newRow("save_yes") << false << int(Prompter::Yes);
        QTest::newRow("save_no") << false << int(Prompter::No);
        QTest::newRow("save_and_exit_yes") << true << int(Prompter::Yes);
        QTest::newRow("save_and_exit_no") << true << int(Prompter::No);
    }

    void aSaveThatFailsKeepsTheWordsShownAndUnsaved()
    {
        QFETCH(bool, andExit);
        QFETCH(int, answer);
        Fixture f;
        // The list's folder is deleted while the list is open.
        QDir(f.folders.programFolder()).mkdir(u"class"_s);
        const QString path = f.folders.write(u"class/LIST.DAT"_s, TestLists::ofWords({"ant", "bat"}));
        f.state.wordList.CurrentWordList = path;
        f.state.wordList.LoadDatabase();
        f.click(u"DeleteButton"_s);
        // The folder, file and all, is removed after the deletion, so the save has nowhere to
        // write.
        QVERIFY(QDir(f.folders.file(u"class"_s)).removeRecursively());
        // No file name is queued, so a Yes that opens a file dialog finds it cancelled; with
        // either answer the words stay unsaved.
        f.prompter.queueAnswer(Prompter::Answer(answer));
        if (andExit)
            f.click(u"OKCommand"_s);
        else
            f.menu(u"SaveMenu"_s)->trigger();
        QCOMPARE(f.prompter.questions().size(), 1);
        QVERIFY2(f.prompter.questions().first().contains(f.folders.file(u"class"_s) + u" does not exist"_s),
                 qPrintable(f.prompter.questions().first()));
        // The deleted ant stays deleted in memory, and bat keeps slot 1.
        QCOMPARE(f.items(), QStringList{u"bat:1"_s});
        QVERIFY(f.state.UnsavedChanges);
        QVERIFY(f.editor->isVisible());
        QCOMPARE(f.state.wordList.CurrentWordList, path);
    }

    void saveAsWritesTheListUnderTheNameGivenAndMakesItTheCurrentOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // A name without an extension gets ".DAT", for a Cyrillic name and for a name with a
        // subfolder alike.
        QTest::newRow("name_with_extension") << u"animals.DAT"_s << u"animals.DAT"_s;
        QTest::newRow("cyrillic_name_without_extension") << u"животные"_s << u"животные.DAT"_s;
        QTest::newRow("subfolder_name_without_extension") << u"Classroom/zwierzeta"_s << u"Classroom/zwierzeta.DAT"_s;
    }

    void saveAsWritesTheListUnderTheNameGivenAndMakesItTheCurrentOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const UserFolders user;
        Fixture f;
        const QByteArray before = f.file();
        // The Classroom subfolder is made first, so the subfolder row writes into a folder that
        // exists.
        QDir(user.documents()).mkdir(u"Classroom"_s);
        f.click(u"AddButton"_s);
        f.wordBox()->setText(u"emu"_s);
        f.click(u"OKButton"_s);
        f.prompter.queueOpenFile(QDir(user.documents()).filePath(typed));
        // Ctrl+Shift+S is sent to the editor widget, so the shortcut, not the menu, starts Save
        // As.
        QTest::keyClick(f.editor.data(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

        QCOMPARE(f.prompter.fileRequests().size(), 1);
        const Prompter::FileRequest request = f.prompter.fileRequests().constFirst();
        QCOMPARE(request.title, u"Save As"_s);
        QCOMPARE(request.acceptLabel, u"Save"_s);
        QVERIFY(request.acceptNewName);
        // The dialog opens in the program folder, where the current list lives.
        QCOMPARE(QDir(request.initialPath), QDir(f.folders.programFolder()));
        const QString path = QDir(user.documents()).filePath(saved);
        QFile written(path);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = written.readAll();
        for (const char *word : {"\"bee\"", "\"cat\"", "\"dog\"", "\"emu\""})
            QVERIFY2(bytes.contains(word), word);
        // The list it came from is as it was; the list saved is the one in use now.
        QCOMPARE(f.file(), before);
        QCOMPARE(f.state.wordList.CurrentWordList, path);
        QCOMPARE(f.get<QLabel>(u"Label4"_s)->text(), path);
        QVERIFY(!f.state.UnsavedChanges);
        // The new file is loaded as the current list, with four entries.
        QCOMPARE(f.state.wordList.WordCount, 4);
        QVERIFY(f.prompter.questions().isEmpty());
    }

    void saveAsOverAnotherFileWritesOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("answer");
        // Replacing a list asks first. Yes writes over it and makes it current; No leaves both
        // files and the current list alone. A folder chosen as the name is refused with a message
        // and no question.
        QTest::newRow("replace_a_list") << false << int(Prompter::Yes);
        QTest::newRow("keep_the_other_list") << false << int(Prompter::No);
        QTest::newRow("a_folder_is_refused") << true << int(Prompter::Yes);
    }

    void saveAsOverAnotherFileWritesOnlyWhenAllowed()
    {
        QFETCH(bool, folder);
        QFETCH(int, answer);
        Fixture f;
        const QByteArray other = TestLists::ofWords({"yak"});
        const QString otherPath = folder ? f.folders.file(u"OTHER"_s) : f.folders.write(u"OTHER.DAT"_s, other);
        if (folder)
            QVERIFY(QDir(f.folders.programFolder()).mkdir(u"OTHER"_s));
        f.prompter.queueOpenFile(otherPath);
        f.prompter.queueAnswer(Prompter::Answer(answer));
        f.menu(u"SaveAsMenu"_s)->trigger();
        if (folder) {
            QCOMPARE(f.prompter.messages().size(), 1);
            QVERIFY(f.prompter.messages().constFirst().contains(otherPath + u" is not a file"_s));
            QVERIFY(f.prompter.questions().isEmpty());
            QVERIFY(QFileInfo(otherPath).isDir());
            QCOMPARE(f.state.wordList.CurrentWordList, f.path);
            return;
        }
        QCOMPARE(f.prompter.questions().size(), 1);
        QVERIFY(f.prompter.questions().constFirst().contains(otherPath + u" already exists"_s));
        // Replacing another file is the answer that loses something: Enter keeps it.
        QCOMPARE(f.prompter.preferredAnswers().constFirst(), Prompter::No);
        const bool replaced = answer == Prompter::Yes;
        // The other file keeps its bytes exactly when the answer was No.
        QCOMPARE(f.folders.read(u"OTHER.DAT"_s) == other, !replaced);
        QCOMPARE(f.state.wordList.CurrentWordList, replaced ? otherPath : f.path);
    }

    // A list in a folder the user may not write (the sample list of an installed program,
    // a list begun there) or whose folder went away: the words are offered another place.
    void aSaveThatCannotWriteTheListOffersAnotherName_data()
    {
        // Each row makes the list's folder unwritable or removes it, then answers the offer of
        // another name. An empty name declines it, and "<cancel>" accepts it but cancels the file
        // dialog.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("andExit");
        QTest::newRow("read_only_folder_saved_elsewhere") << u"read_only"_s << u"Permission denied"_s << u"Words"_s << false;
        QTest::newRow("read_only_folder_save_and_exit_saved_elsewhere")
            << u"read_only"_s << u"Permission denied"_s << u"Words"_s << true;
        QTest::newRow("read_only_folder_offer_declined") << u"read_only"_s << u"Permission denied"_s << QString() << false;
        QTest::newRow("folder_gone_saved_elsewhere") << u"gone"_s << u"does not exist"_s << u"Words"_s << false;
        QTest::newRow("folder_gone_save_and_exit_saved_elsewhere") << u"gone"_s << u"does not exist"_s << u"Words"_s << true;
        QTest::newRow("folder_gone_offer_declined") << u"gone"_s << u"does not exist"_s << QString() << false;
        QTest::newRow("folder_gone_offer_taken_then_cancelled") << u"gone"_s << u"does not exist"_s << u"<cancel>"_s << false;
    }

    void aSaveThatCannotWriteTheListOffersAnotherName()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        QFETCH(QString, newName);
        QFETCH(bool, andExit);
        // The superuser can write into a read-only folder, so those rows cannot fail as intended
        // and are skipped.
        if (failure == u"read_only"_s && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders; the rows whose folder went away show the offer");
        const UserFolders user;
        Fixture f;
        f.state.log.LogEnabled = true;
        QDir(f.folders.programFolder()).mkdir(u"class"_s);
        const QString classFolder = f.folders.file(u"class"_s);
        const QString path = f.folders.write(u"class/LIST.DAT"_s, TestLists::ofWords({"ant", "bat"}));
        const QByteArray before = f.folders.read(u"class/LIST.DAT"_s);
        f.state.wordList.CurrentWordList = path;
        f.state.wordList.LoadDatabase();
        f.click(u"AddButton"_s);
        f.wordBox()->setText(u"cow"_s);
        f.click(u"OKButton"_s);
        const QFile::Permissions permissions = QFile::permissions(classFolder);
        // The folder's permissions are restored when the test ends, so the test folders can be
        // removed afterwards.
        const auto restore = qScopeGuard([&] { QFile::setPermissions(classFolder, permissions); });
        if (failure == u"read_only"_s)
            QVERIFY(QFile::setPermissions(classFolder, QFile::ReadOwner | QFile::ExeOwner));
        else
            QVERIFY(QDir(classFolder).removeRecursively());

        const bool offerTaken = !newName.isEmpty();
        f.prompter.queueAnswer(offerTaken ? Prompter::Yes : Prompter::No);
        const QString newPath = QDir(user.documents()).filePath(newName);
        if (offerTaken)
            f.prompter.queueOpenFile(newName == u"<cancel>"_s ? std::nullopt : std::optional<QString>(newPath));
        if (andExit)
            f.click(u"OKCommand"_s);
        else
            f.menu(u"SaveMenu"_s)->trigger();

        // One plain question in place of the error report: why, and another name offered.
        QCOMPARE(f.prompter.questions().size(), 1);
        const QString question = f.prompter.questions().constFirst();
        // The question names the path and the reason, offers another name, and carries no "ERROR!"
        // report text.
        QVERIFY2(question.contains(u"could not be saved"_s) && question.contains(reason) && question.contains(path)
                     && question.contains(u"under another name"_s) && !question.contains(u"ERROR!"_s),
                 qPrintable(question));
        // Yes is preferred here, so Enter accepts the offer to save elsewhere.
        QCOMPARE(f.prompter.preferredAnswers().constFirst(), Prompter::Yes);
        // The report the question stands in for is kept in the trace log.
        QVERIFY2(f.log().contains("WordLists.SaveDatabase"), f.log().constData());
        if (offerTaken) {
            // The list's own folder cannot take it: the dialog opens in Documents.
            QCOMPARE(f.prompter.fileRequests().size(), 1);
            // The list's own folder cannot take the file, so the dialog opens in the documents
            // folder.
            QCOMPARE(QDir(f.prompter.fileRequests().constFirst().initialPath), QDir(user.documents()));
        }
        if (failure == u"read_only"_s)
            QCOMPARE(f.folders.read(u"class/LIST.DAT"_s), before);
        if (offerTaken && newName != u"<cancel>"_s) {
            // "Words" was given without an extension, so the file is saved as "Words.DAT".
            const QString saved = newPath + u".DAT"_s;
            QFile written(saved);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().contains("\"cow\""));
            QCOMPARE(f.state.wordList.CurrentWordList, saved);
            QVERIFY(!f.state.UnsavedChanges);
            // Save and Exit hides the editor after the save elsewhere; a plain Save keeps it
            // shown.
            QCOMPARE(f.editor->isVisible(), !andExit);
        } else {
            // Declined or cancelled: the words stay in the window, unsaved, with their list.
            QVERIFY(f.state.UnsavedChanges);
            QVERIFY(f.editor->isVisible());
            QCOMPARE(f.state.wordList.CurrentWordList, path);
            QCOMPARE(f.box().count(), 3);
        }
    }

    void openingAFileThatIsNoListKeepsTheListBeingEdited_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("text_file") << u"NOTES.TXT"_s << false;
        QTest::newRow("folder") << u"SUBFOLDER"_s << true;
    }

    void openingAFileThatIsNoListKeepsTheListBeingEdited()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        Fixture f;
        // A text file that is not a list, or a folder, is chosen in the Open dialog.
        const QString other = folder ? f.folders.file(name) : f.folders.write(name, "Shopping:\n\tmilk\n");
        if (folder)
            QDir(f.folders.programFolder()).mkdir(name);
        f.prompter.queueOpenFile(other);
        f.menu(u"OpenMenu"_s)->trigger();
        // One message names the file that could not be opened, and the list being edited stays
        // loaded and current.
        QCOMPARE(f.prompter.messages().size(), 1);
        QVERIFY(f.prompter.messages().first().contains(other));
        QCOMPARE(f.state.wordList.CurrentWordList, f.path);
        QCOMPARE(f.get<QLabel>(u"Label4"_s)->text(), f.path);
        QCOMPARE(f.items(), (QStringList{u"bee:0"_s, u"cat:1"_s, u"dog:2"_s}));
        QVERIFY(f.button(u"AddButton"_s)->isEnabled());
        // What is typed next is saved to the list shown.
        f.click(u"AddButton"_s);
        f.wordBox()->setText(u"emu"_s);
        f.click(u"OKButton"_s);
        f.menu(u"SaveMenu"_s)->trigger();
        QVERIFY(f.file().contains("\"emu\""));
    }

    void aListChangedByAnotherProgramIsWrittenOverOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("keep_the_other_version") << int(Prompter::No);
        QTest::newRow("write_over_it") << int(Prompter::Yes);
    }

    void aListChangedByAnotherProgramIsWrittenOverOnlyWhenAsked()
    {
        QFETCH(int, answer);
        Fixture f;
        // The list is changed here, then a different version is written to disk, as another
        // program would.
        f.click(u"DeleteButton"_s);
        const QByteArray theirs = TestLists::ofWords({"bee", "cat", "dog", "owl"});
        f.folders.write(u"LIST.DAT"_s, theirs);
        f.prompter.queueAnswer(Prompter::Answer(answer));
        f.menu(u"SaveMenu"_s)->trigger();
        QCOMPARE(f.prompter.questions().size(), 1);
        // The question starts with the path and says another program changed the file.
        QVERIFY(f.prompter.questions().first().startsWith(f.path + u" has been changed by another program"_s));
        // No keeps the other program's file, the list unsaved, and the deletion in memory; Yes
        // writes this list over it.
        if (answer == Prompter::No) {
            QCOMPARE(f.file(), theirs);
            QVERIFY(f.state.UnsavedChanges);
            QCOMPARE(f.items(), (QStringList{u"cat:1"_s, u"dog:2"_s}));
        } else {
            QVERIFY(f.file().startsWith("3\r\n6\r\n2\r\n\"cat\""));
            QVERIFY(!f.state.UnsavedChanges);
        }
        // Saved or not, the next save of the same state asks again only if it must.
        f.prompter.clear();
        f.menu(u"SaveMenu"_s)->trigger();
        QCOMPARE(f.prompter.questions().size(), answer == Prompter::No ? 1 : 0);
    }

    void aListNobodyChangedIsNotWritten()
    {
        Fixture f;
        const QByteArray before = f.file();
        const QFileInfo info(f.path);
        const QDateTime modified = info.lastModified();
        const QString other = f.folders.write(u"OTHER.DAT"_s, TestLists::ofWords({"owl"}));
        // Save on an unchanged list writes nothing; Open then loads the other list without asking.
        f.menu(u"SaveMenu"_s)->trigger();
        f.prompter.queueOpenFile(other);
        f.menu(u"OpenMenu"_s)->trigger();
        QCOMPARE(f.state.wordList.CurrentWordList, other);
        QCOMPARE(f.file(), before);
        QCOMPARE(QFileInfo(f.path).lastModified(), modified);
        // The only prompter call is the Open dialog.
        QVERIFY(f.prompter.calls().size() == 1); // the file dialog only
    }

    // Every way out that saves leaves a list nobody changed as the very file that was read:
    // not rewritten in place, not replaced by a new file, even where a save would store it
    // in another order or form.
    void leavingAListNobodyChangedKeepsItsFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("bytes");
        // Two lists: one already in alphabetical order, and one that an alphabetical save would
        // reorder.
        const QByteArray sorted = TestLists::of({{"bee", "Buzzes."}, {"cat", "Purrs."}});
        const QByteArray unsorted = TestLists::of({{"owl", "Hoots."}, {"ant", "Digs."}, {"cat", "Purrs."}});
        QTest::newRow("Save") << u"SaveMenu"_s << sorted;
        QTest::newRow("Save and Exit from the menu") << u"ExitMenu"_s << sorted;
        QTest::newRow("Save and Exit button") << u"OKCommand"_s << sorted;
        QTest::newRow("Save and Exit, a save would reorder") << u"OKCommand"_s << unsorted;
        QTest::newRow("Save, a save would reorder") << u"SaveMenu"_s << unsorted;
    }
    void leavingAListNobodyChangedKeepsItsFile()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, bytes);
        Fixture f;
        f.folders.write(u"LIST.DAT"_s, bytes);
        f.state.wordList.LoadDatabase();
        // Alphabetical order is ticked, so the unsorted rows would be rewritten in a new order if
        // any save wrote them.
        f.menu(u"SaveAlphaMenu"_s)->setChecked(true);
        f.menu(u"SaveEntryMenu"_s)->setChecked(false);
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(f.path).constData(), &before), 0);
        // A clock that moves on: a rewrite within the same tick would keep the time.
        QTest::qWait(20);
        if (command == u"OKCommand"_s)
            f.button(command)->click();
        else
            f.menu(command)->trigger();
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(f.path).constData(), &after), 0);
        // The same inode means the file was not replaced by a new one; the same modification time,
        // to the nanosecond, means it was not rewritten in place.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(f.file(), bytes);
        // Save leaves the editor shown; both Save and Exit commands hide it.
        QCOMPARE(f.editor->isHidden(), command != u"SaveMenu"_s);
        QVERIFY(f.prompter.calls().isEmpty());
    }

    void aNameThatIsNoUtf8NamesItsOwnFile()
    {
        Fixture f;
        // The name is built from raw bytes that are not valid UTF-8, and the file is created with
        // POSIX open, so no text conversion touches it.
        const QByteArray name = QFile::encodeName(f.folders.programFolder()) + "/L\xE9.DAT";
        {
            QFile file;
            const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(handle >= 0);
            QVERIFY(file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            file.write(TestLists::ofWords({"ant", "bat"}));
        }
        // FileName::fromNative makes a QString from the native bytes; the editor must turn it back
        // into the same bytes to reach the file.
        f.state.wordList.CurrentWordList = FileName::fromNative(name);
        f.state.wordList.LoadDatabase();
        QCOMPARE(f.items(), (QStringList{u"ant:0"_s, u"bat:1"_s}));
        f.click(u"AddButton"_s);
        f.wordBox()->setText(u"cow"_s);
        f.click(u"OKButton"_s);
        f.menu(u"SaveMenu"_s)->trigger();
        QVERIFY(f.prompter.calls().isEmpty());
        QFile saved;
        // The file is read back through the raw bytes of its name, so the check reads the very
        // file that was loaded.
        const int handle = ::open(name.constData(), O_RDONLY);
        QVERIFY(handle >= 0);
        QVERIFY(saved.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(saved.readAll().contains("\"cow\""));
        // No file under the name with the byte replaced.
        QVERIFY(!QFile::exists(f.folders.file(u"L\uFFFD.DAT"_s)));
    }

    void aSaveKeepsASecondNameOfTheList()
    {
        Fixture f;
        const QString second = f.folders.file(u"SECOND.DAT"_s);
        // A hard link gives the list a second name for the same file.
        QCOMPARE(::link(QFile::encodeName(f.path).constData(), QFile::encodeName(second).constData()), 0);
        f.click(u"DeleteButton"_s);
        f.menu(u"SaveMenu"_s)->trigger();
        // Both names show the saved bytes, so the save wrote into the file the link shares and did
        // not put a new file under the first name alone.
        QCOMPARE(f.folders.read(u"SECOND.DAT"_s), f.file());
        QVERIFY(!f.file().contains("\"bee\""));
    }

    void helpAsksForItsTopic()
    {
        Fixture f;
        ScriptedHelp help;
        // The scripted help object takes the place of the program's help, so the request can be
        // read back.
        f.state.help = &help;
        f.menu(u"HelpMenu"_s)->trigger();
        QCOMPARE(help.requests().size(), 1);
        QCOMPARE(help.requests().at(0).helpFile, u"HANGMAN.HLP"_s);
        QCOMPARE(help.requests().at(0).command, HelpRequester::Command::Context);
        // The editor asks for its topic by context number in its help file.
        QCOMPARE(help.requests().at(0).context, 540);
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test, with the data
// functions feeding their rows.
QTEST_MAIN(TestDatabaseEditor)
#include "tst_databaseeditor.moc"
