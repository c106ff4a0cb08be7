#include "editor/databaseeditor.h"
#include "game/boardview.h"
#include "game/gameboard.h"
#include "game/lettertile.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"
#include "transfer/createnewlist.h"
#include "transfer/customwordlisteditor.h"
#include "ui/programstate.h"
#include "languages/listlanguage.h"
#include "wordlists/fieldreader.h"
#include "wordlists/wordlistmodel.h"
#include "wordlists/wordlistwriter.h"

#include "support/controls.h"
#include "support/modalwindow.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "support/userfolders.h"
#include "support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using TestLists::ofWords;

namespace {

// The dialog as the Game menu shows it, over a game that plays the list GAME.DAT.
struct NewList
{
    NewList()
    {
        gameList = f.folders.write(u"GAME.DAT"_s, ofWords({"ant", "bee", "cat"}));
        f.state.wordList.CurrentWordList = gameList;
        f.state.wordList.LoadDatabase();
        dialog.show();
        f.state.activation.settle();
    }

    void choose(int option, const std::optional<QString> &name)
    {
        control<QRadioButton>(&dialog, u"CreateOption%1"_s.arg(option))->click();
        f.prompter.queueOpenFile(name);
        QTest::mouseClick(control<QPushButton>(&dialog, u"OKCommand"_s), Qt::LeftButton);
    }

    ProgramFixture f;
    QString gameList;
    CreateNewList dialog{f.state};
    QSignalSpy editor{&dialog, &CreateNewList::editorRequested};
    QSignalSpy transfer{&dialog, &CreateNewList::transferRequested};
};

// The program through its real windows, started on the list GAME.DAT with a game in
// progress in which Q, in none of its words, was a miss.
struct RunningGame
{
    RunningGame()
    {
        gameList = f.storeList(u"GAME.DAT"_s, ofWords({"ant", "bee", "cat"}));
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(windows.mainWindow() && !windows.mainWindow()->firstActivate());
        QTRY_VERIFY(main().board().isPlaying());
        QTest::mouseClick(main().view()->tile('Q' - 'A'), Qt::LeftButton);
        word = main().board().GameWord;
    }

    MainWindow &main() const { return *windows.mainWindow(); }
    // Waits, as a user would before the next click, until window is the program's
    // active window and has done what becoming active does.
    [[nodiscard]] bool isActiveAtLast(const QWidget *window) const
    {
        return QTest::qWaitFor([&] {
            return f.state.activation.activeWindow() == window && !f.state.activation.isActivating(window);
        });
    }
    [[nodiscard]] bool backAtTheGame() const { return isActiveAtLast(&main()); }
    // The dialog from the Game menu, once it is up; null when it does not come.
    CreateNewList *openDialog() const
    {
        control<QAction>(&main(), u"CreateNewMenu"_s)->trigger();
        return isActiveAtLast(windows.createNewList()) ? windows.createNewList() : nullptr;
    }
    void ok(CreateNewList *dialog, int option, const std::optional<QString> &name)
    {
        control<QRadioButton>(dialog, u"CreateOption%1"_s.arg(option))->click();
        f.prompter.queueOpenFile(name);
        QTest::mouseClick(control<QPushButton>(dialog, u"OKCommand"_s), Qt::LeftButton);
    }

    ProgramFixture f;
    ProgramWindows windows{f.state};
    QString gameList;
    QString word;
};

} // namespace

class TestCreateNewList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewNameIsHandedOnWithoutCreatingAFile_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("entering_words") << 0;
        QTest::newRow("transferring_words") << 1;
    }

    void aNewNameIsHandedOnWithoutCreatingAFile()
    {
        QFETCH(int, option);
        NewList n;
        const QString name = n.f.folders.file(u"NEW.DAT"_s);
        bool creatingWhileAsking = false;
        n.f.prompter.whileShown = [&](const ScriptedPrompter::Call &) { creatingWhileAsking = n.f.state.CreatingNewList; };
        n.choose(option, name);

        QVERIFY(creatingWhileAsking);
        QVERIFY(!n.f.state.CreatingNewList);
        QVERIFY(n.dialog.isHidden());
        QVERIFY(n.f.prompter.messages().isEmpty());
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(n.f.state.wordList.DatabaseBox().count(), 0);
        const Prompter::FileRequest request = n.f.prompter.fileRequests().constFirst();
        QCOMPARE(request.title, u"Enter a name for the new file"_s);
        QCOMPARE(request.filter, u"Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*"_s);
        QVERIFY(request.acceptNewName);
        if (option == 0) {
            QCOMPARE(n.f.state.wordList.CurrentWordList, name);
            QCOMPARE(n.f.state.wordList.WordCount, 0);
            QCOMPARE(n.editor.count(), 1);
            QCOMPARE(n.transfer.count(), 0);
        } else {
            QCOMPARE(n.f.state.DestinationWordList, name);
            QCOMPARE(n.f.state.wordList.CurrentWordList, n.gameList);
            QCOMPARE(n.transfer.count(), 1);
            QCOMPARE(n.editor.count(), 0);
        }
    }

    void theNameIsAskedForBesideTheListInUseElseInTheDocumentsFolder_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("listInUse");
        QTest::addColumn<QString>("folderAccess");
        QTest::addColumn<bool>("besideTheList");
        QTest::newRow("entering_words_beside_the_list") << 0 << true << u"writable"_s << true;
        QTest::newRow("transferring_words_beside_the_list") << 1 << true << u"writable"_s << true;
        QTest::newRow("entering_words_without_a_list") << 0 << false << u"writable"_s << false;
        QTest::newRow("transferring_words_without_a_list") << 1 << false << u"writable"_s << false;
        // The list installed with the program, in a folder no user may write: the check
        // answers no for it, as it does for every user but the superuser.
        QTest::newRow("entering_words_list_in_a_folder_denied") << 0 << true << u"denied"_s << false;
        QTest::newRow("transferring_words_list_in_a_folder_denied") << 1 << true << u"denied"_s << false;
        // The same through the system's own check: a read-only folder.
        QTest::newRow("entering_words_list_in_a_read_only_folder") << 0 << true << u"read_only"_s << false;
    }

    void theNameIsAskedForBesideTheListInUseElseInTheDocumentsFolder()
    {
        QFETCH(int, option);
        QFETCH(bool, listInUse);
        QFETCH(QString, folderAccess);
        QFETCH(bool, besideTheList);
        if (folderAccess == u"read_only"_s && geteuid() == 0)
            QSKIP("the superuser may write into read-only folders; the rows with the check denied show the rule");
        const UserFolders user;
        NewList n;
        if (!listInUse) {
            n.f.state.wordList.CurrentWordList.clear();
            n.f.state.wordList.InitializeVariables();
        }
        const QString programFolder = n.f.folders.programFolder();
        if (folderAccess == u"denied"_s)
            n.f.state.mayWriteIn = [&](const QString &folder) { return QDir(folder) != QDir(programFolder); };
        const QFile::Permissions permissions = QFile::permissions(programFolder);
        if (folderAccess == u"read_only"_s)
            QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        n.choose(option, std::nullopt);
        QFile::setPermissions(programFolder, permissions);
        QCOMPARE(n.f.prompter.fileRequests().size(), 1);
        const QString folder = n.f.prompter.fileRequests().constFirst().initialPath;
        QCOMPARE(QDir(folder), QDir(besideTheList ? programFolder : user.documents()));
    }

    void aNewNameTypedWithoutAnExtensionIsADatList_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("entering_words_cyrillic") << 0 << u"животные"_s << u"животные.DAT"_s;
        QTest::newRow("transferring_words_cyrillic") << 1 << u"животные"_s << u"животные.DAT"_s;
        QTest::newRow("entering_words_in_a_subfolder") << 0 << u"Classroom/zwierzeta"_s << u"Classroom/zwierzeta.DAT"_s;
        QTest::newRow("entering_words_with_an_extension") << 0 << u"birds.txt"_s << u"birds.txt"_s;
        QTest::newRow("entering_words_lower_case_dat") << 0 << u"birds.dat"_s << u"birds.dat"_s;
        QTest::newRow("entering_words_hidden_name") << 0 << u".birds"_s << u".birds.DAT"_s;
    }

    void aNewNameTypedWithoutAnExtensionIsADatList()
    {
        QFETCH(int, option);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        NewList n;
        QDir(n.f.folders.programFolder()).mkdir(u"Classroom"_s);
        n.choose(option, n.f.folders.file(typed));
        const QString expected = n.f.folders.file(saved);
        QCOMPARE(option == 0 ? n.f.state.wordList.CurrentWordList : n.f.state.DestinationWordList, expected);
        // The file dialog says what choosing the name does.
        QCOMPARE(n.f.prompter.fileRequests().constFirst().acceptLabel, u"Create"_s);
    }

    // Entering words empties the editor's box before the message, transferring after it.
    void anExistingListIsAnnouncedAndOpenedUnchanged_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("boxEmptyAtMessage");
        QTest::newRow("entering_words") << 0 << true;
        QTest::newRow("transferring_words") << 1 << false;
    }

    void anExistingListIsAnnouncedAndOpenedUnchanged()
    {
        QFETCH(int, option);
        QFETCH(bool, boxEmptyAtMessage);
        NewList n;
        const QByteArray bytes = ofWords({"owl", "emu"});
        const QString existing = n.f.folders.write(u"OLD.DAT"_s, bytes);
        int boxAtMessage = -1;
        n.f.prompter.whileShown = [&](const ScriptedPrompter::Call &call) {
            if (call.kind == ScriptedPrompter::Kind::Message)
                boxAtMessage = n.f.state.wordList.DatabaseBox().count();
        };
        n.choose(option, existing);
        QCOMPARE(n.f.prompter.messages(), QStringList{existing + u" already exists. Opening existing file."_s});
        QCOMPARE(boxAtMessage == 0, boxEmptyAtMessage);
        QCOMPARE(n.f.folders.read(u"OLD.DAT"_s), bytes);
        if (option == 0)
            QCOMPARE(n.f.state.wordList.WordCount, 2);
        else
            QCOMPARE(n.f.state.DestinationWordList, existing);
    }

    // A name that can be no list is refused at once with the reason, and the dialog stays
    // for another: a pipe must not hold it waiting for a writer.
    void aNameThatIsNoRegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        for (const int option : {0, 1}) {
            const char *way = option == 0 ? "entering_words" : "transferring_words";
            QTest::addRow("%s_pipe", way) << option << u"pipe"_s << u"is not a regular file"_s;
            QTest::addRow("%s_folder", way) << option << u"folder"_s << u"is a folder"_s;
        }
    }
    void aNameThatIsNoRegularFileIsRefusedAtOnce()
    {
        QFETCH(int, option);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        NewList n;
        const QString name = n.f.folders.file(u"NEW.DAT"_s);
        if (kind == u"pipe"_s)
            QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(name));

        Watchdog watchdog;
        n.choose(option, name);
        QCOMPARE(n.f.prompter.messages().size(), 1);
        QVERIFY2(n.f.prompter.messages().constFirst().startsWith(name + u' ' + reason),
                 qPrintable(n.f.prompter.messages().constFirst()));
        QVERIFY(n.dialog.isVisible());
        QVERIFY(!n.f.state.CreatingNewList);
        QCOMPARE(n.editor.count() + n.transfer.count(), 0);
        QVERIFY(n.f.state.DestinationWordList.isEmpty());
        // The game keeps its list.
        QCOMPARE(n.f.state.wordList.CurrentWordList, n.gameList);
        QCOMPARE(n.f.state.wordList.WordCount, 3);
    }

    // Until a name is given nothing changes: the game keeps its list and its board.
    void cancellingTheFileDialogLeavesTheDialogOpenAndTheGameAsItWas_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("entering_words") << 0;
        QTest::newRow("transferring_words") << 1;
    }

    void cancellingTheFileDialogLeavesTheDialogOpenAndTheGameAsItWas()
    {
        QFETCH(int, option);
        NewList n;
        QSignalSpy boardCleared(&n.f.state.wordList, &WordList::variablesInitialized);
        n.choose(option, std::nullopt);
        QVERIFY(n.dialog.isVisible());
        QVERIFY(!n.f.state.CreatingNewList);
        // Only logged: nothing is asked or shown.
        QCOMPARE(n.f.prompter.calls().size(), 1);
        QCOMPARE(n.f.state.wordList.CurrentWordList, n.gameList);
        QCOMPARE(n.f.state.wordList.WordCount, 3);
        QVERIFY(n.f.state.wordList.WordListFile.isOpen());
        QCOMPARE(boardCleared.count(), 0);
        QCOMPARE(n.f.state.DestinationWordList, QString());
        QCOMPARE(n.editor.count() + n.transfer.count(), 0);
    }

    // Words are copied from the game's list, so it cannot be named as the new list to
    // copy them into, by any name: the dialog says so and stays for another name.
    void theGamesOwnListIsRefusedAsTheListToTransferInto_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("its path") << u"GAME.DAT"_s;
        QTest::newRow("another name for it") << u"./sub/../GAME.DAT"_s;
    }

    void theGamesOwnListIsRefusedAsTheListToTransferInto()
    {
        QFETCH(QString, spelling);
        NewList n;
        QVERIFY(QDir(n.f.folders.programFolder()).mkdir(u"sub"_s));
        const QString name = n.f.folders.programFolder() + u'/' + spelling;
        n.choose(1, name);
        QCOMPARE(n.f.prompter.messages(),
                 QStringList{name + u" is the word list being played, and the words are copied from it. Choose "
                                    "another name for the new word list."_s});
        QVERIFY(n.dialog.isVisible());
        QCOMPARE(n.transfer.count(), 0);
        QCOMPARE(n.f.state.DestinationWordList, QString());
        QCOMPARE(n.f.state.wordList.CurrentWordList, n.gameList);
        QCOMPARE(n.f.state.wordList.WordCount, 3);
        QVERIFY(!n.f.state.CreatingNewList);
    }

    void anEmptyNameIsRefusedWithAMessage()
    {
        NewList n;
        n.choose(1, QString());
        QCOMPARE(n.f.prompter.messages(), QStringList{u"You must enter the name for the new file."_s});
        QVERIFY(!n.f.state.CreatingNewList);
        QCOMPARE(n.transfer.count(), 0);
    }

    void theChoiceOfOptionIsKeptWhileHidden()
    {
        NewList n;
        control<QRadioButton>(&n.dialog, u"CreateOption1"_s)->click();
        QTest::mouseClick(control<QPushButton>(&n.dialog, u"CancelCommand"_s), Qt::LeftButton);
        QVERIFY(n.dialog.isHidden());
        n.dialog.show();
        QVERIFY(control<QRadioButton>(&n.dialog, u"CreateOption1"_s)->isChecked());
    }

    void cancelAsksForTheWelcomeChooserOnlyWhenTheGameHasNoWords_data()
    {
        QTest::addColumn<bool>("gameHasWords");
        QTest::newRow("words") << true;
        QTest::newRow("no_words") << false;
    }

    void cancelAsksForTheWelcomeChooserOnlyWhenTheGameHasNoWords()
    {
        QFETCH(bool, gameHasWords);
        NewList n;
        if (!gameHasWords) {
            n.f.state.wordList.CurrentWordList = n.f.folders.file(u"NOSUCH.DAT"_s);
            n.f.state.wordList.LoadDatabase();
        }
        QSignalSpy welcome(&n.dialog, &CreateNewList::wordListNeeded);
        QTest::mouseClick(control<QPushButton>(&n.dialog, u"CancelCommand"_s), Qt::LeftButton);
        QVERIFY(n.dialog.isHidden());
        QCOMPARE(welcome.count(), gameHasWords ? 0 : 1);
    }

    // Through the real windows: the first start's chooser, the dialog over it, and the
    // transfer window that comes up usable once the chooser has closed.
    void fromTheFirstStartsChooserTheTransferWindowComesUpUsable()
    {
        ProgramFixture f;
        f.state.wordList.CurrentWordList.clear();
        const QString name = f.folders.file(u"LESSON.DAT"_s);
        f.prompter.queueOpenFile(name);
        ProgramWindows windows(f.state);
        ModalWindowDriver dialog(f.state.activation, u"CreateNewList"_s, [](QWidget &window) {
            control<QRadioButton>(&window, u"CreateOption1"_s)->click();
            QTest::mouseClick(control<QPushButton>(&window, u"OKCommand"_s), Qt::LeftButton);
        });
        ModalWindowDriver chooser(f.state.activation, u"Welcome"_s, [](QWidget &welcome) {
            control<QRadioButton>(&welcome, u"Option3"_s)->click();
            QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        });
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(windows.transferWindow() && windows.transferWindow()->isVisible());
        QVERIFY(chooser.done());
        QVERIFY(dialog.done());
        QTRY_COMPARE(f.state.activation.activeWindow(), windows.transferWindow());
        QVERIFY(!windows.transferWindow()->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(f.state.DestinationWordList, name);
        QVERIFY(control<QListView>(windows.transferWindow(), u"CustomWordListBox"_s)->isEnabled());
    }

    // Cancelled from inside the modal chooser with no list yet: the chooser closes as it
    // does after any choice, then comes back modeless, so the user can still choose.
    void cancellingTheDialogFromTheFirstStartsChooserOffersTheChooserAgain()
    {
        ProgramFixture f;
        ProgramWindows windows(f.state);
        ModalWindowDriver dialog(f.state.activation, u"CreateNewList"_s, [](QWidget &window) {
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        ModalWindowDriver chooser(f.state.activation, u"Welcome"_s, [](QWidget &welcome) {
            control<QRadioButton>(&welcome, u"Option3"_s)->click();
            QTest::mouseClick(control<QPushButton>(&welcome, u"Command1"_s), Qt::LeftButton);
        });
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(dialog.done());
        QVERIFY(chooser.done());
        QTRY_VERIFY(windows.welcome() && windows.welcome()->isVisible());
        QVERIFY(!windows.welcome()->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void leavingTheTransferWindowWithoutWordsOffersTheChooserModeless()
    {
        ProgramFixture f;
        f.storeList(u"GAME.DAT"_s, ofWords({"ant", "bee", "cat"}));
        ProgramWindows windows(f.state);
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(windows.mainWindow() && !windows.mainWindow()->firstActivate());
        ModalWindowDriver transfer(f.state.activation, u"CustomWordListEditor"_s, [&](QWidget &window) {
            // The game's list is gone by the time the window is left.
            f.state.wordList.CurrentWordList = f.folders.file(u"NOSUCH.DAT"_s);
            f.state.wordList.LoadDatabase();
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(windows.mainWindow(), u"TransferToDatabaseMenu"_s)->trigger();
        QVERIFY(transfer.done());
        QTRY_VERIFY(windows.welcome() && windows.welcome()->isVisible());
        QVERIFY(!windows.welcome()->isModal());
    }

    // Entering words into a list that does not exist yet: the editor comes up modeless,
    // names the new file and holds no entries; nothing is written.
    void enteringWordsIntoANewListShowsTheEditorNamingIt()
    {
        ProgramFixture f;
        f.storeList(u"GAME.DAT"_s, ofWords({"ant", "bee", "cat"}));
        ProgramWindows windows(f.state);
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(windows.mainWindow() && !windows.mainWindow()->firstActivate());
        control<QAction>(windows.mainWindow(), u"CreateNewMenu"_s)->trigger();
        CreateNewList *dialog = windows.createNewList();
        QVERIFY(dialog);
        const QString name = f.folders.file(u"WEEK.DAT"_s);
        f.prompter.queueOpenFile(name);
        control<QRadioButton>(dialog, u"CreateOption0"_s)->click();
        QTest::mouseClick(control<QPushButton>(dialog, u"OKCommand"_s), Qt::LeftButton);
        QTRY_VERIFY(windows.editor() && windows.editor()->isVisible());
        QVERIFY(!windows.editor()->isModal());
        QCOMPARE(control<QLabel>(windows.editor(), u"Label4"_s)->text(), name);
        QCOMPARE(f.state.wordList.CurrentWordList, name);
        QCOMPARE(f.state.wordList.DatabaseBox().count(), 0);
        QVERIFY(!QFileInfo::exists(name));
    }

    // A new list is in the language of the list it follows, the one set for it or the one
    // its words tell, shown in the editor and kept by the first save; a list that exists
    // keeps its own.
    void enteringWordsIntoANewListKeepsTheLanguageOfTheListBefore_data()
    {
        QTest::addColumn<QByteArray>("game");
        QTest::addColumn<std::optional<QByteArray>>("chosen"); // the list named; none: a new one
        QTest::addColumn<QString>("language"); // the list's own afterwards; none when empty
        QTest::newRow("set_for_the_list_before") << TestLists::inLanguage(u"pl"_s, {u"ant"_s, u"bee"_s}) << std::optional<QByteArray>()
                                                 << u"pl"_s;
        QTest::newRow("told_by_the_words_before")
            << TestLists::inLanguage(QString(), {u"\u03c8\u03ac\u03c1\u03b9"_s, u"\u03c3\u03c0\u03af\u03c4\u03b9"_s})
            << std::optional<QByteArray>() << u"el"_s;
        QTest::newRow("none_before") << ofWords({"ant", "bee"}) << std::optional<QByteArray>() << QString();
        QTest::newRow("a_list_that_exists_keeps_its_own") << TestLists::inLanguage(u"pl"_s, {u"ant"_s, u"bee"_s})
                                                          << std::optional<QByteArray>(TestLists::inLanguage(u"de"_s, {u"Bär"_s}))
                                                          << u"de"_s;
    }

    void enteringWordsIntoANewListKeepsTheLanguageOfTheListBefore()
    {
        QFETCH(QByteArray, game);
        QFETCH(std::optional<QByteArray>, chosen);
        QFETCH(QString, language);
        ProgramFixture f;
        f.storeList(u"GAME.DAT"_s, game);
        const QString name = f.folders.file(u"WEEK.DAT"_s);
        if (chosen)
            f.folders.write(u"WEEK.DAT"_s, *chosen);
        ProgramWindows windows(f.state);
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(windows.mainWindow() && !windows.mainWindow()->firstActivate());
        // The editor was up before, over the game's list, and is brought up again.
        ModalWindowDriver before(f.state.activation, u"DatabaseEditor"_s, [](QWidget &window) {
            QTest::mouseClick(control<QPushButton>(&window, u"CancelCommand"_s), Qt::LeftButton);
        });
        control<QAction>(windows.mainWindow(), u"EditDatabaseMenu"_s)->trigger();
        QVERIFY(before.done());
        QPointer<DatabaseEditor> editor = windows.editor();
        QVERIFY(editor && editor->isHidden());
        control<QAction>(windows.mainWindow(), u"CreateNewMenu"_s)->trigger();
        CreateNewList *dialog = windows.createNewList();
        QVERIFY(dialog);
        f.prompter.queueOpenFile(name);
        control<QRadioButton>(dialog, u"CreateOption0"_s)->click();
        QTest::mouseClick(control<QPushButton>(dialog, u"OKCommand"_s), Qt::LeftButton);
        QTRY_VERIFY(windows.editor() && windows.editor()->isVisible());
        QCOMPARE(windows.editor(), editor.data());
        QCOMPARE(f.state.wordList.LanguageCode, language);
        const QString shown = language.isEmpty() ? ListLanguage::desktop().code() : language;
        QTRY_COMPARE(control<QComboBox>(windows.editor(), u"LanguageBox"_s)->currentData().toString(), shown);
        if (chosen)
            return;

        QTest::mouseClick(control<QPushButton>(windows.editor(), u"AddButton"_s), Qt::LeftButton);
        control<QLineEdit>(windows.editor(), u"WordBox"_s)->setText(u"owl"_s);
        QTest::mouseClick(control<QPushButton>(windows.editor(), u"OKButton"_s), Qt::LeftButton);
        control<QAction>(windows.editor(), u"SaveMenu"_s)->trigger();
        QCOMPARE(WordListFormat::read(name).language, language);
    }

    // Nothing a user cancels here costs the game anything: the game in progress, with its
    // guesses, goes on with its list.
    void cancellingLeavesTheGameInProgress_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << u"cancel"_s;
        QTest::newRow("Escape") << u"escape"_s;
        QTest::newRow("name for entering words cancelled, then Cancel") << u"name0"_s;
        QTest::newRow("name for transferring words cancelled, then Cancel") << u"name1"_s;
    }

    void cancellingLeavesTheGameInProgress()
    {
        QFETCH(QString, way);
        RunningGame g;
        CreateNewList *dialog = g.openDialog();
        QVERIFY(dialog);
        if (way.startsWith(u"name"_s)) {
            g.ok(dialog, way.back().digitValue(), std::nullopt);
            QVERIFY(dialog->isVisible());
        }
        if (way == u"escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>(dialog, u"CancelCommand"_s), Qt::LeftButton);
        QVERIFY(dialog->isHidden());
        QVERIFY(g.backAtTheGame());
        QCOMPARE(g.f.state.wordList.CurrentWordList, g.gameList);
        QCOMPARE(g.f.state.wordList.WordCount, 3);
        QVERIFY(g.main().board().isPlaying());
        QCOMPARE(g.main().board().GameWord, g.word);
        QCOMPARE(g.main().board().MissCount, 1);
        QVERIFY(!g.windows.welcome() || g.windows.welcome()->isHidden());
        QVERIFY(g.f.prompter.messages().isEmpty());
    }

    // A list named for typing words into and left without a word: the game goes back to
    // the list it played, and no chooser is needed.
    void aNewListLeftWithoutWordsGivesTheGameBackItsList_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << u"CancelCommand"_s;
        QTest::newRow("Save and Exit") << u"OKCommand"_s;
        QTest::newRow("close box") << QString();
    }

    void aNewListLeftWithoutWordsGivesTheGameBackItsList()
    {
        QFETCH(QString, way);
        RunningGame g;
        const QString name = g.f.folders.file(u"WEEK.DAT"_s);
        CreateNewList *dialog = g.openDialog();
        QVERIFY(dialog);
        g.ok(dialog, 0, name);
        QVERIFY(g.windows.editor());
        QVERIFY(g.isActiveAtLast(g.windows.editor()));
        QCOMPARE(g.f.state.wordList.CurrentWordList, name);
        if (way.isEmpty())
            g.windows.editor()->close();
        else
            QTest::mouseClick(control<QPushButton>(g.windows.editor(), way), Qt::LeftButton);
        QVERIFY(g.backAtTheGame());
        QCOMPARE(g.f.state.wordList.CurrentWordList, g.gameList);
        QCOMPARE(g.f.state.wordList.WordCount, 3);
        QVERIFY(g.main().board().isPlaying());
        QCOMPARE(g.main().view()->databaseLabel()->text(), g.gameList);
        QVERIFY(!g.windows.welcome() || g.windows.welcome()->isHidden());
        QVERIFY(!QFileInfo::exists(name));
    }

    // A list named for copying words into and left without a word copied: the game plays
    // on with the list the words were to come from, and no chooser is needed.
    void aNewListLeftWithoutCopiedWordsLeavesTheGameItsList_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << u"CancelCommand"_s;
        QTest::newRow("Save and Exit") << u"OKCommand"_s;
        QTest::newRow("close box") << QString();
    }

    void aNewListLeftWithoutCopiedWordsLeavesTheGameItsList()
    {
        QFETCH(QString, way);
        RunningGame g;
        const QString name = g.f.folders.file(u"WEEK.DAT"_s);
        CreateNewList *dialog = g.openDialog();
        QVERIFY(dialog);
        g.ok(dialog, 1, name);
        QVERIFY(g.windows.transferWindow());
        QVERIFY(g.isActiveAtLast(g.windows.transferWindow()));
        if (way.isEmpty())
            g.windows.transferWindow()->close();
        else
            QTest::mouseClick(control<QPushButton>(g.windows.transferWindow(), way), Qt::LeftButton);
        QVERIFY(g.backAtTheGame());
        QCOMPARE(g.f.state.wordList.CurrentWordList, g.gameList);
        QCOMPARE(g.f.state.wordList.WordCount, 3);
        QVERIFY(g.main().board().isPlaying());
        QVERIFY(control<QAction>(&g.main(), u"BeginGameMenu"_s)->isEnabled());
        QCOMPARE(g.main().view()->databaseLabel()->text(), g.gameList);
        QVERIFY(!g.windows.welcome() || g.windows.welcome()->isHidden());
        QVERIFY(g.f.prompter.questions().isEmpty());
    }

    // Opened for a new list, the transfer window is a dialog of the game's window: the
    // window manager keeps it in front of the game, which cannot hide it at a click.
    void theTransferWindowForANewListStaysInFrontOfTheGame()
    {
        RunningGame g;
        CreateNewList *dialog = g.openDialog();
        QVERIFY(dialog);
        g.ok(dialog, 1, g.f.folders.file(u"WEEK.DAT"_s));
        QVERIFY(g.windows.transferWindow());
        QVERIFY(g.isActiveAtLast(g.windows.transferWindow()));
        CustomWordListEditor *window = g.windows.transferWindow();
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowType(), Qt::Dialog);
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), g.main().windowHandle());
    }

    void theGameMenuShowsTheDialogWithoutWaiting()
    {
        ProgramFixture f;
        f.storeList(u"GAME.DAT"_s, ofWords({"ant", "bee", "cat"}));
        ProgramWindows windows(f.state);
        windows.titlePage().timer().setInterval(10);
        windows.start();
        QTRY_VERIFY(windows.mainWindow() && !windows.mainWindow()->firstActivate());
        // Away from the middle of the screen, where the game was put.
        windows.mainWindow()->move(10, 20);
        QTRY_COMPARE(windows.mainWindow()->pos(), QPoint(10, 20));
        control<QAction>(windows.mainWindow(), u"CreateNewMenu"_s)->trigger();
        QVERIFY(windows.createNewList() && windows.createNewList()->isVisible());
        QVERIFY(!windows.createNewList()->isModal());
        // It comes up over the game, and so do the file dialogs it opens over itself.
        const QPoint centre = windows.createNewList()->frameGeometry().center();
        QVERIFY2((centre - windows.mainWindow()->frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(u"%1,%2"_s.arg(centre.x()).arg(centre.y())));
    }
};

QTEST_MAIN(TestCreateNewList)
#include "tst_createnewlist.moc"
