#pragma once

#include "activationtracker.h"
#include "helprequester.h"
#include "settingsstore.h"
#include "wordlistfolder.h"

#include "diagnostics/errorreporter.h"
#include "diagnostics/tracelog.h"
#include "wordlists/wordlist.h"

#include <QString>
#include <QStringList>

class Prompter;
class Speaker;

// The state the whole program shares for the run: the program's folder, the trace log
// and error reports, the settings store, the current word list and the flags that
// windows hand to one another. Created once by main() (or by a test) and passed to
// every window that needs it.
struct ProgramState
{
    // dataFolder: where LogFile.Txt and DB.TMP are written; the program's folder when empty.
    ProgramState(QString folder, Prompter &prompter, QStringList arguments = {},
                 SettingsStore store = SettingsStore(), QString dataFolder = {});

    // The folder that holds the executable and the sample list.
    const QString programFolder;
    // The folder of the trace log and the conversion backup (see writableProgramFolder).
    const QString dataFolder;
    Prompter &prompter;
    // The command-line arguments, without the program's name.
    const QStringList arguments;

    TraceLog log;
    ErrorReporter errors;
    SettingsStore settings;
    // The language the program speaks ("en", "de"): the Welcome chooser offers its sample list.
    QString language = QStringLiteral("en");
    WordList wordList;
    ActivationTracker activation;

    // Where every help request goes: the program's help viewer, or a recorder in tests.
    // Shows nothing until one is set.
    HelpRequester *help = &noHelp;
    NoHelp noHelp;

    // What the game says aloud goes through this: the program's speech engines, or a
    // recorder in tests. Without one the game has no voice and says why.
    Speaker *speaker = nullptr;

    // True while the OK of the Create a New Word List dialog runs.
    bool CreatingNewList = false;
    // Full path of the transfer window's destination list; empty when there is none. Kept
    // for the rest of the run, never stored.
    QString DestinationWordList;
    // The list open in the editor or the transfer window's destination has unsaved changes.
    bool UnsavedChanges = false;

    // Whether the user may write in a folder, which decides where file dialogs open.
    // Tests stand in for the system's check, which the superuser always passes.
    FolderAccess mayWriteIn = userMayWriteIn;

    // The folder every word list file dialog opens in, for the list at list (see
    // wordListFolder).
    QString dialogFolder(const QString &list) const { return wordListFolder(list, mayWriteIn); }

    // The whole command line as one text, blanks trimmed: the list to open at start, as
    // an absolute path, so that it is found again from any folder once it is stored.
    QString commandLineList() const;
};
