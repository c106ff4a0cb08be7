/*
 * Builds the word transfer window and reloads its lists each time it becomes active. The
 * constructor creates the actions, then the controls with their layout, then the menu bar, and
 * registers the window so that activateEvent is driven by activation. activateEvent reads the two
 * order ticks from the settings, asks mayReadListsAgain whether unsaved destination words must be
 * kept, and otherwise empties both lists and reads the source and the destination from their
 * files. Each step runs through one ErrorHandler and stops the sequence when it fails.
 * setDestinationChanged keeps the window's change flag and the program's UnsavedChanges equal, and
 * mayReadListsAgain relies on that flag.
 */
#include "customwordlisteditor.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "ui/elidedlabel.h"
#include "ui/helprequester.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "ui/twips.h"
#include "wordlists/wordlistmodel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The number a Failure carries when a stored tick cannot be read as a truth value.
constexpr int typeMismatch = 13;

// An order tick from the settings; a value that is no truth value is a failure.
bool readTick(const SettingsStore &settings, const SettingKey &key)
{
    const QString text = settings.read(key);
    const std::optional<bool> tick = SettingsStore::toTruth(text);
    // No default is taken: a text that toTruth cannot read becomes a Failure that carries the text
    // itself.
    if (!tick)
        throw Failure(typeMismatch, QCoreApplication::translate("CustomWordListEditor", "Type mismatch: %1").arg(text));
    return *tick;
}

} // namespace

// A dialog of the window it opens over, so that it stays in front of the game as the
// editor does, also while it is not modal.
CustomWordListEditor::CustomWordListEditor(ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_sourceItems(new WordListModel(this))
    , m_destinationItems(new WordListModel(this))
{
    setObjectName(u"CustomWordListEditor"_s);
    setWindowTitle(tr("Word Transfer"));
    // The order matters: createMenus hangs the menu bar on the layout that createControls builds,
    // and both use the actions made here.
    createActions();
    createControls();
    createMenus();
    resize(Twips::size(6585, 5265) - QSize(0, 30));
    // Registers the window with the program's activation tracking, which is what leads to
    // activateEvent and its reload of both lists.
    m_state.activation.track(this, this);
}

CustomWordListEditor::~CustomWordListEditor() = default;

void CustomWordListEditor::createActions()
{
    const auto newAction = [this](const QString &text, const char *name) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1StringView(name));
        return action;
    };
    OpenSourceMenu = newAction(tr("Open &Source Word List"), "OpenSourceMenu");
    connect(OpenSourceMenu, &QAction::triggered, this, &CustomWordListEditor::openSource);
    OpenDestinationMenu = newAction(tr("Open &Destination Word List"), "OpenDestinationMenu");
    connect(OpenDestinationMenu, &QAction::triggered, this, &CustomWordListEditor::openDestination);

    SaveAlphaMenu = newAction(tr("Save In &Alphabetical Order"), "SaveAlphaMenu");
    // The two order items are both checkable; activateEvent sets their ticks from the settings,
    // and a click goes to toggleSaveAlpha or toggleSaveEntry.
    SaveAlphaMenu->setCheckable(true);
    connect(SaveAlphaMenu, &QAction::triggered, this, &CustomWordListEditor::toggleSaveAlpha);
    SaveEntryMenu = newAction(tr("Save In &Entry Order"), "SaveEntryMenu");
    SaveEntryMenu->setCheckable(true);
    connect(SaveEntryMenu, &QAction::triggered, this, &CustomWordListEditor::toggleSaveEntry);

    SaveMenu = newAction(tr("Sa&ve"), "SaveMenu");
    SaveMenu->setShortcut(QKeySequence::Save);
    connect(SaveMenu, &QAction::triggered, this, &CustomWordListEditor::save);
    ExitMenu = newAction(tr("Save and E&xit"), "ExitMenu");
    // The label names where the call came from, in the same form as the ErrorHandler labels here,
    // so that the menu item and the OKCommand button can be told apart in a report.
    connect(ExitMenu, &QAction::triggered, this, [this] { saveAndExit(u"CustomWordListEditor.ExitMenu_Click"_s); });

    HelpMenu = newAction(tr("&Help"), "HelpMenu");
    HelpMenu->setShortcut(QKeySequence::HelpContents);
    connect(HelpMenu, &QAction::triggered, this, &CustomWordListEditor::showHelp);
    // The shortcuts work wherever the focus is in the window.
    addActions({SaveMenu, HelpMenu});
}

void CustomWordListEditor::createMenus()
{
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(tr("&File"));
    file->setObjectName(u"FileMenu"_s);
    file->addAction(OpenSourceMenu);
    file->addAction(OpenDestinationMenu);
    file->addSeparator();
    file->addAction(SaveAlphaMenu);
    file->addAction(SaveEntryMenu);
    file->addSeparator();
    file->addAction(SaveMenu);
    file->addAction(ExitMenu);
    menuBar->addAction(HelpMenu);
    // layout() is the QVBoxLayout that createControls set on the window; called before it, this
    // would be null.
    layout()->setMenuBar(menuBar);
}

void CustomWordListEditor::createControls()
{
    const auto newLabel = [this](const QString &text, const char *name) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1StringView(name));
        return label;
    };
    const auto newButton = [this](const QString &text, const char *name) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1StringView(name));
        // In a dialog, push buttons are auto-default; turning that off keeps Enter from pressing
        // whichever button has the focus.
        button->setAutoDefault(false);
        button->setMinimumSize(Twips::size(1095, 375));
        return button;
    };
    const auto newList = [this](WordListModel *items, const QString &accessibleName, const char *name) {
        auto *list = new QListView(this);
        list->setObjectName(QLatin1StringView(name));
        list->setAccessibleName(accessibleName);
        list->setModel(items);
        // Several words can be picked at once with Shift or Ctrl, and none can be edited in place.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // All rows are one line of one font: the view need not measure each of them.
        list->setUniformItemSizes(true);
        list->setMinimumSize(Twips::size(1875, 1500));
        return list;
    };

    Line1 = new QFrame(this);
    Line1->setObjectName(u"Line1"_s);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(u"Frame1"_s);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = newLabel(tr("Source Word List:"), "Label1");
    SourceName = new ElidedLabel(this);
    SourceName->setObjectName(u"SourceName"_s);
    Label2 = newLabel(tr("Destination Word List:"), "Label2");
    DestinationName = new ElidedLabel(this);
    DestinationName->setObjectName(u"DestinationName"_s);
    // The labels were created as children of the window; they are moved into Frame1 before its
    // grid layout is built over them.
    for (QLabel *label : std::initializer_list<QLabel *>{Label1, SourceName, Label2, DestinationName})
        label->setParent(Frame1);
    // The path labels take the captions' texts as accessible names, so a screen reader names each
    // path.
    SourceName->setAccessibleName(Label1->text());
    DestinationName->setAccessibleName(Label2->text());
    for (QLabel *path : {SourceName, DestinationName}) {
        // A long path does not widen the window: it is elided in the middle, so the file's
        // name stays in view; the whole path is in its tooltip, and it can be selected and
        // copied.
        path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    auto *frameLayout = new QGridLayout(Frame1);
    frameLayout->addWidget(Label1, 0, 0);
    frameLayout->addWidget(SourceName, 0, 1);
    frameLayout->addWidget(Label2, 1, 0);
    frameLayout->addWidget(DestinationName, 1, 1);
    frameLayout->setColumnStretch(1, 1);

    Label3 = newLabel(tr("S&ource"), "Label3");
    Label4 = newLabel(tr("Des&tination"), "Label4");
    DatabaseListBox = newList(m_sourceItems, tr("Source"), "DatabaseListBox");
    CustomWordListBox = newList(m_destinationItems, tr("Destination"), "CustomWordListBox");
    Label3->setBuddy(DatabaseListBox);
    Label4->setBuddy(CustomWordListBox);

    AddButton = newButton(tr("&Add"), "AddButton");
    DeleteButton = newButton(tr("De&lete"), "DeleteButton");
    OKCommand = newButton(tr("Save and E&xit"), "OKCommand");
    CancelCommand = newButton(tr("Cancel"), "CancelCommand");
    OKCommand->setMinimumSize(Twips::size(1275, 375));
    CancelCommand->setMinimumSize(Twips::size(1275, 375));
    // Add and Delete start disabled, because neither list has a selection yet.
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);

    // Line1 runs along the whole top edge; the rest keeps a margin.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Line1);
    auto *content = new QVBoxLayout;
    // The margins are given in twips and converted to pixels, so they scale with the screen's
    // resolution.
    content->setContentsMargins(Twips::toPixels(60), Twips::toPixels(120), Twips::toPixels(150), Twips::toPixels(90));
    layout->addLayout(content, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(Frame1, 1);
    auto *commands = new QVBoxLayout;
    commands->addWidget(OKCommand);
    commands->addWidget(CancelCommand);
    commands->addStretch();
    top->addLayout(commands);
    content->addLayout(top);

    auto *lists = new QGridLayout;
    lists->setContentsMargins(Twips::toPixels(420), 0, 0, 0);
    lists->setHorizontalSpacing(Twips::toPixels(825));
    lists->addWidget(Label3, 0, 0, Qt::AlignHCenter);
    lists->addWidget(Label4, 0, 1, Qt::AlignHCenter);
    lists->addWidget(DatabaseListBox, 1, 0);
    lists->addWidget(CustomWordListBox, 1, 1);
    lists->addWidget(AddButton, 2, 0, Qt::AlignHCenter);
    lists->addWidget(DeleteButton, 2, 1, Qt::AlignHCenter);
    // Extra height goes to the row of the two lists, not to the captions or the buttons.
    lists->setRowStretch(1, 1);
    content->addLayout(lists, 1);

    // Keyboard users pick words with the arrow keys, Shift and Ctrl as others click.
    const auto onChange = [this](QListView *list, void (CustomWordListEditor::*clicked)()) {
        // A click that moves both the current entry and the selection raises both signals, so the
        // handler can run twice for one click.
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, clicked);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, clicked);
    };
    onChange(DatabaseListBox, &CustomWordListEditor::sourceClicked);
    onChange(CustomWordListBox, &CustomWordListEditor::destinationClicked);

    connect(AddButton, &QPushButton::clicked, this, &CustomWordListEditor::addWords);
    connect(DeleteButton, &QPushButton::clicked, this, &CustomWordListEditor::deleteWords);
    connect(OKCommand, &QPushButton::clicked, this, [this] { saveAndExit(u"CustomWordListEditor.OKCommand_Click"_s); });
    connect(CancelCommand, &QPushButton::clicked, this, &CustomWordListEditor::cancel);
}

void CustomWordListEditor::showEvent(QShowEvent *event)
{
    // The base class handles the event first; the move below happens only once, so a window that
    // was hidden keeps the place the user gave it.
    QDialog::showEvent(event);
    // Centred on the screen at its first showing.
    if (m_placed)
        return;
    m_placed = true;
    // With no screen known, the window stays where the system put it.
    if (const QScreen *screen = this->screen()) {
        // frameGeometry includes the title bar, so the whole window is centred; for example, a
        // 600×400 frame on a 1920×1040 work area at (0,0) gets its top-left near (660, 320).
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CustomWordListEditor::showPath(ElidedLabel *label, const QString &path)
{
    const QFileInfo file(path);
    // An empty path clears both the text and the tooltip; for example, C:/Lists/Animals.dat shows
    // as "Animals.dat in C:\Lists" on Windows.
    label->setTextWithTooltip(
        path.isEmpty() ? QString() : tr("%1 in %2").arg(file.fileName(), QDir::toNativeSeparators(file.path())), path);
}

void CustomWordListEditor::setSourceText(const QString &path)
{
    showPath(SourceName, path);
}

void CustomWordListEditor::setDestinationText(const QString &path)
{
    showPath(DestinationName, path);
}

void CustomWordListEditor::clearSource()
{
    // The items, the table and the language are emptied together, so no later save or language
    // choice can see the previous source.
    m_sourceItems->clear();
    SourceTable.clear();
    m_sourceLanguage.clear();
}

void CustomWordListEditor::clearDestination()
{
    // The table goes with the items: a save writes what the list shows, nothing else.
    m_destinationItems->clear();
    DestinationTable.clear();
    // LoadDestDatabase sets the language again, either from the file or, for a new list, from the
    // source's words.
    m_destinationLanguage.clear();
}

void CustomWordListEditor::setDestinationChanged(bool changed)
{
    m_destinationChanged = changed;
    // Both are set from the same value, so the game's UnsavedChanges never disagrees with this
    // window.
    m_state.UnsavedChanges = changed;
}

bool CustomWordListEditor::mayReadListsAgain()
{
    // With no unsaved destination words, the lists can always be read again.
    if (!m_destinationChanged)
        return true;
    if (m_state.DestinationWordList == m_loadedDestination)
        return false;
    // Another destination was named while words moved into this one were unsaved.
    const Prompter::Answer answer = m_state.prompter.question(
        tr("The changes to %1 are not saved. Save them before %2 is opened?")
            .arg(m_loadedDestination, m_state.DestinationWordList));
    // The answer is kept in the error state as the last answer given.
    m_state.errors.LastAnswer = answer;
    if (answer == Prompter::Yes && !writeDestination(m_loadedDestination)) {
        // Not written: the words stay on the screen, with the destination they belong to.
        m_state.DestinationWordList = m_loadedDestination;
        return false;
    }
    // This point is reached after a successful save or after any answer other than Yes, and the
    // unsaved words are then given up.
    setDestinationChanged(false);
    return true;
}

void CustomWordListEditor::setNoCurrentEntry(QListView *list)
{
    // No current entry and nothing highlighted: a selection that Add or Delete no
    // longer acts on is not left on the screen.
    list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void CustomWordListEditor::activateEvent()
{
    WordList &list = m_state.wordList;
    // AskToContinue: each step returns false when it fails and the user does not go on, and
    // activation then stops where it is.
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.Form_Activate"_s, ErrorHandler::AskToContinue);
    // The ticks are read first, so a bad setting ends activation before either list is touched.
    if (!handler.step([&] {
            SaveAlphaMenu->setChecked(readTick(m_state.settings, SettingKeys::TransferSaveAlpha));
            SaveEntryMenu->setChecked(readTick(m_state.settings, SettingKeys::TransferSaveEntry));
        }))
        return;
    // Words moved and not yet saved are never dropped by coming back to the window.
    if (!mayReadListsAgain()) {
        // The unsaved words stay on the screen, but with nothing selected Add and Delete stay off.
        AddButton->setEnabled(false);
        DeleteButton->setEnabled(false);
        return;
    }
    if (!handler.step([&] {
            clearSource();
            clearDestination();
        }))
        return;
    // The same file cannot be both: the game's list is dropped as the source.
    if (!handler.step([&] {
            // The names are compared as plain text here, whereas Open Source and Open Destination
            // compare them with namesSameFile.
            if (list.CurrentWordList == m_state.DestinationWordList)
                list.CurrentWordList.clear();
        }))
        return;
    if (!handler.step([&] {
            // With no source name, no load runs and the source list stays empty.
            if (!list.CurrentWordList.isEmpty())
                LoadSourceDatabase();
        }))
        return;
    if (!handler.step([&] {
            if (!m_state.DestinationWordList.isEmpty())
                LoadDestDatabase();
        }))
        return;
    if (!handler.step([&] {
            // The labels are set from the names as the loads left them, so a list that a load
            // dropped shows an empty label.
            setSourceText(list.CurrentWordList);
            setDestinationText(m_state.DestinationWordList);
        }))
        return;
    handler.step([&] {
        // After the reload nothing is selected in either list, so neither move applies.
        AddButton->setEnabled(false);
        DeleteButton->setEnabled(false);
    });
}

void CustomWordListEditor::showHelp()
{
    ErrorHandler handler(m_state.errors, u"CustomWordListEditor.HelpMenu_Click"_s, ErrorHandler::AskToContinue);
    // A failure to open the help goes through the handler, with the same AskToContinue choice as
    // the other commands.
    handler.step([&] {
        m_state.help->showHelp(HelpRequester::helpFileName(), HelpRequester::Command::Context, 630);
    });
}
