#include "editor/databaseeditor.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "shell/titlepage.h"
#include "shell/welcomedialog.h"
#include "transfer/createnewlist.h"
#include "transfer/customwordlisteditor.h"
#include "ui/programstate.h"
#include "wordlists/wordlistmodel.h"

#include "support/controls.h"
#include "support/modalwindow.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "support/userfolders.h"
#include "support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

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
        QTest::newRow("entering_words_beside_the_list") << 0 << true;
        QTest::newRow("transferring_words_beside_the_list") << 1 << true;
        QTest::newRow("entering_words_without_a_list") << 0 << false;
        QTest::newRow("transferring_words_without_a_list") << 1 << false;
    }

    void theNameIsAskedForBesideTheListInUseElseInTheDocumentsFolder()
    {
        QFETCH(int, option);
        QFETCH(bool, listInUse);
        const UserFolders user;
        NewList n;
        if (!listInUse) {
            n.f.state.wordList.CurrentWordList.clear();
            n.f.state.wordList.InitializeVariables();
        }
        n.choose(option, std::nullopt);
        QCOMPARE(n.f.prompter.fileRequests().size(), 1);
        const QString folder = n.f.prompter.fileRequests().constFirst().initialPath;
        QCOMPARE(QDir(folder), QDir(listInUse ? n.f.folders.programFolder() : user.documents()));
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
        if (option == 0)
            QVERIFY(n.f.state.wordList.CurrentWordList.isEmpty());
        else
            QCOMPARE(n.f.state.wordList.CurrentWordList, n.gameList);
    }

    void cancellingTheFileDialogLeavesTheDialogOpen_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("keepsTheGamesList");
        QTest::newRow("entering_words") << 0 << false;
        QTest::newRow("transferring_words") << 1 << true;
    }

    void cancellingTheFileDialogLeavesTheDialogOpen()
    {
        QFETCH(int, option);
        QFETCH(bool, keepsTheGamesList);
        NewList n;
        n.choose(option, std::nullopt);
        QVERIFY(n.dialog.isVisible());
        QVERIFY(!n.f.state.CreatingNewList);
        // Only logged: nothing is asked or shown.
        QCOMPARE(n.f.prompter.calls().size(), 1);
        QCOMPARE(n.f.state.wordList.CurrentWordList.isEmpty(), !keepsTheGamesList);
        QCOMPARE(n.editor.count() + n.transfer.count(), 0);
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
