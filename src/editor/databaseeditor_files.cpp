// The editor's files and ways out: the save, Save, Save As, Save and Exit, Cancel, the close box,
// Open, the save order, and Help.
#include "databaseeditor.h"

#include "wordlistbox.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/prompter.h"
#include "languages/listlanguage.h"
#include "ui/helprequester.h"
#include "ui/leavingquestion.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "ui/wordlistfolder.h"
#include "wordlists/filestamp.h"
#include "wordlists/listfile.h"
#include "wordlists/listkind.h"
#include "wordlists/samefile.h"
#include "wordlists/saveorder.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"
#include "wordlists/wordlistwriter.h"

#include <QAction>
#include <QFile>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

bool DatabaseEditor::SaveDatabase()
{
    WordList &list = m_state.wordList;
    if (list.CurrentWordList.isEmpty()) {
        // Nothing can be typed without a list (the entry buttons are off), but what the
        // box holds is never dropped without a word.
        if (list.DatabaseBox().count() == 0)
            return true;
        m_state.prompter.message(tr("No word list file is open, so these words cannot be saved."),
                                 Prompter::Icon::Warning);
        return false;
    }
    // A list nobody changed is not written: the file already holds what is shown.
    if (!m_state.UnsavedChanges)
        return true;
    return writeList(list.CurrentWordList);
}

bool DatabaseEditor::writeList(const QString &path)
{
    WordList &list = m_state.wordList;
    ErrorHandler handler(m_state.errors, u"WordLists.SaveDatabase"_s, ErrorHandler::AskToContinue);
    handler.on(Failure::IndexOutOfRange, ErrorHandler::Outcome::Continue);

    if (!handler.step([&] { list.WordListFile.close(); }))
        return false;
    QList<int> positions;
    const auto order = SaveAlphaMenu->isChecked() ? WordListFormat::SaveOrder::Alphabetical
                                                  : WordListFormat::SaveOrder::Entry;
    if (!handler.step([&] { positions = WordListFormat::savedPositions(list.DatabaseBox(), list.WordTable, order); }))
        return false;
    if (positions.isEmpty()) {
        m_state.prompter.message(tr("This word list does not contain any words. It will not be saved."));
        return true;
    }
    // Another program's version of the list is written over only when the user says so.
    if (path == list.CurrentWordList && list.CurrentWordListStamp.isOverwrittenBy(path)) {
        const Prompter::Answer answer = m_state.prompter.question(changedOnDiskQuestion(path), Prompter::Icon::Warning);
        m_state.errors.LastAnswer = answer;
        if (answer != Prompter::Yes)
            return false;
    }
    // The file is replaced whole or not at all. A write that failed leaves the file and
    // what the window shows as they were, still unsaved; the failure is logged, and the
    // user is offered another name instead of the report, since nothing else can keep
    // the words.
    try {
        auto header = WordListFormat::headerFor(list.WordTable, positions);
        header.language = list.LanguageCode;
        WordListFormat::write(path, header, list.WordTable, positions);
    } catch (const Failure &failure) {
        m_state.errors.ErrorSource = u"WordLists.SaveDatabase"_s;
        m_state.errors.ReportError(false, failure);
        return offerSaveAs(failure);
    }
    // Told once the window shows the list as saved.
    const QString warning = lookAlikeWarning(path, positions);
    handler.step([&] {
        m_state.UnsavedChanges = false;
        if (path != list.CurrentWordList) {
            list.CloseDatabase(list.CurrentWordList, list.WordListFile);
            list.CurrentWordList = path;
        }
        list.LoadDatabase();
    });
    if (!warning.isEmpty()) {
        m_warnedOfLookAlikeScripts << path;
        m_state.prompter.message(warning, Prompter::Icon::Warning);
    }
    return true;
}

QString DatabaseEditor::lookAlikeWarning(const QString &path, const QList<int> &positions) const
{
    if (m_warnedOfLookAlikeScripts.contains(path))
        return {};
    const QList<WordRecord> &table = m_state.wordList.WordTable;
    LetterCensus census;
    QStringList words;
    words.reserve(positions.size());
    for (const int position : positions) {
        const QString &word = table.at(position).Word;
        census.add(word);
        words << word.trimmed();
    }
    if (!census.mixesLookAlikeScripts())
        return {};
    const QStringList examples = ListLanguage::lookAlikeExamples(words);
    return examples.size() < 2
        //: After a save. %1 is a word of the list. The three letters in brackets are a Latin A,
        //: a Greek Alpha and a Cyrillic A: keep them as they are.
        ? tr("The words of this list mix scripts whose letters look alike (Latin A, Greek \u0391, Cyrillic \u0410), "
             "as in \u201c%1\u201d. The list was saved; the board shows the letters of each script on a row of their "
             "own, but a child may still take one for another.")
              .arg(examples.value(0))
        //: After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin
        //: A, a Greek Alpha and a Cyrillic A: keep them as they are.
        : tr("The words of this list mix scripts whose letters look alike (Latin A, Greek \u0391, Cyrillic \u0410), "
             "as in \u201c%1\u201d and \u201c%2\u201d. The list was saved; the board shows the letters of each script "
             "on a row of their own, but a child may still take one for another.")
              .arg(examples.at(0), examples.at(1));
}

bool DatabaseEditor::offerSaveAs(const Failure &failure)
{
    const Prompter::Answer answer = m_state.prompter.question(cannotSaveQuestion(failure), Prompter::Icon::Warning);
    m_state.errors.LastAnswer = answer;
    return answer == Prompter::Yes && saveUnderNewName();
}

bool DatabaseEditor::saveUnderNewName()
{
    WordList &list = m_state.wordList;
    Prompter::FileRequest request{tr("Save As"), wordListFileFilter(), m_state.dialogFolder(list.CurrentWordList),
                                  /*acceptNewName=*/true};
    request.acceptLabel = tr("Save");
    const std::optional<QString> chosen = m_state.prompter.openFile(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = QFileInfo(wordListFileName(*chosen)).absoluteFilePath();
    if (WordLists::namesSameFile(path, list.CurrentWordList)) {
        // The list's own name: Save As is Save, written even when nothing changed.
        return writeList(list.CurrentWordList);
    }
    if (!mayReplaceWithList(m_state, path))
        return false;
    return writeList(path);
}

void DatabaseEditor::saveAs()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    if (m_state.wordList.CurrentWordList.isEmpty()) {
        SaveDatabase();
        return;
    }
    const int remembered = DatabaseBox->selectedRow();
    saveUnderNewName();
    DatabaseBox->setFocus();
    const int count = m_state.wordList.DatabaseBox().count();
    DatabaseBox->selectRow(remembered < count ? remembered : count - 1);
}

void DatabaseEditor::save()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    const int remembered = DatabaseBox->selectedRow();
    SaveDatabase();
    DatabaseBox->setFocus();
    // Blank entries are not written, so the list may now be shorter: then the last
    // entry is selected.
    const int count = m_state.wordList.DatabaseBox().count();
    DatabaseBox->selectRow(remembered < count ? remembered : count - 1);
}

void DatabaseEditor::saveAndExit()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    const ActivationTracker::Hold hold(m_state.activation);
    writeSettings();
    // A list that could not be written keeps the window open with its words.
    if (!SaveDatabase())
        return;
    hide();
    if (m_state.wordList.WordCount <= 0)
        Q_EMIT wordListNeeded();
}

bool DatabaseEditor::confirmLeaving()
{
    if (!agreesToLeaveWithoutSaving(m_state))
        return false;
    m_state.UnsavedChanges = false;
    hide();
    m_state.wordList.LoadDatabase();
    return true;
}

void DatabaseEditor::cancelCommand()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    const ActivationTracker::Hold hold(m_state.activation);
    if (m_state.UnsavedChanges) {
        if (!confirmLeaving())
            return;
    } else {
        hide();
    }
    if (m_state.wordList.WordCount <= 0)
        Q_EMIT wordListNeeded();
}

void DatabaseEditor::closeEvent(QCloseEvent *event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    const QScopedValueRollback busy(m_busy, true);
    const ActivationTracker::Hold hold(m_state.activation);
    if (m_state.UnsavedChanges) {
        if (!confirmLeaving()) {
            event->ignore();
            return;
        }
        if (m_state.wordList.WordCount <= 0)
            Q_EMIT wordListNeeded();
    }
    // Closed from its title bar, the window goes; its next use creates it afresh.
    event->accept();
    hide();
    deleteLater();
}

void DatabaseEditor::open()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    WordList &list = m_state.wordList;
    // The list being edited is saved first; one that could not be saved stays open.
    if (!list.CurrentWordList.isEmpty() && !SaveDatabase())
        return;

    ErrorHandler handler(m_state.errors, u"DatabaseEditor.OpenMenu_Click"_s, ErrorHandler::AskToContinue);
    const auto step = [&](auto &&run) {
        try {
            run();
            return true;
        } catch (const Failure &failure) {
            m_state.prompter.message(tr("Error loading from file."));
            return handler.handle(failure);
        }
    };
    std::optional<QString> chosen;
    if (!step([&] {
            Prompter::FileRequest request{tr("Open"), wordListFileFilter(), m_state.dialogFolder(list.CurrentWordList)};
            // A new name is welcome: the list comes into being at its first save.
            request.acceptNewName = true;
            chosen = m_state.prompter.openFile(request);
        }))
        return;
    if (!chosen)
        return; // cancelled: nothing to say
    chosen = wordListFileName(*chosen);
    // A file that cannot be read as a list is not opened: the list being edited stays, so
    // that nothing is typed into a list that has no file to go to.
    if (const std::optional<QString> refusal = whyNotAList(*chosen)) {
        m_state.prompter.message(*refusal, Prompter::Icon::Warning);
        return;
    }
    if (!step([&] { list.CloseDatabase(list.CurrentWordList, list.WordListFile); }))
        return;
    if (!step([&] {
            list.CurrentWordList.clear();
            list.CurrentWordList = *chosen;
        }))
        return;
    if (!step([&] {
            if (!list.CurrentWordList.isEmpty())
                EnableRecordButtons();
            else
                DisableRecordButtons();
        }))
        return;
    if (!step([&] { list.LoadDatabase(); }))
        return;
    // An old list that could not be converted was refused by the load: no list is open.
    if (list.CurrentWordList.isEmpty()) {
        DisableRecordButtons();
        showFileName(QString());
        return;
    }
    step([&] { AddButton->setFocus(); });
}

std::optional<QString> DatabaseEditor::whyNotAList(const QString &path)
{
    // Read only as far as tells the file's kind: a list is read whole once, by the load.
    WordListFormat::ListKind kind = WordListFormat::ListKind::NotAList;
    try {
        QFile file;
        kind = WordListFormat::readListStart(file, path).kind;
    } catch (const Failure &failure) {
        // A name that is free makes a new list at its first save.
        if (failure.number() == Failure::FileNotFound)
            return std::nullopt;
        return tr("%1 was not opened: %2").arg(path, failure.description());
    }
    if (kind == WordListFormat::ListKind::NotAList)
        return WordListFormat::notAListMessage(path) + u'.';
    return std::nullopt;
}

void DatabaseEditor::toggleSaveOrder(QAction *clicked, QAction *other)
{
    // The clicked item has already inverted its tick; exactly one of the two ends up ticked.
    other->setChecked(!clicked->isChecked());
    // The choice is kept however the editor is left, not only by Save and Exit.
    writeSettings();
}

void DatabaseEditor::showHelp()
{
    // The help requester tells the user itself when help cannot be shown.
    passOverFailure([&] {
        m_state.help->showHelp(HelpRequester::helpFileName(), HelpRequester::Command::Context, 540);
    });
}
