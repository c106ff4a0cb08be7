/*
 * Drives the help viewer end to end through a ScriptedPrompter and the real help window. Each test
 * builds a Fixture, calls showHelp with a command and a context, then checks what the window
 * shows: its page, title, keyword list, search results, marks and Back and Forward state. Most
 * tests read the help built beside the program. Others write a missing, damaged or replaced help
 * file into a temporary folder, and check that a failure throws, shows exactly one prompter
 * message naming the file, and leaves no window. DesktopOpener takes over the web and file
 * schemes, so a test can check that no address reached the desktop. The language tests pass a
 * language code to HelpViewer and check which help file it picks and that typing in that alphabet
 * still narrows the index and finds text.
 */
#include "diagnostics/failure.h"
#include "shell/helpbook.h"
#include "shell/helpviewer.h"
#include "shell/helpwindow.h"
#include "support/helpbundlebytes.h"
#include "support/scriptedprompter.h"
#include "support/watchdog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using Command = HelpRequester::Command;

namespace {

// Reads the shipped help whole. On a failed open it returns an empty array, which the size check
// in damagedHelpIsReportedAndNotShown_data then rejects.
QByteArray shippedHelp()
{
    // HANGMAN_RUNTIME_DIR joins the next literal as adjacent string literals, so the macro has to
    // expand to a string literal and the path is fixed at build time.
    QFile file(QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Takes the addresses the program hands to the desktop to open (a web browser, a file
// manager) for as long as it lives, and keeps them.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the method name "open", through the meta-object system; that is why
    // open is Q_INVOKABLE and not a plain member function.
    DesktopOpener()
    {
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Removes the same schemes again, so that no handler points at a destroyed object once the
    // test that made it has ended.
    ~DesktopOpener() override
    {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Records and never opens. Each call appends, duplicates included, so a test reads the
    // addresses in the order they arrived.
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }

    // Empty means nothing was handed to the desktop; the link and picture test checks exactly
    // that.
    QList<QUrl> opened;

private:
    // One list for the constructor and the destructor, so registering and removing always cover
    // the same schemes.
    static QStringList schemes() { return {u"http"_s, u"https"_s, u"file"_s}; }
};

// The help viewer over the help built beside the program.
class TestHelpViewer : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Defaults to the folder the build puts the help in. Tests pass a temporary folder to
        // control which help file, if any, is found there.
        explicit Fixture(const QString &folder = QStringLiteral(HANGMAN_RUNTIME_DIR))
            : viewer(folder, prompter)
        {
        }
        // Must stay declared before viewer. Members are built in declaration order, so the
        // prompter exists when viewer takes it, and it is destroyed after the viewer.
        ScriptedPrompter prompter;
        HelpViewer viewer;

        // Dereferences the window unchecked, so call it only after showHelp has made one.
        HelpWindow &window() const { return *viewer.window(); }
        // The page file name the window reports, for example "support.html" after a request for
        // context 22.
        QString page() const { return viewer.window()->currentPage(); }
        // Reads rows through the list's model, column 0 only, so it sees just what the keyword
        // filter leaves in view.
        QStringList keywordsShown() const
        {
            QStringList shown;
            const QAbstractItemModel *model = window().keywordList()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                shown << model->index(row, 0).data().toString();
            return shown;
        }
    };

private Q_SLOTS:
    void eachRequestOpensItsPage_data();
    void eachRequestOpensItsPage();
    void topicSearchOpensTheWholeIndexReadyForTyping();
    void indexNarrowsAsOneTypesAndEnterOpensTheKeyword();
    void searchFindsAWordFromThePageBodyAndMarksIt();
    void searchForAQuestionMarksItsWordsNotItsSingleLetters();
    void linksLeadToPagesAndBackAndForwardRetraceThem();
    void secondRequestBringsTheOneWindowBackAtTheNewPage();
    void missingHelpIsReportedWithWhereItWasLookedFor();
    void damagedHelpIsReportedAndNotShown_data();
    void damagedHelpIsReportedAndNotShown();
    void helpReplacedWhileOpenGoesOnShowingItsPages();
    void linksAndPicturesLoadOnlyFromTheHelp_data();
    void linksAndPicturesLoadOnlyFromTheHelp();
    void helpAskedForFromAModalWindowTakesInput();
    void indexAndSearchWorkInTheHelpsLanguage_data();
    void indexAndSearchWorkInTheHelpsLanguage();
    void theHelpOfTheProgramsLanguageIsOpenedWhereThereIsOne_data();
    void theHelpOfTheProgramsLanguageIsOpenedWhereThereIsOne();
};

// Each row gives a request (command and context number) and the page file and document title it
// must open. Contents rows carry context 0.
void TestHelpViewer::eachRequestOpensItsPage_data()
{
    // The command goes in as an int and is cast back with Command(command), so the enum needs no
    // meta-type registration for QTest columns.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");

    QTest::newRow("contents") << int(Command::Contents) << 0 << u"index.html"_s << u"Tamblor Hangman Help"_s;
    QTest::newRow("how_to_play") << int(Command::Context) << 10 << u"howtoplay.html"_s << u"How to play"_s;
    QTest::newRow("technical_support") << int(Command::Context) << 22 << u"support.html"_s
                                       << u"Technical support: when a list will not open"_s;
    QTest::newRow("word_list_editor") << int(Command::Context) << 540 << u"editor.html"_s
                                      << u"The Word List Editor"_s;
    QTest::newRow("word_transfer") << int(Command::Context) << 630 << u"transfer.html"_s
                                   << u"Moving words between lists"_s;
    // A context number that no page claims falls back to the contents page instead of failing or
    // showing a message.
    QTest::newRow("unknown_topic_shows_the_contents") << int(Command::Context) << 12345 << u"index.html"_s
                                                      << u"Tamblor Hangman Help"_s;
}

void TestHelpViewer::eachRequestOpensItsPage()
{
    QFETCH(int, command);
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, title);

    Fixture f;
    QVERIFY(!f.viewer.window()); // nothing is made before help is asked for
    // The window is made on the first request, not when the viewer is constructed.
    f.viewer.showHelp(HelpRequester::helpFileName(), Command(command), context);
    QVERIFY(f.viewer.window());
    // Waits until the window is on the screen before reading the page and the title.
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QCOMPARE(f.page(), page);
    QCOMPARE(f.window().browser()->documentTitle(), title);
    // A successful request shows no message through the prompter.
    QVERIFY(f.prompter.messages().isEmpty());
}

void TestHelpViewer::topicSearchOpensTheWholeIndexReadyForTyping()
{
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 540);
    // Leftover text in the keyword box must not survive a new keyword request.
    f.window().keywordBox()->setText(u"zzz"_s);
    // PartialKeyword is sent without a context; it opens the index tab on a window that already
    // exists.
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::PartialKeyword);
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QCOMPARE(f.window().tabs()->currentIndex(), 0);
    QVERIFY(f.window().keywordBox()->text().isEmpty());
    // QTRY, because focus comes with window activation, after showHelp has returned.
    QTRY_VERIFY(f.window().keywordBox()->hasFocus());
    // Reads the same help file separately to count its index entries, so the test holds no fixed
    // count.
    const HelpBook book(QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"));
    QCOMPARE(f.keywordsShown().size(), book.index().size());
    // The page shown before stays.
    QCOMPARE(f.page(), u"editor.html"_s);
}

void TestHelpViewer::indexNarrowsAsOneTypesAndEnterOpensTheKeyword()
{
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::PartialKeyword);
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    // The full count with the box empty; every later narrowing is compared against it.
    const int all = f.keywordsShown().size();

    // keyClicks sends one key per character, so the list narrows while typing and not only on
    // Enter.
    QTest::keyClicks(f.window().keywordBox(), u"hin"_s);
    const QStringList shown = f.keywordsShown();
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() < all);
    // Narrowed by the keywords themselves, not by the names of their pages ("Hints").
    for (const QString &keyword : shown)
        QVERIFY2(keyword.section(u" ("_s, 0, 0).contains(u"hin"_s, Qt::CaseInsensitive), qPrintable(keyword));
    // A keyword that contains "hin" must be among those left in view.
    QVERIFY(shown.contains(u"Show Hint button"_s));

    f.window().keywordBox()->clear();
    QCOMPARE(f.keywordsShown().size(), all);
    QTest::keyClicks(f.window().keywordBox(), u"gall"_s);
    // "gall" leaves exactly one keyword, so Enter below has a single match to open.
    QCOMPARE(f.keywordsShown(), QStringList{u"gallows"_s});
    QTest::keyClick(f.window().keywordBox(), Qt::Key_Return);
    // Enter opens the page of the keyword that matched.
    QCOMPARE(f.page(), u"howtoplay.html"_s);

    // Down in the keyword field walks the narrowed list.
    f.window().keywordBox()->clear();
    QTest::keyClicks(f.window().keywordBox(), u"list"_s);
    // At least two matches, so Down has a second row to move to.
    QVERIFY(f.keywordsShown().size() >= 2);
    QTest::keyClick(f.window().keywordBox(), Qt::Key_Down);
    // One Down press lands on row 1 of the narrowed list.
    QCOMPARE(f.window().keywordList()->currentIndex().row(), 1);

    // Nothing matches: the list is empty and Enter does nothing.
    f.window().keywordBox()->setText(u"qqqq"_s);
    QVERIFY(f.keywordsShown().isEmpty());
    // With no match, Enter leaves the page shown before, howtoplay.html from the Enter above.
    QTest::keyClick(f.window().keywordBox(), Qt::Key_Return);
    QCOMPARE(f.page(), u"howtoplay.html"_s);
}

void TestHelpViewer::searchFindsAWordFromThePageBodyAndMarksIt()
{
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    // Index 1 is the search tab; index 0 holds the keyword index.
    f.window().tabs()->setCurrentIndex(1);

    // "USB" stands in the text of the support page only, in no title or keyword.
    QTest::keyClicks(f.window().searchBox(), u"usb"_s);
    // Return runs the search; with a single hit, that page opens at once.
    QTest::keyClick(f.window().searchBox(), Qt::Key_Return);
    QCOMPARE(f.window().searchResults()->count(), 1);
    QCOMPARE(f.window().searchResults()->item(0)->text(), u"Technical support: when a list will not open"_s);
    QCOMPARE(f.page(), u"support.html"_s);
    // Each occurrence of the word on the shown page is one extra selection. Here there is one, and
    // it keeps the page's own capitals.
    const QList<QTextEdit::ExtraSelection> marks = f.window().browser()->extraSelections();
    QCOMPARE(marks.size(), 1);
    QCOMPARE(marks.constFirst().cursor.selectedText(), u"USB"_s);

    // Another page loses the marks.
    f.window().contentsAction()->trigger();
    QCOMPARE(f.page(), u"index.html"_s);
    // Changing page clears the marks along with the old document.
    QVERIFY(f.window().browser()->extraSelections().isEmpty());

    // "zebra" is on no page, so no page holds every word. The search then gives one disabled
    // "nothing found" row and leaves the page as it is.
    f.window().searchBox()->setText(u"usb zebra"_s);
    // The button, found by its object name, runs the search as Return does.
    QTest::mouseClick(f.window().findChild<QPushButton *>(u"SearchButton"_s), Qt::LeftButton);
    QCOMPARE(f.window().searchResults()->count(), 1);
    QVERIFY(!(f.window().searchResults()->item(0)->flags() & Qt::ItemIsEnabled)); // "nothing found"
    QCOMPARE(f.page(), u"index.html"_s);
}

void TestHelpViewer::searchForAQuestionMarksItsWordsNotItsSingleLetters()
{
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    f.window().tabs()->setCurrentIndex(1);

    // As a child asks: "I" starts words on every line of a page.
    QTest::keyClicks(f.window().searchBox(), u"how do I win"_s);
    QTest::keyClick(f.window().searchBox(), Qt::Key_Return);
    // Several pages may hold these words, so only one hit or more is required.
    QVERIFY(f.window().searchResults()->count() >= 1);
    // The page shown is howtoplay.html, where "win" and "how" stand.
    QCOMPARE(f.page(), u"howtoplay.html"_s);
    const QList<QTextEdit::ExtraSelection> marks = f.window().browser()->extraSelections();
    QStringList marked;
    for (const QTextEdit::ExtraSelection &mark : marks)
        marked << mark.cursor.selectedText().toLower();
    QVERIFY(marked.contains(u"win"_s));
    QVERIFY(marked.contains(u"how"_s));
    // No mark is a single letter: one-letter words such as "I" are searched for but not marked.
    for (const QString &text : std::as_const(marked))
        QVERIFY2(text.size() > 1, qPrintable(marked.join(u", "_s)));
}

void TestHelpViewer::linksLeadToPagesAndBackAndForwardRetraceThem()
{
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    QTextBrowser *browser = f.window().browser();
    // A fresh window has no history, so Back starts disabled.
    QVERIFY(!f.window().backAction()->isEnabled());

    // As a click on the link would: the contents page's link to the hints page.
    const QString html = browser->toHtml();
    // Confirms the link is really on the contents page before following it, so the test stays tied
    // to the help's text.
    QVERIFY(html.contains(u"href=\"hints.html\""_s));
    // Resolved against the current source, as QTextBrowser resolves a relative href when the link
    // is clicked.
    browser->setSource(browser->source().resolved(QUrl(u"hints.html"_s)));
    QCOMPARE(f.page(), u"hints.html"_s);
    QVERIFY(browser->toPlainText().contains(u"Show Hint"_s));
    QVERIFY(f.window().backAction()->isEnabled());

    // A help request is a history step too: Back from transfer.html returns to hints.html.
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 630);
    QCOMPARE(f.page(), u"transfer.html"_s);

    f.window().backAction()->trigger();
    QCOMPARE(f.page(), u"hints.html"_s);
    // The key below reaches the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QVERIFY(f.window().forwardAction()->isEnabled());
    // Alt+Left goes back like the action, from hints.html to index.html, the start of the history.
    QTest::keyClick(&f.window(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f.page(), u"index.html"_s);
    QVERIFY(!f.window().backAction()->isEnabled());
    f.window().forwardAction()->trigger();
    // Two steps forward from index.html: first hints.html, then transfer.html, the end of the
    // history.
    f.window().forwardAction()->trigger();
    QCOMPARE(f.page(), u"transfer.html"_s);
    QVERIFY(!f.window().forwardAction()->isEnabled());
}

void TestHelpViewer::secondRequestBringsTheOneWindowBackAtTheNewPage()
{
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    HelpWindow *first = f.viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(first));

    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 22);
    // The second request reuses the same window object instead of making another.
    QCOMPARE(f.viewer.window(), first);
    QCOMPARE(f.page(), u"support.html"_s);

    // Closed with Escape, then asked for again: the same window, shown at the new page.
    QVERIFY(QTest::qWaitForWindowActive(first));
    // Escape hides the window but keeps the object, which is why the same pointer is compared
    // below.
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 540);
    QCOMPARE(f.viewer.window(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(f.page(), u"editor.html"_s);

    int helpWindows = 0;
    // Counts only visible HelpWindows among all top-level widgets, so a hidden or second window
    // would change the count.
    for (QWidget *window : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<HelpWindow *>(window) && window->isVisible() ? 1 : 0;
    QCOMPARE(helpWindows, 1);

    // Minimised, it comes back too.
    first->showMinimized();
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    // A request brings a minimised window back as well as a hidden one.
    QVERIFY(!first->isMinimized());
}

void TestHelpViewer::missingHelpIsReportedWithWhereItWasLookedFor()
{
    // A new, empty folder, so there is no help file at all.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Fixture f(folder.path());
    // The absolute path the viewer would look at; the message must name it.
    const QString expected = QDir(folder.path()).absoluteFilePath(u"HANGMAN.HLP"_s);

    try {
        // showHelp throws a Failure; if it returns normally instead, the test fails here.
        f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
        QFAIL("missing help was shown");
    } catch (const Failure &failure) {
        // The failure's number tells a missing file apart from a damaged one.
        QCOMPARE(failure.number(), int(Failure::FileNotFound));
    }
    QCOMPARE(f.prompter.messages().size(), 1);
    QVERIFY2(f.prompter.messages().constFirst().contains(expected), qPrintable(f.prompter.messages().constFirst()));
    // A failed request makes no window.
    QVERIFY(!f.viewer.window());

    // Once the help is in place, the next request shows it.
    QVERIFY(QFile::copy(QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"), expected));
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 22);
    QVERIFY(f.viewer.window());
    QCOMPARE(f.page(), u"support.html"_s);
    // Still one message: the successful request added none.
    QCOMPARE(f.prompter.messages().size(), 1);
}

void TestHelpViewer::damagedHelpIsReportedAndNotShown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray shipped = shippedHelp();
    // Guards the rows below: cutting in half and damaging the index only make sense on a real help
    // file.
    QVERIFY(shipped.size() > 1000);
    // Sixty-four bytes of 'x': no help file at all.
    QTest::newRow("not_a_help_file") << QByteArray(64, 'x');
    // The first half of the shipped file: its start is intact, its end is missing.
    QTest::newRow("cut_short") << shipped.left(shipped.size() / 2);
    // The shipped file as changed by HelpBundleBytes under this name; the row name calls it a
    // damaged index.
    QTest::newRow("index_damaged") << HelpBundleBytes::withRootFilesBeyondTheTree(shipped);
}

void TestHelpViewer::damagedHelpIsReportedAndNotShown()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(QDir(folder.path()).absoluteFilePath(u"HANGMAN.HLP"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed before the viewer reads it, so every byte written is on disk.
    file.close();
    // Built only after the file is written, since the folder is fixed at construction.
    Fixture f(folder.path());

    // A damaged file throws a Failure just as a missing one does.
    QVERIFY_THROWS_EXCEPTION(Failure, f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 540));
    QCOMPARE(f.prompter.messages().size(), 1);
    // The message names the file that was read.
    QVERIFY(f.prompter.messages().constFirst().contains(file.fileName()));
    // As with a missing file, no window is made.
    QVERIFY(!f.viewer.window());
}

// The help is read whole when it is first asked for: a help file cut short and written
// over while the help is open changes nothing the window shows or shows next.
void TestHelpViewer::helpReplacedWhileOpenGoesOnShowingItsPages()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = QDir(folder.path()).absoluteFilePath(u"HANGMAN.HLP"_s);
    // A copy, so the test may cut and overwrite it without touching the shipped help.
    QVERIFY(QFile::copy(QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"), path));
    Fixture f(folder.path());
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cuts the file to 100 bytes, then overwrites those with 'x', so nothing readable is left on
    // disk.
    QVERIFY(file.resize(100));
    QVERIFY(file.seek(0));
    file.write(QByteArray(100, 'x'));
    file.close();

    // A new request after the damage still opens its page and raises no message.
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Context, 540);
    QCOMPARE(f.window().browser()->documentTitle(), u"The Word List Editor"_s);
    // A page not shown before the damage comes from what was read at the first request.
    f.window().showPage(u"howtoplay.html"_s);
    QVERIFY(f.window().browser()->toPlainText().contains(u"gallows"_s));
    const QUrl picture = f.window().browser()->source().resolved(QUrl(u"images/game.png"_s));
    // A picture is read the same way: the resource returns bytes although the file on disk no
    // longer holds them.
    QVERIFY(!f.window().browser()->loadResource(QTextDocument::ImageResource, picture).toByteArray().isEmpty());
    // History still works over the same content.
    f.window().backAction()->trigger();
    QCOMPARE(f.page(), u"editor.html"_s);
    QVERIFY(f.prompter.messages().isEmpty());
}

void TestHelpViewer::linksAndPicturesLoadOnlyFromTheHelp_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("loads");

    // Each of the four outside targets is tried once as a link and once as a picture.
    for (const bool picture : {false, true}) {
        const char *kind = picture ? "picture" : "link";
        // "pipe" is replaced in the test by a real FIFO, since its path is known only once the
        // temporary folder exists.
        QTest::addRow("%s_to_a_pipe", kind) << picture << u"pipe"_s << false;
        QTest::addRow("%s_to_a_device", kind) << picture << u"file:///dev/zero"_s << false;
        QTest::addRow("%s_to_a_system_file", kind) << picture << u"file:///etc/passwd"_s << false;
        QTest::addRow("%s_to_the_web", kind) << picture << u"https://example.org/picture.png"_s << false;
    }
    // The two targets inside the help are the ones that must load.
    QTest::addRow("link_to_a_page_of_the_help") << false << u"hints.html"_s << true;
    QTest::addRow("picture_of_the_help") << true << u"images/game.png"_s << true;
}

// A page shows only what the help holds: a link or a picture that points at a file on
// the computer (a pipe would wait for ever, a device would fill memory) or at the web
// loads nothing, and nothing is handed to the desktop to open.
void TestHelpViewer::linksAndPicturesLoadOnlyFromTheHelp()
{
    QFETCH(bool, picture);
    QFETCH(QString, target);
    QFETCH(bool, loads);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // mkfifo returns 0 on success. The target then becomes the pipe's file address, like the other
    // file targets.
    if (target == u"pipe"_s) {
        const QString pipe = QDir(folder.path()).absoluteFilePath(u"pipe"_s);
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        target = QUrl::fromLocalFile(pipe).toString();
    }
    // Built before the viewer so the schemes are taken before any page is shown, and removed after
    // the viewer is destroyed.
    DesktopOpener desktop;
    Fixture f;
    f.viewer.showHelp(HelpRequester::helpFileName(), Command::Contents);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    QTextBrowser *browser = f.window().browser();
    // The address the document will ask for, resolved the way the browser resolves the src or
    // href.
    const QUrl address = browser->source().resolved(QUrl(target));

    Watchdog watchdog;
    if (picture) {
        // Replaces the page with one holding just the picture.
        browser->setHtml(u"<p>Look: <img src=\"%1\"></p>"_s.arg(target));
        // Painting lays out the page, and the document asks for the picture during layout.
        browser->viewport()->grab();
        // The document keeps a picture it could read as a pixmap, anything else as bytes.
        const QVariant shown = browser->document()->resource(QTextDocument::ImageResource, address);
        const bool loaded = shown.userType() == QMetaType::QPixmap ? !shown.value<QPixmap>().isNull()
                                                                   : !shown.toByteArray().isEmpty();
        QCOMPARE(loaded, loads);
    } else {
        browser->setHtml(u"<p>Go <a href=\"%1\">elsewhere</a> now.</p>"_s.arg(target));
        // The source before the click; a refused link must leave it unchanged.
        const QUrl before = browser->source();
        QTextCursor link = browser->document()->find(u"elsewhere"_s);
        QVERIFY(!link.isNull());
        // Three characters into "elsewhere", so the click point lies inside the link and not on
        // its edge.
        link.setPosition(link.selectionStart() + 3);
        // The centre of the cursor rectangle at that position is a point on the link's text.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());
        if (loads) {
            QCOMPARE(f.page(), u"hints.html"_s);
        } else {
            // A refused link leaves both the source and the text of the test page in place.
            QCOMPARE(browser->source(), before);
            QVERIFY(browser->toPlainText().contains(u"elsewhere"_s));
        }
    }
    // Whatever happens, nothing may reach the desktop. On failure the message prints the first
    // address that did.
    QVERIFY2(desktop.opened.isEmpty(), qPrintable(desktop.opened.value(0).toString()));
}

// The editor and the transfer window run modally: their help must not be shut out
// by them.
void TestHelpViewer::helpAskedForFromAModalWindowTakesInput()
{
    Fixture f;
    QDialog modal;
    modal.setWindowTitle(u"Word List Editor"_s);
    QStringList shown;
    // A zero-delay timer runs once exec has started the modal dialog's event loop, so the help is
    // asked for while the dialog is modal.
    QTimer::singleShot(0, &modal, [&] {
        // The guard accepts the dialog even when a QVERIFY returns early from the lambda;
        // otherwise exec would never return.
        const auto close = qScopeGuard([&] { modal.accept(); });
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        // Asked for from inside the modal loop, as the editor's help button would ask.
        f.viewer.showHelp(HelpRequester::helpFileName(), Command::PartialKeyword);
        HelpWindow &help = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        help.activateWindow();
        help.keywordBox()->setFocus();
        // Typed through the window system, where a window shut out by a modal one loses them.
        for (const char key : {'g', 'a', 'l', 'l'})
            QTest::keyClick(help.windowHandle(), key);
        // Read while the dialog is still up, since that is when the help must already answer.
        shown = f.keywordsShown();
    });
    // Blocks until the lambda's guard accepts the dialog.
    modal.exec();
    QVERIFY(f.viewer.window());
    // All four keys arrived, so the modal dialog did not shut the help window out.
    QCOMPARE(f.window().keywordBox()->text(), u"gall"_s);
    QCOMPARE(shown, QStringList{u"gallows"_s});
}

// Expands to main(), which creates the application and runs TestHelpViewer's test slots, each data
// function before its test.
QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"

void TestHelpViewer::theHelpOfTheProgramsLanguageIsOpenedWhereThereIsOne_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // A German help file exists in the test folder, so it is chosen.
    QTest::addRow("german_help_exists") << u"de"_s << u"HANGMAN.de.HLP"_s;
    // No French file exists, so the plain help file is used.
    QTest::addRow("no_french_help") << u"fr"_s << u"HANGMAN.HLP"_s;
    QTest::addRow("english") << u"en"_s << u"HANGMAN.HLP"_s;
    // No language at all also gives the plain file.
    QTest::addRow("no_language") << QString() << u"HANGMAN.HLP"_s;
}

void TestHelpViewer::theHelpOfTheProgramsLanguageIsOpenedWhereThereIsOne()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    // Empty files: helpFilePath checks which files exist and reads neither.
    for (const QString &name : {u"HANGMAN.HLP"_s, u"HANGMAN.de.HLP"_s}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ScriptedPrompter prompter;
    // helpFilePath is called on a const viewer, so choosing a file shows nothing and changes
    // nothing.
    const HelpViewer viewer(folder.path(), prompter, language);
    QCOMPARE(viewer.helpFilePath(u"HANGMAN.HLP"_s), folder.filePath(expected));
}

void TestHelpViewer::indexAndSearchWorkInTheHelpsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("keywordPage");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("searchPage");
    // Keywords and words of the text that stand on one page each, in the page's language.
    QTest::addRow("german") << u"de"_s << u"Galgen"_s << u"howtoplay.html"_s << u"lernwörter"_s << u"newlist.html"_s;
    // The searched word is in capitals, so the search must match the page's text whatever its
    // case.
    QTest::addRow("greek") << u"el"_s << u"κρεμάλα"_s << u"howtoplay.html"_s << u"ΠΡΟΠΑΊΔΕΙΑ"_s
                           << u"arithmetic.html"_s;
}

// Types text as a keyboard of its alphabet does (QTest::keyClicks takes Latin-1 only).
static void typeText(QWidget *widget, const QString &text)
{
    // Key_unknown leaves only the event's text to act on, as a key of a non-Latin layout would.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TestHelpViewer::indexAndSearchWorkInTheHelpsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, keyword);
    QFETCH(QString, keywordPage);
    QFETCH(QString, searched);
    QFETCH(QString, searchPage);
    ScriptedPrompter prompter;
    HelpViewer viewer(QStringLiteral(HANGMAN_RUNTIME_DIR), prompter, language);
    // The language's help file is chosen, not the plain one.
    QVERIFY(viewer.helpFilePath(HelpRequester::helpFileName()).endsWith(u"HANGMAN."_s + language + u".HLP"_s));
    viewer.showHelp(HelpRequester::helpFileName(), Command::PartialKeyword);
    HelpWindow &window = *viewer.window();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    typeText(window.keywordBox(), keyword);
    QTest::keyClick(window.keywordBox(), Qt::Key_Return);
    // Enter opens the keyword's page as it does in English.
    QCOMPARE(window.currentPage(), keywordPage);

    // Index 1 is the search tab.
    window.tabs()->setCurrentIndex(1);
    typeText(window.searchBox(), searched);
    QTest::keyClick(window.searchBox(), Qt::Key_Return);
    // One hit: the searched word stands on one page only.
    QCOMPARE(window.searchResults()->count(), 1);
    QCOMPARE(window.currentPage(), searchPage);
}
