#pragma once

#include "diagnostics/failure.h"
#include "filestamp.h"
#include "utf8check.h"
#include "wordrecord.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class ErrorReporter;
class Prompter;
class QItemSelectionModel;
class TraceLog;
class WordListModel;

// The current word list, shared by the game, the editor and the list tools: the
// table read from the file named by CurrentWordList, and the procedures that load,
// close and convert it. The editor's word list box is a view over DatabaseBox().
class WordList : public QObject
{
    Q_OBJECT

public:
    WordList(TraceLog &log, ErrorReporter &errors, Prompter &prompter, QString programFolder,
             QObject *parent = nullptr);
    ~WordList() override;

    // Full path of the list in use; empty when there is none.
    QString CurrentWordList;
    // The entries of the current list, indexed from 0; WordCount entries after a load.
    QList<WordRecord> WordTable;
    // The header's entry count of the list last loaded (0 for a missing file).
    qint16 WordCount = 0;
    qint16 LongestWordLength = 0;
    qint16 LongestDefinitionLength = 0;
    // The language the teacher set for the list (a BCP-47 code, as the file keeps it), or
    // empty: then the list's letters tell it (ListLanguage::resolve). A save writes it.
    QString LanguageCode;
    // Set when a loaded list's header reports a word longer than 20 characters;
    // reported and cleared by the main window.
    bool LongWordsFound = false;
    // The current list's file, left open for reading by LoadDatabase.
    QFile WordListFile;
    // The file as LoadDatabase read it (not existing for a missing file): a save asks
    // before it writes over a file that has changed since.
    FileStamp CurrentWordListStamp;

    // The editor's word list box: the trimmed words in file order, each with the index
    // of its WordTable entry as item data; and its selection.
    WordListModel &DatabaseBox() const { return *m_databaseBox; }
    QItemSelectionModel &DatabaseBoxSelection() const { return *m_databaseBoxSelection; }

    // Reads the file named by CurrentWordList into WordTable and DatabaseBox, converting
    // a file of the old format first. A missing file gives an empty list; a file that
    // cannot be opened leaves the list as it was. A file that is no list (not a regular
    // file, too large, neither format, or an old list that could not be converted) is
    // left unchanged: the user is told why, and CurrentWordList and the list are emptied.
    // Once the file is open the previous list is emptied at once, so it is empty while a
    // conversion runs.
    void LoadDatabase();
    // Closes file when path is not empty.
    void CloseDatabase(const QString &path, QFile &file);
    // Clears the game board and the per-game counters: no game is in progress.
    void InitializeVariables();
    // Converts the old-format file at path in place, keeping DB.TMP in the program's folder.
    // A failure is logged under "WordLists.UpdateDatabase", ends the conversion and is
    // returned; the file at path is then unchanged. Empty when the file was converted.
    std::optional<Failure> UpdateDatabase(const QString &path);

    QString programFolder() const { return m_programFolder; }

    // Tells the user that the list at path, as stamp shows it, holds bytes that are not
    // UTF-8, the first at place: they show as U+FFFD, which a save would keep. Told once
    // for a file as it is, whichever window read it; a file changed since is another.
    void warnOfBytesNotUtf8(const QString &path, const FileStamp &stamp, const WordListFormat::NotUtf8 &place);

Q_SIGNALS:
    // InitializeVariables ran: the game hides its gallows, disables its tiles, hides its
    // word slots and empties its counters and used-word history.
    void variablesInitialized();
    // The editor's WordBox and DefinitionBox are to show the empty string.
    void entryBoxesCleared();
    // A list file was loaded: "Restart Game" is enabled and both the editor's Label4 and
    // the main window's DatabaseLabel show path.
    void listLoaded(const QString &path);

private:

    // Empties the list box, the entry boxes and the table: WordCount 0, no entries.
    void clearList();
    // The missing-file steps of a load: an empty list box and boxes, WordCount 0 and a
    // single empty table entry; the labels are left as they were.
    void clearForMissingFile();
    // A file that is no list: nothing is loaded, the user is told reason.
    void refuse(const QString &reason);

    TraceLog &m_log;
    ErrorReporter &m_errors;
    Prompter &m_prompter;
    // The files warned of for bytes that are not UTF-8, each as it was then: a window
    // reads at most two lists, so the list stays short.
    QList<std::pair<QString, FileStamp>> m_warnedNotUtf8;
    QString m_programFolder;
    WordListModel *m_databaseBox = nullptr;
    QItemSelectionModel *m_databaseBoxSelection = nullptr;
};
