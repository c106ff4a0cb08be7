#pragma once

#include "ui/activationtracker.h"
#include "wordlists/filestamp.h"
#include "wordlists/wordrecord.h"

#include <QDialog>
#include <QList>

#include <functional>

class ElidedLabel;
class QAction;
class QFile;
class QFrame;
class QLabel;
class QListView;
class QPushButton;
class WordListModel;
struct ProgramState;
namespace WordListFormat {
struct ListStart;
}

// The word transfer window (CustomWordListEditor): the source list (always the game's
// current list) on the left, the destination list on the right. Words with their
// definitions are copied from the source into the destination and deleted from it in
// memory; the destination's file is written only by a save. Each time the window becomes
// active it reads both lists from their files again, unless the destination has changes
// not yet saved, which are never dropped unasked. "Save and Exit" and "Cancel" hide it
// (it keeps its place and size); the close box destroys it.
class CustomWordListEditor : public QDialog, public Activatable
{
    Q_OBJECT

public:
    explicit CustomWordListEditor(ProgramState &state, QWidget *parent = nullptr);
    ~CustomWordListEditor() override;

    QString formName() const override { return QStringLiteral("CustomWordListEditor"); }
    // Form_Activate: the order ticks from the settings, then both lists read afresh.
    void activateEvent() override;

    const QList<WordRecord> &sourceTable() const { return SourceTable; }
    const QList<WordRecord> &destinationTable() const { return DestinationTable; }
    // The language a save writes with the destination (a BCP-47 code, or empty).
    const QString &destinationLanguage() const { return m_destinationLanguage; }

    // Reads CurrentWordList into the source list, converting an old-format file first,
    // and reloads the game's list from it.
    void LoadSourceDatabase();
    // Reads DestinationWordList into the destination list; a file that does not exist
    // yet is an empty list.
    void LoadDestDatabase();
    // Writes the entries the destination list shows to DestinationWordList in the chosen
    // order, when they changed. Returns false when they were to be written and were not
    // (a failure, or a file another program changed that the user keeps): the file is
    // then unchanged and the changes stay unsaved. A list without words is not written,
    // with a message, and counts as true.
    bool SaveDestFile();

    // Escape: the same as Cancel.
    void reject() override;

Q_SIGNALS:
    // The window was left while the game has no words: the receiver offers the Welcome
    // chooser, modeless.
    void wordListNeeded();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createControls();

    void openSource();
    void openDestination();
    void sourceClicked();
    void destinationClicked();
    void addWords();
    void deleteWords();
    void save();
    void saveAndExit(const QString &label);
    void cancel();
    void toggleSaveAlpha();
    void toggleSaveEntry();
    void showHelp();

    // Tells a list by the start readListStart() read of file: true for a list, converting
    // an old-format one first (after beforeConverting, with file closed) and reading its
    // start anew; false, with the message, for a file that is no list. Throws Failure when
    // a conversion fails.
    bool readableAsList(const QString &path, QFile &file, WordListFormat::ListStart &start,
                        const std::function<void()> &beforeConverting);
    void setSourceText(const QString &path);
    void setDestinationText(const QString &path);
    // A list's file name first and its folder after (a long folder is cut, the name is
    // not); the whole path in the tooltip.
    static void showPath(ElidedLabel *label, const QString &path);
    // The destination's changes, kept in step with UnsavedChanges.
    void setDestinationChanged(bool changed);
    // Writes the destination's entries to path; see SaveDestFile. With offerNewName, a
    // write that fails offers another name for the destination instead of the report.
    bool writeDestination(const QString &path, bool offerNewName = false);
    // Asks for another name for the destination and writes it there; that list is then
    // the destination. False when nothing was written.
    bool saveDestinationUnderNewName();
    // Before the lists are read again: false when the destination's unsaved changes are to
    // be kept on the screen instead (the same destination), after asking whether to save
    // them when another destination has been named meanwhile.
    bool mayReadListsAgain();
    // The words of rows of the source that the destination holds already.
    QStringList alreadyInDestination(const QList<int> &rows) const;
    void clearSource();
    void clearDestination();
    void setNoCurrentEntry(QListView *list);
    // Scrolls to row of the destination (when it exists) without selecting it; neither
    // list keeps a current entry.
    void bringDestinationRowIntoView(int row);
    void disableMoveButtons();

    ProgramState &m_state;
    bool m_placed = false;
    // True while one of the two list click handlers runs: a click that the handler's own
    // change of the other list raises is passed over.
    bool InListClick = false;

    QList<WordRecord> SourceTable;
    QList<WordRecord> DestinationTable;
    // The lists' languages as stored (empty when none); a new destination takes the
    // source's, so that the words keep the language they were written in.
    QString m_sourceLanguage;
    QString m_destinationLanguage;
    // The destination's changes not yet saved, and the file they belong to, as it was read.
    bool m_destinationChanged = false;
    QString m_loadedDestination;
    FileStamp m_destinationStamp;
    WordListModel *m_sourceItems = nullptr;
    WordListModel *m_destinationItems = nullptr;

    QFrame *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    ElidedLabel *SourceName = nullptr;
    QLabel *Label2 = nullptr;
    ElidedLabel *DestinationName = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QListView *DatabaseListBox = nullptr;
    QListView *CustomWordListBox = nullptr;
    QPushButton *AddButton = nullptr;
    QPushButton *DeleteButton = nullptr;
    QPushButton *OKCommand = nullptr;
    QPushButton *CancelCommand = nullptr;
    QFrame *Line1 = nullptr;

    QAction *OpenSourceMenu = nullptr;
    QAction *OpenDestinationMenu = nullptr;
    QAction *SaveAlphaMenu = nullptr;
    QAction *SaveEntryMenu = nullptr;
    QAction *SaveMenu = nullptr;
    QAction *ExitMenu = nullptr;
    QAction *HelpMenu = nullptr;
};
