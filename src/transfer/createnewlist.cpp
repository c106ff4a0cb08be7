#include "createnewlist.h"

#include "diagnostics/errorhandler.h"
#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"
#include "languages/listlanguage.h"
#include "ui/programstate.h"
#include "ui/twips.h"
#include "ui/windowcentring.h"
#include "ui/wordlistfolder.h"
#include "wordlists/listfile.h"
#include "wordlists/samefile.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The existence test, made as reading a list looks at its file: at once, so that a pipe
// given as the name cannot hold the dialog. A file that cannot be found is new
// (FileNotFound), in a folder that does not exist as well; what is no regular file is
// refused (InvalidFileFormat); one that cannot be looked at is a failure of its own.
void testExists(const QString &path)
{
    try {
        WordListFormat::checkListFile(path);
    } catch (const Failure &failure) {
        if (failure.number() == Failure::PathNotFound)
            throw Failure::fileNotFound(path);
        throw;
    }
}

// A name that can be no list (a folder, a pipe, a device) is refused with the reason;
// the dialog stays open for another name.
ErrorHandler::Action refuseName(Prompter &prompter, QString &name)
{
    return [&prompter, &name](const Failure &failure) {
        name.clear();
        prompter.message(failure.description() + u'.', Prompter::Icon::Warning);
        return ErrorHandler::Outcome::Leave;
    };
}

} // namespace

CreateNewList::CreateNewList(ProgramState &state, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
{
    setObjectName(u"CreateNewList"_s);
    setWindowTitle(tr("Create a New Word List"));

    CreateOption0 = new QRadioButton(tr("Create by &entering words"), this);
    CreateOption1 = new QRadioButton(tr("Create by &transferring words from another word list"), this);
    OKCommand = new QPushButton(tr("OK"), this);
    CancelCommand = new QPushButton(tr("Cancel"), this);
    CreateOption0->setObjectName(u"CreateOption0"_s);
    CreateOption1->setObjectName(u"CreateOption1"_s);
    OKCommand->setObjectName(u"OKCommand"_s);
    CancelCommand->setObjectName(u"CancelCommand"_s);
    OKCommand->setDefault(true);

    auto *options = new QButtonGroup(this);
    options->addButton(CreateOption0);
    options->addButton(CreateOption1);
    CreateOption0->setChecked(true);

    // 6270 x 1620 twips: the two options on the left, OK and Cancel at the top right.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(Twips::toPixels(480), Twips::toPixels(120), Twips::toPixels(330), Twips::toPixels(240));
    layout->setHorizontalSpacing(Twips::toPixels(285));
    auto *optionColumn = new QVBoxLayout;
    optionColumn->addSpacing(Twips::toPixels(300));
    optionColumn->addWidget(CreateOption0);
    optionColumn->addSpacing(Twips::toPixels(105));
    optionColumn->addWidget(CreateOption1);
    optionColumn->addStretch();
    layout->addLayout(optionColumn, 0, 0, 3, 1);
    layout->addWidget(OKCommand, 0, 1);
    layout->addWidget(CancelCommand, 1, 1);
    layout->setRowStretch(2, 1);
    OKCommand->setMinimumSize(Twips::size(1200, 375));
    CancelCommand->setMinimumSize(Twips::size(1200, 375));
    setMinimumSize(Twips::size(6270, 1620) - QSize(0, 30));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKCommand, &QPushButton::clicked, this, &CreateNewList::okClicked);
    connect(CancelCommand, &QPushButton::clicked, this, &CreateNewList::reject);
    m_state.activation.track(this, this);
}

void CreateNewList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred over the game when it is first shown (on the screen when it has no window
    // under it), so that it and the file dialogs it opens come up where the user looks.
    if (m_placed)
        return;
    m_placed = true;
    if (parentWidget())
        centreWindow(this, parentWidget()->window()->frameGeometry().center());
    else if (const QScreen *screen = this->screen())
        centreWindow(this, screen->availableGeometry().center());
}

void CreateNewList::activateEvent()
{
    raise();
    activateWindow();
}

void CreateNewList::reject()
{
    hide();
    Q_EMIT cancelled();
    if (m_state.wordList.WordCount <= 0)
        Q_EMIT wordListNeeded();
}

void CreateNewList::okClicked()
{
    m_state.CreatingNewList = true;
    // However OK is left, a game may start again when the main window becomes active.
    const auto done = qScopeGuard([this] { m_state.CreatingNewList = false; });
    if (CreateOption0->isChecked())
        createByEnteringWords();
    else
        createByTransferringWords();
}

namespace {

// The file dialog of both paths: an open dialog that also takes a name that does not
// exist yet and asks nothing about overwriting, since nothing is written here. It opens
// in folder. A new name typed without an extension is a .DAT list. Cancelling is a
// failure.
QString askForNewName(Prompter &prompter, const QString &folder)
{
    Prompter::FileRequest request{QObject::tr("Enter a name for the new file"), wordListFileFilter(), folder,
                                  /*acceptNewName=*/true};
    request.acceptLabel = CreateNewList::tr("Create");
    const auto chosen = prompter.openFile(request);
    if (!chosen)
        throw Failure::dialogCancelled();
    return wordListFileName(*chosen);
}

} // namespace

bool CreateNewList::askForName(ErrorHandler &handler, const QString &folder, QString &path)
{
    // The name comes first: until one is given the game keeps its list, and a game in
    // progress goes on when the dialog is cancelled.
    if (!handler.step([&] { path = askForNewName(m_state.prompter, folder); }))
        return false;
    if (path.isEmpty()) {
        m_state.prompter.message(tr("You must enter the name for the new file."));
        return false;
    }
    return true;
}

void CreateNewList::createByEnteringWords()
{
    WordList &list = m_state.wordList;
    Prompter &prompter = m_state.prompter;
    // The list in use is closed below; its folder is where the new one most likely goes.
    const QString folder = m_state.dialogFolder(list.CurrentWordList);
    // A failed existence test counts as an existing file unless it found no file.
    bool exists = true;
    ErrorHandler handler(m_state.errors, u"CreateNewList.OKCommand_Click"_s, ErrorHandler::AskToContinue);
    handler.on(Failure::DialogCancelled, ErrorHandler::Outcome::LogThenLeave);
    handler.on(Failure::FileNotFound, [&](const Failure &) {
        exists = false;
        return ErrorHandler::Outcome::LogThenContinue;
    });
    // A name refused is refused before the game's list is touched: the game keeps it.
    QString path;
    handler.on(Failure::InvalidFileFormat, refuseName(prompter, path));

    if (!askForName(handler, folder, path))
        return;
    if (!handler.step([&] { testExists(path); }))
        return;
    // A new list is in the language of the list it follows, the one set for it or the one
    // its words tell: a teacher's next list is mostly in the same language. The editor shows
    // it, to be changed there.
    LetterCensus census;
    for (const WordRecord &record : std::as_const(list.WordTable))
        census.add(record.Word);
    const QString language = ListLanguage::ofList(list.LanguageCode, census).code();
    if (!handler.step([&] {
            // The list the game plays is set aside for the new one, to go back to should
            // the new one be left without words.
            if (list.WordCount > 0 && !list.CurrentWordList.isEmpty())
                Q_EMIT listSetAside(list.CurrentWordList);
            list.CloseDatabase(list.CurrentWordList, list.WordListFile);
            list.CurrentWordList.clear();
            list.InitializeVariables();
            list.CurrentWordList = path;
        }))
        return;
    if (!handler.step([&] {
            list.DatabaseBox().clear();
            Q_EMIT editorFileNamed(path);
        }))
        return;
    if (exists && !handler.step([&] { prompter.message(tr("%1 already exists. Opening existing file.").arg(path)); }))
        return;
    if (!handler.step([&] { list.LoadDatabase(); }))
        return;
    // A list that exists has the language it has.
    if (!exists)
        list.LanguageCode = language;
    if (!handler.step([&] { hide(); }))
        return;
    handler.step([&] { Q_EMIT editorRequested(); });
}

void CreateNewList::createByTransferringWords()
{
    WordList &list = m_state.wordList;
    Prompter &prompter = m_state.prompter;
    bool exists = true;
    ErrorHandler handler(m_state.errors, u"CreateNewList.OKCommand_Click"_s, ErrorHandler::AskToContinue);
    handler.on(Failure::DialogCancelled, ErrorHandler::Outcome::LogThenLeave);
    handler.on(Failure::FileNotFound, [&](const Failure &) {
        exists = false;
        return ErrorHandler::Outcome::LogThenContinue;
    });
    QString path;
    handler.on(Failure::InvalidFileFormat, refuseName(prompter, path));

    if (!askForName(handler, m_state.dialogFolder(list.CurrentWordList), path))
        return;
    // The words are copied from the list the game plays: it cannot be the new list too.
    if (WordLists::namesSameFile(path, list.CurrentWordList)) {
        prompter.message(tr("%1 is the word list being played, and the words are copied from it. Choose another "
                            "name for the new word list.")
                             .arg(path));
        return;
    }
    if (!handler.step([&] { testExists(path); }))
        return;
    // The current list stays: it becomes the transfer window's source.
    if (!handler.step([&] {
            list.InitializeVariables();
            m_state.DestinationWordList = path;
        }))
        return;
    if (exists && !handler.step([&] { prompter.message(tr("%1 already exists. Opening existing file.").arg(path)); }))
        return;
    if (!handler.step([&] { list.DatabaseBox().clear(); }))
        return;
    if (!handler.step([&] { hide(); }))
        return;
    handler.step([&] { Q_EMIT transferRequested(); });
}
