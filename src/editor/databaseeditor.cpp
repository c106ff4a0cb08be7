/*
 * Builds the word list editor dialog over the shared word list in ProgramState: a searchable list
 * of entries, labels that show the selected word and definition, and fields that take their place
 * while an entry is edited. The window switches between browse mode and edit mode by hiding one
 * set of controls and showing the other, and it reads its mode from the OK button's visibility.
 * Signals from the shared list keep the file name, language and entry fields current.
 * activateEvent reloads the save-order ticks from settings and enables or empties the controls
 * depending on whether a list is open. Each fallible step runs through ErrorHandler under a
 * procedure label.
 */
#include "databaseeditor.h"

#include "wordlistbox.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "languages/listlanguage.h"
#include "ui/comboboxaccessibility.h"
#include "ui/elidedlabel.h"
#include "ui/fonts.h"
#include "ui/keypreview.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "ui/twips.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The client area the controls are placed on, in twips.
constexpr int ClientWidth = 6945;
// Together with ClientWidth, this sets the client widget's minimum size and the window's starting
// size, with the menu bar's height added.
constexpr int ClientHeight = 3720;

// Sets the object name and returns the same control, so that a control is created, named and
// stored in one expression.
template<class Control>
Control *named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

} // namespace

// The order of the calls matters. Actions and menus refer to the controls, SetBrowseMode uses the
// File menu's action, and it runs last so that the edit controls start hidden.
DatabaseEditor::DatabaseEditor(ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_state(state)
{
    setObjectName(u"DatabaseEditor"_s);
    setWindowTitle(tr("Word List Editor"));
    setFont(Fonts::sans(8.25));
    setSizeGripEnabled(true);

    createControls();
    createActions();
    createMenus();
    shareEditMenuWithFields();
    SetBrowseMode();

    // Window load: centred on the screen, nothing changed yet.
    const QSize client = Twips::size(ClientWidth, ClientHeight);
    // The menu bar sits above the client area in the layout, so its height is added to keep the
    // client area at full size.
    resize(client.width(), client.height() + m_menuBar->sizeHint().height());
    // Moves the window's centre onto the centre of the screen's available area; with no screen
    // known, the window stays where it is.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Cleared after the controls are built, so a new editor starts with no unsaved changes
    // whatever their construction triggered.
    m_state.UnsavedChanges = false;

    // Reflect whatever loads the shared list while the editor exists.
    WordList &list = m_state.wordList;
    connect(&list, &WordList::entryBoxesCleared, this, &DatabaseEditor::ClearRecordBoxes);
    // listLoaded carries the path for showFileName; showLanguage takes no argument and reads the
    // list again.
    connect(&list, &WordList::listLoaded, this, &DatabaseEditor::showFileName);
    connect(&list, &WordList::listLoaded, this, &DatabaseEditor::showLanguage);
    // Called once here as well, since the list may have been loaded before the editor existed, and
    // no listLoaded would then arrive.
    showLanguage();

    // A window created after the list was loaded shows the entry selected then.
    databaseBoxClicked();

    // previewKey answers true when it has beeped and swallowed a key, and false to let the key
    // through.
    new KeyPreview(this, [this](const QKeyEvent &key) { return previewKey(key); });
    // The activation tracker's activeWindow() is what the edit-request handler checks before it
    // edits.
    m_state.activation.track(this, this);
}

DatabaseEditor::~DatabaseEditor() = default;

// Controls are placed at fixed twips rectangles on one client widget; only the client widget and
// the menu bar go through a layout.
void DatabaseEditor::createControls()
{
    auto *client = new QWidget(this);
    client->setMinimumSize(Twips::size(ClientWidth, ClientHeight));
    // This layout holds just the client widget and the menu bar. The controls inside the client
    // keep their setGeometry places when the window grows.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client, 1);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);

    WordList &list = m_state.wordList;
    //: The list of words being edited (a word list file), not a list in general.
    Label3 = named(new QLabel(tr("Word &List"), client), u"Label3"_s);
    Label3->setGeometry(Twips::rect(240, 60, 975, 255));
    // The path runs up to the Save and Exit button; a longer one is elided in the middle,
    // whole in its tooltip.
    Label4 = named(new ElidedLabel(client), u"Label4"_s);
    Label4->setText(u" "_s);
    Label4->setGeometry(Twips::rect(1320, 60, 4080, 255));
    Label4->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Paths, words and definitions are shown as typed, never taken for markup.
    Label4->setTextFormat(Qt::PlainText);
    // The list's language, under its name where the Save and Exit column leaves room.
    LanguageLabel = named(new QLabel(tr("Langua&ge"), client), u"LanguageLabel"_s);
    LanguageLabel->setGeometry(Twips::rect(2400, 480, 900, 255));
    ComboBoxAccessibility::install();
    LanguageBox = named(new QComboBox(client), u"LanguageBox"_s);
    LanguageBox->setGeometry(Twips::rect(3300, 435, 1575, 315));
    LanguageBox->setAccessibleName(tr("Language"));
    // Each item shows the language's own name and carries its code as item data. showLanguage
    // finds the item with findData, and languageChosen reads the code back.
    for (const Language &language : Language::all())
        LanguageBox->addItem(language.nativeName(), language.code());
    LanguageLabel->setBuddy(LanguageBox);
    // activated fires only on the user's choice, not on setCurrentIndex, so showLanguage selecting
    // an item never marks the list as changed.
    connect(LanguageBox, &QComboBox::activated, this, &DatabaseEditor::languageChosen);
    Line1 = named(new QFrame(client), u"Line1"_s);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    // Two pixels high. resizeEvent stretches it to the window's width.
    Line1->setGeometry(0, Twips::toPixels(360), Twips::toPixels(6615), 2);

    // The box shows the shared list's own model and selection model, so its selection is the one
    // the rest of the program reads.
    DatabaseBox = named(new WordListBox(list.DatabaseBox(), list.DatabaseBoxSelection(), client), u"DatabaseBox"_s);
    DatabaseBox->setGeometry(Twips::rect(240, 420, 1815, 3105));
    // This placeholder text is replaced by an empty one at each activation.
    DatabaseBox->setText(u"Combo1"_s);
    // The Word List mnemonic moves the focus to the search field rather than the list itself.
    Label3->setBuddy(DatabaseBox->searchField());

    //: The word to be guessed in the game, as one entry of the list.
    Label1 = named(new QLabel(tr("&Word"), client), u"Label1"_s);
    Label1->setGeometry(Twips::rect(2400, 960, 1455, 255));
    // WordLabel and WordBox share one place. Browse mode shows the label and edit mode shows the
    // narrower box; the two definition controls below work the same way.
    WordLabel = named(new QLabel(client), u"WordLabel"_s);
    WordLabel->setGeometry(Twips::rect(2400, 1200, 2955, 375));
    WordLabel->setAccessibleDescription(tr("Word"));
    WordLabel->setTextFormat(Qt::PlainText);
    WordBox = named(new QLineEdit(client), u"WordBox"_s);
    WordBox->setGeometry(Twips::rect(2400, 1200, 1455, 375));
    WordBox->setAccessibleName(tr("Word"));
    Label1->setBuddy(WordBox);

    //: The clue shown for the word: a short explanation a child reads.
    Label2 = named(new QLabel(tr("De&finition"), client), u"Label2"_s);
    Label2->setGeometry(Twips::rect(2400, 1800, 1575, 255));
    DefinitionLabel = named(new QLabel(client), u"DefinitionLabel"_s);
    DefinitionLabel->setGeometry(Twips::rect(2400, 2040, 3855, 855));
    DefinitionLabel->setWordWrap(true);
    DefinitionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DefinitionLabel->setAccessibleDescription(tr("Definition"));
    DefinitionLabel->setTextFormat(Qt::PlainText);
    DefinitionBox = named(new QPlainTextEdit(client), u"DefinitionBox"_s);
    DefinitionBox->setGeometry(Twips::rect(2400, 2040, 3855, 855));
    DefinitionBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of typing a tab character into the definition.
    DefinitionBox->setTabChangesFocus(true);
    DefinitionBox->setAccessibleName(tr("Definition"));
    Label2->setBuddy(DefinitionBox);

    // autoDefault is off, so Enter in a field does not press whichever button last had the focus.
    const auto button = [client](const QString &caption, const QString &name, const QRect &place) {
        auto *pushButton = named(new QPushButton(caption, client), name);
        pushButton->setGeometry(place);
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    // Add and OK share one place, as do Edit and Cancel; browse mode shows the first of each pair
    // and edit mode the second.
    AddButton = button(tr("&Add"), u"AddButton"_s, Twips::rect(2400, 3120, 1095, 375));
    OKButton = button(tr("&OK"), u"OKButton"_s, Twips::rect(2400, 3120, 1095, 375));
    EditButton = button(tr("&Edit", "button: change the chosen entry"), u"EditButton"_s, Twips::rect(3840, 3120, 1095, 375));
    CancelButton = button(tr("&Cancel"), u"CancelButton"_s, Twips::rect(3840, 3120, 1095, 375));
    DeleteButton = button(tr("&Delete"), u"DeleteButton"_s, Twips::rect(5160, 3120, 1095, 375));
    OKCommand = button(tr("&Save and Exit"), u"OKCommand"_s, Twips::rect(5460, 120, 1215, 375));
    CancelCommand = button(tr("Cancel"), u"CancelCommand"_s, Twips::rect(5460, 600, 1215, 375));
    // Tab goes through the controls in reading order. The Language box comes after the list,
    // never first: the window opens on the search field, and an arrow key pressed at once
    // must move through the words, not change the list's language.
    setTabOrder(DatabaseBox->searchField(), DatabaseBox->list());
    setTabOrder(DatabaseBox->list(), LanguageBox);
    setTabOrder(LanguageBox, WordBox);
    setTabOrder(WordBox, DefinitionBox);
    setTabOrder(DefinitionBox, AddButton);
    setTabOrder(AddButton, OKButton);
    setTabOrder(OKButton, EditButton);
    setTabOrder(EditButton, CancelButton);
    setTabOrder(CancelButton, DeleteButton);
    setTabOrder(DeleteButton, OKCommand);
    setTabOrder(OKCommand, CancelCommand);

    connect(DatabaseBox, &WordListBox::clicked, this, &DatabaseEditor::databaseBoxClicked);
    // Acted on only while this window is the active one and is shown, so a request never starts an
    // edit in a hidden or background editor.
    connect(DatabaseBox, &WordListBox::editRequested, this, [this] {
        if (m_state.activation.activeWindow() == this && isVisible())
            editClicked();
    });
    // Each field reports every change together with the label that shows the same value in browse
    // mode.
    connect(WordBox, &QLineEdit::textChanged, this, [this](const QString &text) { entryChanged(WordLabel, text); });
    connect(DefinitionBox, &QPlainTextEdit::textChanged, this,
            [this] { entryChanged(DefinitionLabel, DefinitionBox->toPlainText()); });
    connect(AddButton, &QPushButton::clicked, this, &DatabaseEditor::addClicked);
    connect(EditButton, &QPushButton::clicked, this, &DatabaseEditor::editClicked);
    connect(DeleteButton, &QPushButton::clicked, this, &DatabaseEditor::deleteClicked);
    connect(OKButton, &QPushButton::clicked, this, &DatabaseEditor::okClicked);
    connect(CancelButton, &QPushButton::clicked, this, &DatabaseEditor::cancelClicked);
    // The Save and Exit button and the File menu's Save and Exit item run the same slot.
    connect(OKCommand, &QPushButton::clicked, this, &DatabaseEditor::saveAndExit);
    connect(CancelCommand, &QPushButton::clicked, this, &DatabaseEditor::cancelCommand);
}

// The actions belong to the dialog, so their shortcuts work anywhere inside it, and disabling an
// action also disables its shortcut.
void DatabaseEditor::createActions()
{
    const auto action = [this](const QString &text, const QString &name, const QKeySequence &shortcut = {}) {
        auto *item = named(new QAction(text, this), name);
        item->setShortcut(shortcut);
        return item;
    };
    OpenMenu = action(tr("&Open..."), u"OpenMenu"_s, QKeySequence::Open);
    connect(OpenMenu, &QAction::triggered, this, &DatabaseEditor::open);
    // Adds entries as Add does, so it is offered where Add is.
    ImportMenu = action(tr("&Import\u2026"), u"ImportMenu"_s);
    connect(ImportMenu, &QAction::triggered, this, &DatabaseEditor::importFile);
    SaveAlphaMenu = action(tr("Save In &Alphabetical Order"), u"SaveAlphaMenu"_s);
    // The two save orders are separate checkable actions, not an exclusive group; toggleSaveOrder
    // is given the clicked one and the other.
    SaveAlphaMenu->setCheckable(true);
    SaveAlphaMenu->setChecked(true);
    connect(SaveAlphaMenu, &QAction::triggered, this, [this] { toggleSaveOrder(SaveAlphaMenu, SaveEntryMenu); });
    SaveEntryMenu = action(tr("Save In &Entry Order"), u"SaveEntryMenu"_s);
    SaveEntryMenu->setCheckable(true);
    connect(SaveEntryMenu, &QAction::triggered, this, [this] { toggleSaveOrder(SaveEntryMenu, SaveAlphaMenu); });
    SaveMenu = action(tr("&Save"), u"SaveMenu"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(SaveMenu, &QAction::triggered, this, &DatabaseEditor::save);
    SaveAsMenu = action(tr("Sa&ve As..."), u"SaveAsMenu"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(SaveAsMenu, &QAction::triggered, this, &DatabaseEditor::saveAs);
    ExitMenu = action(tr("Save and E&xit"), u"ExitMenu"_s);
    connect(ExitMenu, &QAction::triggered, this, &DatabaseEditor::saveAndExit);

    // The platform's undo key: the one Undo there is, of both fields at once.
    EditMenuUndo = action(tr("&Undo"), u"EditMenuUndo"_s, QKeySequence::Undo);
    connect(EditMenuUndo, &QAction::triggered, this, &DatabaseEditor::undo);
    EditMenuCut = action(tr("Cu&t"), u"EditMenuCut"_s, QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(EditMenuCut, &QAction::triggered, this, &DatabaseEditor::cut);
    EditMenuCopy = action(tr("&Copy"), u"EditMenuCopy"_s, QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(EditMenuCopy, &QAction::triggered, this, &DatabaseEditor::copy);
    EditMenuPaste = action(tr("&Paste"), u"EditMenuPaste"_s, QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(EditMenuPaste, &QAction::triggered, this, &DatabaseEditor::paste);
    EditMenuDelete = action(tr("&Delete"), u"EditMenuDelete"_s);
    connect(EditMenuDelete, &QAction::triggered, this, &DatabaseEditor::deleteSelection);
    EditMenuSel = action(tr("Select &All"), u"EditMenuSel"_s, QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(EditMenuSel, &QAction::triggered, this, &DatabaseEditor::selectAll);

    // Shown, so that arithmetic lists can be made here; it adds entries as Add does, so
    // it is offered where Add is: a list open, no entry being edited.
    AddMathMenu = action(tr("Add &Math Functions"), u"AddMathMenu"_s);
    connect(AddMathMenu, &QAction::triggered, this, &DatabaseEditor::addMathRequested);
    HelpMenu = action(tr("&Help"), u"HelpMenu"_s, QKeySequence::HelpContents);
    connect(HelpMenu, &QAction::triggered, this, &DatabaseEditor::showHelp);

}

// Add Math Functions and Help sit on the menu bar itself as plain commands, not inside a menu.
void DatabaseEditor::createMenus()
{
    FileMenu = named(m_menuBar->addMenu(tr("&File")), u"FileMenu"_s);
    FileMenu->addAction(OpenMenu);
    FileMenu->addAction(ImportMenu);
    FileMenu->addSeparator();
    FileMenu->addAction(SaveAlphaMenu);
    FileMenu->addAction(SaveEntryMenu);
    FileMenu->addSeparator();
    FileMenu->addAction(SaveMenu);
    FileMenu->addAction(SaveAsMenu);
    FileMenu->addAction(ExitMenu);

    EditMenu = named(m_menuBar->addMenu(tr("&Edit", "menu of undo, cut, copy and paste")), u"EditMenu"_s);
    EditMenu->addAction(EditMenuUndo);
    EditMenu->addSeparator();
    EditMenu->addAction(EditMenuCut);
    EditMenu->addAction(EditMenuCopy);
    EditMenu->addAction(EditMenuPaste);
    EditMenu->addAction(EditMenuDelete);
    EditMenu->addSeparator();
    EditMenu->addAction(EditMenuSel);

    m_menuBar->addAction(AddMathMenu);
    m_menuBar->addAction(HelpMenu);
}


// Each tick is read in a step of its own, so a bad value for one does not stop the other from
// being read; failures are logged under the Form_Activate label.
void DatabaseEditor::readSettings()
{
    // A stored text that is no truth value leaves the tick as it was.
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.Form_Activate"_s, ErrorHandler::LogAndContinue);
    for (const auto &[item, key] : {std::pair{SaveAlphaMenu, SettingKeys::EditorSaveAlpha},
                                    std::pair{SaveEntryMenu, SettingKeys::EditorSaveEntry}}) {
        // The structured bindings are copied into named captures, since a lambda cannot capture
        // them directly before C++20.
        handler.step([&, item = item, key = key] {
            // toTruth gives an empty optional for text that is no truth value, and that case
            // becomes failure 13, type mismatch.
            const auto tick = SettingsStore::toTruth(m_state.settings.read(key));
            if (!tick)
                throw Failure(13, tr("Type mismatch"));
            item->setChecked(*tick);
        });
    }
}

// Stores both ticks as truth texts, the form that readSettings reads back.
void DatabaseEditor::writeSettings()
{
    m_state.settings.write(SettingKeys::EditorSaveAlpha, SettingsStore::fromTruth(SaveAlphaMenu->isChecked()));
    m_state.settings.write(SettingKeys::EditorSaveEntry, SettingsStore::fromTruth(SaveEntryMenu->isChecked()));
}

void DatabaseEditor::showFileName(const QString &path)
{
    Label4->setTextWithTooltip(path, path);
}

// Reloads the save-order ticks, then enables the entry buttons when a list is open, or else
// empties the list box, the fields and the buttons. It finally clears the search text and shows
// the file name. Each step is separate, so a failure is logged and the later steps still run.
void DatabaseEditor::activateEvent()
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.Form_Activate"_s, ErrorHandler::LogAndContinue);
    WordList &list = m_state.wordList;
    handler.step([&] { readSettings(); });
    handler.step([&] {
        if (!list.CurrentWordList.isEmpty()) {
            EnableRecordButtons();
        } else {
            // With no list file named, the shared box is emptied too, so no leftover entries
            // remain to be chosen or edited.
            list.DatabaseBox().clear();
            DisableRecordButtons();
            WordBox->clear();
            DefinitionBox->clear();
        }
    });
    handler.step([&] { DatabaseBox->setText(QString()); });
    handler.step([&] { showFileName(list.CurrentWordList); });
}

// Counts the letters of every word, lets ListLanguage::resolve choose the language from the stored
// code and that count, then selects its item. A code with no item gives index -1, which leaves the
// box with no selection.
void DatabaseEditor::showLanguage()
{
    const WordList &list = m_state.wordList;
    LetterCensus census;
    for (const WordRecord &record : list.WordTable)
        census.add(record.Word);
    const Language language = ListLanguage::resolve(list.LanguageCode, census);
    LanguageBox->setCurrentIndex(LanguageBox->findData(language.code()));
}

// Marks the list as changed only when the chosen code differs from the stored one; choosing the
// same language again changes nothing.
void DatabaseEditor::languageChosen(int index)
{
    const QString code = LanguageBox->itemData(index).toString();
    WordList &list = m_state.wordList;
    if (code == list.LanguageCode)
        return;
    list.LanguageCode = code;
    m_state.UnsavedChanges = true;
}

void DatabaseEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each time the editor is brought up is a session of its own; a window restored by the
    // desktop is not.
    if (!event->spontaneous())
        m_warnedOfLookAlikeScripts.clear();
}

// Keeps Line1 at its height and vertical place while stretching it to the full window width.
void DatabaseEditor::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (Line1)
        Line1->setGeometry(0, Line1->y(), width(), Line1->height());
}

// In browse mode, a key that types a visible character while the focus is outside the word list
// box beeps and is swallowed, since no field there takes text. In edit mode every key passes.
bool DatabaseEditor::previewKey(const QKeyEvent &key)
{
    if (isEditMode())
        return false;
    const auto typed = KeyPreview::typedCharacter(key);
    // Only keys that type a visible character are filtered: Space, Enter, Tab and
    // Escape keep working the buttons and moving the focus.
    if (!typed || !typed->isPrint() || typed->isSpace())
        return false;
    QWidget *focus = focusWidget();
    // The list box and its search field take typed letters for searching, so keys sent to them
    // pass.
    if (focus && (focus == DatabaseBox || DatabaseBox->isAncestorOf(focus)))
        return false;
    m_state.prompter.beep();
    return true;
}

// Escape with no modifier never reaches QDialog, whose own handling would reject the dialog at
// once. It goes through the Cancel buttons instead, and does nothing while the window's Cancel is
// disabled.
void DatabaseEditor::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves what is open: the entry being edited, or else the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (isEditMode())
            CancelButton->click();
        else if (CancelCommand->isEnabled())
            CancelCommand->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Reads the selected row's table slot from the list model's item data, remembers the row in
// ListPosition, and shows that record unless an entry is being edited. A step that returns false
// ends the handler early.
void DatabaseEditor::databaseBoxClicked()
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.DatabaseBox_Click"_s, ErrorHandler::AskToContinue);
    const int row = DatabaseBox->selectedRow();
    if (row >= 0) {
        int slot = 0;
        if (!handler.step([&] {
                // The item data is the entry's slot in WordTable, which need not equal the row.
                slot = m_state.wordList.DatabaseBox().itemDataAt(row);
                ListPosition = row;
            }))
            return;
        if (!handler.step([&] {
                if (!isEditMode())
                    DisplayRecord(slot);
            }))
            return;
    }
    // Reached also when no row is selected.
    handler.step([&] { EditMenuUndo->setEnabled(false); });
}

// Shows the record at slot, trimmed, in both the edit fields and the browse labels. The word and
// the definition are separate steps, and a failed word step that returns false leaves the
// definition untouched.
void DatabaseEditor::DisplayRecord(int slot)
{
    ErrorHandler handler(m_state.errors, u"DatabaseEditor.DisplayRecord"_s, ErrorHandler::AskToContinue);
    const QList<WordRecord> &table = m_state.wordList.WordTable;
    // Each step looks the record up again, so a slot outside the table fails as subscript out of
    // range (9) instead of reading past its end.
    const auto record = [&]() -> const WordRecord & {
        if (slot < 0 || slot >= table.size())
            throw Failure::indexOutOfRange();
        return table.at(slot);
    };
    if (!handler.step([&] {
            const QString word = record().Word.trimmed();
            WordBox->setText(word);
            WordLabel->setText(word);
        }))
        return;
    handler.step([&] {
        const QString definition = record().Definition.trimmed();
        DefinitionBox->setPlainText(definition);
        DefinitionLabel->setText(definition);
    });
}

// Empties only the edit fields; this is connected to the shared list's entryBoxesCleared.
void DatabaseEditor::ClearRecordBoxes()
{
    WordBox->clear();
    DefinitionBox->clear();
}

// Add, Edit and Delete are enabled together; Add Math Functions and Import only outside edit mode,
// in step with Add.
void DatabaseEditor::EnableRecordButtons()
{
    for (QPushButton *button : {AddButton, EditButton, DeleteButton})
        button->setEnabled(true);
    AddMathMenu->setEnabled(!isEditMode());
    ImportMenu->setEnabled(!isEditMode());
}

void DatabaseEditor::DisableRecordButtons()
{
    for (QPushButton *button : {AddButton, EditButton, DeleteButton})
        button->setEnabled(false);
    AddMathMenu->setEnabled(false);
    ImportMenu->setEnabled(false);
}

// SetEditMode shows the OK button and SetBrowseMode hides it, so no separate flag can disagree
// with the screen. isHidden is used rather than isVisible, so the answer holds while the window
// itself is hidden.
bool DatabaseEditor::isEditMode() const
{
    return !OKButton->isHidden();
}

// Swaps the browse controls for the edit ones. It then locks the list box, the File menu and its
// shortcuts, Add Math Functions, Import, and the Save and Exit and Cancel buttons, so the list
// cannot be switched or saved while an entry is open.
void DatabaseEditor::SetEditMode()
{
    for (QWidget *browse : std::initializer_list<QWidget *>{AddButton, EditButton, DeleteButton, WordLabel, DefinitionLabel})
        browse->hide();
    for (QWidget *edit : std::initializer_list<QWidget *>{OKButton, CancelButton, WordBox, DefinitionBox})
        edit->show();
    DatabaseBox->setEnabled(false);
    // The File menu's items go with it, shortcuts included.
    for (QAction *item : {FileMenu->menuAction(), OpenMenu, SaveAlphaMenu, SaveEntryMenu, SaveMenu, SaveAsMenu, ExitMenu})
        item->setEnabled(false);
    AddMathMenu->setEnabled(false);
    ImportMenu->setEnabled(false);
    OKCommand->setEnabled(false);
    CancelCommand->setEnabled(false);
}

// Restores the browse controls and the File menu; Add Math Functions and Import follow Add's
// enabled state, so they stay off while no list is open.
void DatabaseEditor::SetBrowseMode()
{
    for (QWidget *edit : std::initializer_list<QWidget *>{OKButton, CancelButton, WordBox, DefinitionBox})
        edit->hide();
    for (QWidget *browse : std::initializer_list<QWidget *>{AddButton, EditButton, DeleteButton, WordLabel, DefinitionLabel})
        browse->show();
    DatabaseBox->setEnabled(true);
    for (QAction *item : {FileMenu->menuAction(), OpenMenu, SaveAlphaMenu, SaveEntryMenu, SaveMenu, SaveAsMenu, ExitMenu})
        item->setEnabled(true);
    AddMathMenu->setEnabled(AddButton->isEnabled());
    ImportMenu->setEnabled(AddButton->isEnabled());
    OKCommand->setEnabled(true);
    CancelCommand->setEnabled(true);
}
