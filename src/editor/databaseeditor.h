#pragma once

#include "ui/activationtracker.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class Failure;
class QAction;
class QComboBox;
class QFrame;
class ElidedLabel;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class WordListBox;
struct ProgramState;

// The word list editor (DatabaseEditor): browses the entries of the current list, adds,
// edits and deletes them, and opens and saves lists. It keeps no list of its own: it
// works on the program's WordTable, and its word list box is a view over the shared list
// box model, which every load fills.
//
// The entry area has two modes. Browse mode shows the selected entry in labels, with
// Add, Edit and Delete; edit mode shows it in text boxes, with OK and Cancel, and locks
// the list, the File menu and the window's Save and Exit and Cancel.
//
// Save and Exit and Cancel hide the window; its close box destroys it. Every change to
// the list (typing in an entry, OK, Delete, generated problems) sets UnsavedChanges, so
// no way of leaving drops work without asking; an entry given up by Cancel or undone is
// no change, so leaving then asks nothing that it would not have asked before the entry.
class DatabaseEditor : public QDialog, public Activatable
{
    Q_OBJECT

public:
    explicit DatabaseEditor(ProgramState &state, QWidget *parent = nullptr);
    ~DatabaseEditor() override;

    QString formName() const override { return QStringLiteral("DatabaseEditor"); }
    void activateEvent() override;

    // Shows the entry of a WordTable slot in the entry area, trimmed.
    void DisplayRecord(int slot);
    void ClearRecordBoxes();
    void EnableRecordButtons();
    void DisableRecordButtons();
    void SetEditMode();
    void SetBrowseMode();
    bool isEditMode() const;

    // Writes the list to CurrentWordList in the chosen order and loads it again. Writes
    // nothing when nothing changed. False when the list shown could not be written (a
    // failure, a file another program changed and the user keeps, no file to write to):
    // the window then keeps its words and UnsavedChanges. A list without words is not
    // written, with a message, and counts as true.
    bool SaveDatabase();
    // File › Save As: asks for a name (in the list's folder where the user may write
    // there) and writes the list there even when nothing changed; the list saved becomes
    // the current one. A name without an extension gets ".DAT". False when nothing was
    // written: the window keeps its words and UnsavedChanges.
    bool saveUnderNewName();
    // The file-name label shows path (a list named for the editor before its file exists).
    void showFileName(const QString &path);

    // The editor's variables.
    bool EditingRecord = false;
    int EditRecordIndex = 0;
    int ListPosition = 0;

Q_SIGNALS:
    // The editor closed while the game has no words: the receiver offers the Welcome
    // chooser, modeless.
    void wordListNeeded();
    // Add Math Functions: the receiver shows the arithmetic generator modally.
    void addMathRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterFieldEvent(QWidget *field, QEvent *event);
    void createControls();
    void createActions();
    void createMenus();
    // The entry fields' own undo and context menus give way to the Edit menu's.
    void shareEditMenuWithFields();
    void readSettings();
    void writeSettings();
    // Shows the list's language in LanguageBox: the one set for it, else the one its
    // letters tell, else the desktop's.
    void showLanguage();
    // The teacher chose another language: an unsaved change like any other.
    void languageChosen(int index);
    bool previewKey(const QKeyEvent &key);

    // Browsing.
    void databaseBoxClicked();
    // Entries.
    void addClicked();
    void editClicked();
    void okClicked();
    void cancelClicked();
    void deleteClicked();
    void MakeRecord(int slot);
    void AddRecordToList(int slot);
    int findSearchText();
    void focusWordBox();
    // The entry area goes into edit mode for an entry; what UnsavedChanges was then is
    // what it goes back to when the entry is given up.
    void beginEntry(bool editing);
    // Clipboard and undo.
    void entryChanged(QLabel *label, const QString &text);
    QLineEdit *focusedLineEdit() const;
    QPlainTextEdit *focusedTextEdit() const;
    void undo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    // Files and leaving.
    void save();
    void saveAs();
    void saveAndExit();
    // Writes the list shown to path; on success path is the current list, loaded again.
    // A write that fails offers Save As (see offerSaveAs).
    bool writeList(const QString &path);
    // What to tell, naming a word or two, when the words of the table at positions, about
    // to be written to path, mix scripts whose letters look alike: once for each list while
    // the window is shown, after the save, which it does not stop. Empty when nothing is.
    QString lookAlikeWarning(const QString &path, const QList<int> &positions) const;
    // Tells why the list could not be written and offers Save As; true when the words
    // were then saved under another name.
    bool offerSaveAs(const Failure &failure);
    void cancelCommand();
    void open();
    void toggleSaveOrder(QAction *clicked, QAction *other);
    // Import: reads a table or a KVTML document into the open list as new, unsaved
    // entries, and tells what was added, left out and changed.
    void importFile();
    // The encoding proposed for a table that is not Unicode text.
    QString proposedImportEncoding(const QByteArray &bytes) const;
    // Why the file at path cannot be opened as a list (not a list, not a regular file, not
    // readable); empty when it can, or when it does not exist yet.
    std::optional<QString> whyNotAList(const QString &path);
    // Hides the window and offers the Welcome chooser when the game has no words.
    void leave();
    // The question of leaving with unsaved changes; true when the user agrees.
    bool confirmLeaving();
    void showHelp();

    ProgramState &m_state;
    // A save, an open or a way out is running: it lets window events run (the trace log,
    // the reload), and a command that arrives meanwhile is ignored rather than nested.
    bool m_busy = false;
    // UnsavedChanges as it was when the entry being edited began.
    bool m_changesBeforeEntry = false;
    // The lists warned of mixing look-alike scripts since the window was last shown.
    QStringList m_warnedOfLookAlikeScripts;

    QMenuBar *m_menuBar = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *Label3 = nullptr;
    ElidedLabel *Label4 = nullptr;
    QLabel *LanguageLabel = nullptr;
    QComboBox *LanguageBox = nullptr;
    WordListBox *DatabaseBox = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *WordLabel = nullptr;
    QLineEdit *WordBox = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *DefinitionLabel = nullptr;
    QPlainTextEdit *DefinitionBox = nullptr;
    QPushButton *AddButton = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *EditButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *DeleteButton = nullptr;
    QPushButton *OKCommand = nullptr;
    QPushButton *CancelCommand = nullptr;

    QMenu *FileMenu = nullptr;
    QAction *OpenMenu = nullptr;
    QAction *ImportMenu = nullptr;
    QAction *SaveAlphaMenu = nullptr;
    QAction *SaveEntryMenu = nullptr;
    QAction *SaveMenu = nullptr;
    QAction *SaveAsMenu = nullptr;
    QAction *ExitMenu = nullptr;
    QMenu *EditMenu = nullptr;
    QAction *EditMenuUndo = nullptr;
    QAction *EditMenuCut = nullptr;
    QAction *EditMenuCopy = nullptr;
    QAction *EditMenuPaste = nullptr;
    QAction *EditMenuDelete = nullptr;
    QAction *EditMenuSel = nullptr;
    QAction *AddMathMenu = nullptr;
    QAction *HelpMenu = nullptr;
};
