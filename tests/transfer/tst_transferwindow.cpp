/*
 * Drives the word transfer window through its own controls, as a user would, and checks the lists
 * it shows, the tables it holds, the bytes it saves and the program state it changes. Each test
 * builds a Transfer. Transfer writes a source and a destination file into the fixture's folders,
 * points the program state at them, shows the window and settles activation so that the window
 * reads both lists. Answers and file names for the scripted prompter must be queued before the
 * click or action that asks for them. OtherWindow is a second tracked window that takes activation
 * away and gives it back.
 */
#include "transfer/customwordlisteditor.h"
#include "ui/programstate.h"
#include "ui/settingskeys.h"
#include "wordlists/filestamp.h"
#include "wordlists/listfile.h"
#include "wordlists/fieldreader.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistwriter.h"

#include "support/controls.h"
#include "support/programfixture.h"
#include "support/scriptedhelp.h"
#include "support/testlists.h"
#include "support/userfolders.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using TestLists::ofWords;

namespace {

// Reads the texts back from the view's model, row by row in column 0, so tests compare what is
// displayed and not the window's tables.
QStringList shown(const QListView *list)
{
    QStringList words;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        words.append(list->model()->index(row, 0).data().toString());
    return words;
}

// A click on the row of a list, as a user makes it, with the keys held.
void clickRow(QListView *list, int row, Qt::KeyboardModifiers keys = {})
{
    // The click lands at the centre of the row's visual rectangle inside the viewport, so the
    // view's own selection rules for plain, Shift and Control clicks apply.
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, place.center());
}

// A file holding entries in the old fixed-record format.
QByteArray oldList(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // Each entry is its word padded with spaces to 11 bytes, then its definition padded to 120,
    // then CRLF. That is 133 bytes per entry, and there is no header. Longer texts are not cut,
    // because leftJustified without truncation keeps them whole.
    QByteArray bytes;
    for (const auto &[word, definition] : entries)
        bytes += word.leftJustified(11, ' ') + definition.leftJustified(120, ' ') + "\r\n";
    return bytes;
}

// Another window of the program, such as the About box.
struct OtherWindow : QWidget, Activatable
{
    // Registers itself with the shared activation tracker, so showing or hiding it and then
    // settling moves activation away from the transfer window and back to it.
    explicit OtherWindow(ProgramState &state)
    {
        setObjectName(u"AboutForm"_s);
        state.activation.track(this, this);
    }
    QString formName() const override { return u"AboutForm"_s; }
};

// The transfer window over a source and a destination, as the program shows it: it has
// become active and read both lists.
struct Transfer
{
    // The default destination holds yak and elk, which many tests expect to see before their own
    // words. Passing std::nullopt leaves the destination file unwritten, so the window meets a
    // list that does not exist yet.
    explicit Transfer(const QByteArray &source, const std::optional<QByteArray> &destination = ofWords({"yak", "elk"}))
    {
        // Both files sit in the fixture's program folder, so the labels and the folder checks can
        // use it.
        sourcePath = f.folders.write(u"SOURCE.DAT"_s, source);
        destinationPath = f.folders.file(u"DEST.DAT"_s);
        if (destination)
            f.folders.write(u"DEST.DAT"_s, *destination);
        f.state.wordList.CurrentWordList = sourcePath;
        f.state.DestinationWordList = destinationPath;
        // Help requests go to the scripted help, so a test can inspect them without starting any
        // viewer.
        f.state.help = &help;
        open();
    }

    // Also used to show the window again after it has been hidden. The settle lets activation
    // reach the window, which is when it reads its lists.
    void open()
    {
        window = new CustomWordListEditor(f.state);
        window->show();
        f.state.activation.settle();
    }

    QListView *source() const { return control<QListView>(window, u"DatabaseListBox"_s); }
    QListView *destination() const { return control<QListView>(window, u"CustomWordListBox"_s); }
    QPushButton *button(const QString &name) const { return control<QPushButton>(window, name); }
    QAction *action(const QString &name) const { return control<QAction>(window, name); }
    QByteArray destinationBytes() const { return f.folders.read(u"DEST.DAT"_s); }

    ProgramFixture f;
    ScriptedHelp help;
    QString sourcePath;
    QString destinationPath;
    // A QPointer becomes null once the window is destroyed, for example through its close box, so
    // tests can check that it is gone and the destructor does not delete it twice.
    QPointer<CustomWordListEditor> window;

    // Deleting a null QPointer does nothing, so a window that was already destroyed is fine here.
    ~Transfer() { delete window; }
};

} // namespace

// Each slot builds its own Transfer, so no files, answers or state carry over from one test to the
// next.
class TestTransferWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void becomingActiveReadsBothListsAndTheGameTakesTheSource()
    {
        // Three source words and the default destination, with nothing selected in either list.
        Transfer t(ofWords({"ant", "bee", "cat"}));
        QCOMPARE(shown(t.source()), (QStringList{u"ant"_s, u"bee"_s, u"cat"_s}));
        QCOMPARE(shown(t.destination()), (QStringList{u"yak"_s, u"elk"_s}));
        // Each list by its file name first, the folder after and the whole path in the tooltip:
        // two lists in one long folder never look alike.
        const QString folder = QDir::toNativeSeparators(t.f.folders.programFolder());
        QCOMPARE(control<QLabel>(t.window, u"SourceName"_s)->text(), u"SOURCE.DAT in "_s + folder);
        QCOMPARE(control<QLabel>(t.window, u"SourceName"_s)->toolTip(), t.sourcePath);
        QCOMPARE(control<QLabel>(t.window, u"DestinationName"_s)->text(), u"DEST.DAT in "_s + folder);
        QCOMPARE(control<QLabel>(t.window, u"DestinationName"_s)->toolTip(), t.destinationPath);
        // With no row selected in either list, neither Add nor Delete may be used.
        QVERIFY(!t.button(u"AddButton"_s)->isEnabled());
        QVERIFY(!t.button(u"DeleteButton"_s)->isEnabled());
        // The game's list is the source, so its word count follows the three words read.
        QCOMPARE(t.f.state.wordList.WordCount, 3);
        QVERIFY(t.action(u"SaveAlphaMenu"_s)->isChecked());
        QVERIFY(!t.action(u"SaveEntryMenu"_s)->isChecked());
        // Reading two well-formed lists asks nothing and shows no message.
        QVERIFY(t.f.prompter.calls().isEmpty());
    }

    // A UTF-8 list whose bytes are not all UTF-8 shows U+FFFD in their place, which a save
    // would keep: each such list of the window is told of once, with its line and byte, the
    // destination as the source; reading the same files again when the window comes back
    // says nothing more. Lists of more than a megabyte are read a block at a time, the
    // bad byte and the language far from where the first block ends.
    void listsWhoseBytesAreNotUtf8AreToldOfOnceEach_data()
    {
        QTest::addColumn<bool>("badSource");
        QTest::addColumn<bool>("badDestination");
        QTest::addColumn<int>("entriesBefore"); // entries before the one with the bad byte
        QTest::newRow("the source") << true << false << 0;
        QTest::newRow("the destination") << false << true << 0;
        QTest::newRow("both") << true << true << 0;
        QTest::newRow("large source") << true << false << 6000;
        QTest::newRow("large destination") << false << true << 6000;
    }
    void listsWhoseBytesAreNotUtf8AreToldOfOnceEach()
    {
        QFETCH(bool, badSource);
        QFETCH(bool, badDestination);
        QFETCH(int, entriesBefore);
        const auto list = [&](bool bad) -> QByteArray {
            // The header counts entriesBefore + 2 entries: the first entry carries the language
            // tag, the last one may carry the byte that is not UTF-8. Everything before the bad
            // entry is valid UTF-8.
            QByteArray bytes = "\xEF\xBB\xBF" "5\r\n200\r\n" + QByteArray::number(entriesBefore + 2)
                + "\r\n\"caf\xC3\xA9\"\r\n\"Coffee.\" language=pl\r\n";
            const QByteArray definition(200, 'd');
            for (int i = 1; i <= entriesBefore; ++i)
                bytes += "\"w" + QByteArray::number(i) + "\"\r\n\"" + definition + "\"\r\n";
            return bytes + "\"" + (bad ? QByteArray("ca\xFFt") : QByteArray("cat")) + "\"\r\n\"x\"\r\n";
        };
        Transfer t(list(badSource), list(badDestination));
        const QString badLine = u" (the first on line %1, byte 0xFF)"_s.arg(6 + 2 * entriesBefore);
        QStringList expected;
        if (badSource)
            expected << t.sourcePath;
        if (badDestination)
            expected << t.destinationPath;
        // Collects, in order, the paths whose message begins with the exact text expected for
        // them, so the check covers both which lists were reported and the order they were
        // reported in.
        const auto told = [&] {
            QStringList paths;
            for (const QString &message : t.f.prompter.messages()) {
                for (const QString &path : {t.sourcePath, t.destinationPath}) {
                    if (message.startsWith(path + u" holds bytes that are not UTF-8 text"_s + badLine))
                        paths << path;
                }
            }
            return paths;
        };
        QCOMPARE(told(), expected);
        // No other message appears besides those matched above.
        QCOMPARE(t.f.prompter.messages().size(), expected.size());
        QVERIFY(shown(badSource ? t.source() : t.destination()).contains(u"ca\uFFFDt"_s));
        for (QListView *box : {t.source(), t.destination()}) {
            QCOMPARE(shown(box).size(), entriesBefore + 2);
            const bool bad = box == t.source() ? badSource : badDestination;
            QCOMPARE(shown(box).last(), bad ? u"ca\uFFFDt"_s : u"cat"_s);
        }
        // The language tag in the source applies to the game's list and, since this destination
        // names none of its own here, to the destination too.
        QCOMPARE(t.f.state.wordList.LanguageCode, u"pl"_s);
        QCOMPARE(t.window->destinationLanguage(), u"pl"_s);

        // Activation leaves the window and comes back, which rereads unchanged files; the message
        // count must not grow.
        OtherWindow about(t.f.state);
        about.show();
        t.f.state.activation.settle();
        about.hide();
        t.f.state.activation.settle();
        QCOMPARE(t.f.state.activation.activeWindow(), t.window.data());
        QCOMPARE(t.f.prompter.messages().size(), expected.size());
    }

    // The source is the game's list, read once: the window shows the game's texts instead of
    // a copy of its own, which for a list of a gigabyte would be another gigabyte. A header
    // that counts more entries than the file holds gives no item to the entries missing.
    void theSourceIsTheGamesListReadOnce()
    {
        // The header claims 4 entries but the file holds 2, so only ant and the spaced bee are
        // listed.
        Transfer t("5\r\n9\r\n4\r\n\"ant\"\r\n\"Digs.\"\r\n\" bee \"\r\n\"Buzzes.\"\r\n");
        QCOMPARE(shown(t.source()), (QStringList{u"ant"_s, u"bee"_s}));
        const QList<WordRecord> &game = t.f.state.wordList.WordTable;
        QCOMPARE(t.window->sourceTable().size(), game.size());
        // Equal data pointers show that the window's source table and the game's table share one
        // storage, not two equal copies.
        QCOMPARE(t.window->sourceTable().constData(), game.constData());
        clickRow(t.source(), 1);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QCOMPARE(shown(t.destination()), (QStringList{u"yak"_s, u"elk"_s, u"bee"_s}));
        // The added record keeps the spaces of the source word exactly as held.
        QCOMPARE(t.window->destinationTable().last(), (WordRecord{u" bee "_s, u"Buzzes."_s, false}));
    }

    void becomingActiveAgainKeepsWordsThatWereNotSaved()
    {
        // There is no destination file, so the added word is the destination's only entry.
        Transfer t(ofWords({"ant", "bee"}), std::nullopt);
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        // Another window of the program (the About box) comes and goes.
        OtherWindow about(t.f.state);
        about.show();
        t.f.state.activation.settle();
        QCOMPARE(t.f.state.activation.activeWindow(), &about);
        about.hide();
        t.f.state.activation.settle();
        QCOMPARE(t.f.state.activation.activeWindow(), t.window.data());
        QCOMPARE(shown(t.destination()), QStringList{u"ant"_s});
        QCOMPARE(t.window->destinationTable().size(), 1);
        QVERIFY(t.f.state.UnsavedChanges);
        QVERIFY(t.f.prompter.calls().isEmpty());

        // Once the changes are given up, coming back reads the lists again.
        t.f.prompter.queueAnswer(Prompter::Yes);
        QTest::mouseClick(t.button(u"CancelCommand"_s), Qt::LeftButton);
        t.f.state.activation.settle();
        // The destination file now holds something the window has not read, so seeing owl proves
        // that showing the window again rereads it.
        t.f.folders.write(u"DEST.DAT"_s, ofWords({"owl"}));
        t.window->show();
        t.f.state.activation.settle();
        QCOMPARE(shown(t.destination()), QStringList{u"owl"_s});
    }

    void anotherDestinationNamedMeanwhileAsksToSaveTheWordsFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("save_them") << int(Prompter::Yes);
        QTest::newRow("drop_them") << int(Prompter::No);
    }

    void anotherDestinationNamedMeanwhileAsksToSaveTheWordsFirst()
    {
        QFETCH(int, answer);
        Transfer t(ofWords({"ant", "bee"}));
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        t.window->hide();
        t.f.state.activation.settle();
        // While the window is hidden, the program names another destination; showing the window
        // must deal with the unsaved ant first.
        t.f.state.DestinationWordList = t.f.folders.file(u"NEW.DAT"_s);
        t.f.prompter.queueAnswer(Prompter::Answer(answer));
        t.window->show();
        t.f.state.activation.settle();
        QCOMPARE(t.f.prompter.questions().size(), 1);
        // The question names the old destination, which is where a Yes writes the words.
        QVERIFY(t.f.prompter.questions().first().contains(t.destinationPath));
        QCOMPARE(t.destinationBytes().contains("\"ant\""), answer == Prompter::Yes);
        // The new destination does not exist, so the list comes up empty and nothing is left
        // unsaved, whatever the answer was.
        QVERIFY(shown(t.destination()).isEmpty());
        QVERIFY(!t.f.state.UnsavedChanges);
    }

    void aDestinationThatCannotBeReadAgainEmptiesItsListAndTable()
    {
        Transfer t(ofWords({"ant"}));
        t.window->hide();
        t.f.state.activation.settle();
        // The destination became a file no list can be (too large to be one).
        QFile grown(t.destinationPath);
        // Growing the file by one byte past the format's size limit keeps its name but makes it
        // unreadable as a list.
        QVERIFY(grown.resize(WordListFormat::largestListBytes + 1));
        // One question is asked when the window returns; declining it leaves the unreadable file
        // in place.
        t.f.prompter.queueAnswer(Prompter::No);
        t.window->show();
        t.f.state.activation.settle();
        QCOMPARE(t.f.prompter.questions().size(), 1);
        QVERIFY(shown(t.destination()).isEmpty());
        QVERIFY(t.window->destinationTable().isEmpty());
        // Nothing shown, nothing changed: a save writes nothing over the file.
        QVERIFY(t.window->SaveDestFile());
        QCOMPARE(QFileInfo(t.destinationPath).size(), WordListFormat::largestListBytes + 1);
    }

    void aDestinationChangedByAnotherProgramIsWrittenOverOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("keep_the_other_version") << int(Prompter::No);
        QTest::newRow("write_over_it") << int(Prompter::Yes);
    }

    void aDestinationChangedByAnotherProgramIsWrittenOverOnlyWhenAsked()
    {
        QFETCH(int, answer);
        Transfer t(ofWords({"ant"}));
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        const QByteArray theirs = ofWords({"yak", "elk", "gnu"});
        // Another program's version has one more word than the window read.
        t.f.folders.write(u"DEST.DAT"_s, theirs);
        t.f.prompter.queueAnswer(Prompter::Answer(answer));
        // The save notices the file has changed since it was read and asks before writing over it.
        t.action(u"SaveMenu"_s)->trigger();
        QCOMPARE(t.f.prompter.questions().size(), 1);
        QVERIFY(t.f.prompter.questions().first().startsWith(t.destinationPath + u" has been changed by another program"_s));
        // Only a No keeps their bytes; either way the window still shows the words it had plus
        // ant.
        QCOMPARE(t.destinationBytes() == theirs, answer == Prompter::No);
        QCOMPARE(t.f.state.UnsavedChanges, answer == Prompter::No);
        QCOMPARE(shown(t.destination()), (QStringList{u"yak"_s, u"elk"_s, u"ant"_s}));
    }

    void wordsTheDestinationHoldsAreAddedAgainWithOneWarning()
    {
        // The source holds Yak and elk, which the destination already has as yak and elk.
        Transfer t(ofWords({"ant", "Yak", "elk"}));
        clickRow(t.source(), 0);
        // Shift-click selects rows 0 to 2, all three source words.
        clickRow(t.source(), 2, Qt::ShiftModifier);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QCOMPARE(t.f.prompter.messages().size(), 1);
        // One message names both words already present, Yak matching yak regardless of case, and
        // both are still added.
        QVERIFY2(t.f.prompter.messages().first().contains(u"Yak, elk"_s), qPrintable(t.f.prompter.messages().first()));
        QCOMPARE(shown(t.destination()), (QStringList{u"yak"_s, u"elk"_s, u"ant"_s, u"Yak"_s, u"elk"_s}));
    }

    void theModalWindowIsKeptWithItsPlaceWhenItIsLeft_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("cancel") << u"CancelCommand"_s;
        QTest::newRow("save_and_exit") << u"OKCommand"_s;
    }

    void theModalWindowIsKeptWithItsPlaceWhenItIsLeft()
    {
        QFETCH(QString, button);
        Transfer t(ofWords({"ant"}));
        t.window->hide();
        t.f.state.activation.settle();
        // Moving the hidden window by (37, 23) gives it a position that differs from where it was
        // first placed.
        t.window->move(t.window->pos() + QPoint(37, 23));
        const QPoint place = t.window->pos();
        // The queued call runs inside exec's event loop, after the window has been shown modally,
        // and leaves through the button under test.
        QTimer::singleShot(0, t.window.data(), [&] {
            t.f.state.activation.settle();
            QTest::mouseClick(t.button(button), Qt::LeftButton);
        });
        t.window->exec();
        // Any deleteLater on the window would run here; the QPointer must still be set after it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.window);
        QVERIFY(t.window->isHidden());
        QCOMPARE(t.window->pos(), place);
    }

    void aDestinationThatIsTheSourceDropsTheSource()
    {
        Transfer t(ofWords({"ant", "bee"}));
        t.window->hide();
        t.f.state.activation.settle();
        // The destination is set to the source's own path while the window is hidden.
        t.f.state.DestinationWordList = t.sourcePath;
        t.window->show();
        t.f.state.activation.settle();
        // The game's list is cleared and the file appears only on the destination side.
        QVERIFY(t.f.state.wordList.CurrentWordList.isEmpty());
        QVERIFY(shown(t.source()).isEmpty());
        QCOMPARE(shown(t.destination()), (QStringList{u"ant"_s, u"bee"_s}));
    }

    void listsThatDoNotExistYetAreEmptyWithoutAMessage()
    {
        Transfer t(ofWords({"ant"}), std::nullopt);
        QVERIFY(shown(t.destination()).isEmpty());
        QCOMPARE(control<QLabel>(t.window, u"DestinationName"_s)->toolTip(), t.destinationPath);
        t.f.state.wordList.CurrentWordList = t.f.folders.file(u"NOSUCH.DAT"_s);
        // Reading a source file that is missing gives an empty list, with no message.
        t.window->LoadSourceDatabase();
        QVERIFY(shown(t.source()).isEmpty());
        QVERIFY(t.f.prompter.calls().isEmpty());
        // An empty destination is not written, so the file is still not created.
        QVERIFY(!QFileInfo::exists(t.destinationPath));
    }

    void oldFormatListsAreConvertedWithTheMessage()
    {
        Transfer t(oldList({{"owl", "A bird"}, {"newt", "A small animal"}}));
        QCOMPARE(shown(t.source()), (QStringList{u"owl"_s, u"newt"_s}));
        QCOMPARE(t.f.prompter.messages().size(), 1);
        // One message reports the conversion.
        QVERIFY(t.f.prompter.messages().constFirst().startsWith(u"This file does not appear to be in the current word list format."_s));
        // The file is rewritten in the current format. Its header lines give the longest word, the
        // longest definition and the number of entries: 11, 120 and 2 here, from the padded
        // fields.
        QVERIFY(t.f.folders.read(u"SOURCE.DAT"_s).startsWith("11\r\n120\r\n2\r\n"));
    }

    void aFileThatIsNoListIsNeverTakenOrChanged_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::newRow("source") << true;
        QTest::newRow("destination") << false;
    }

    void aFileThatIsNoListIsNeverTakenOrChanged()
    {
        QFETCH(bool, asSource);
        // Plain text that is no word list; the other side gets a normal list.
        const QByteArray notes = "Shopping:\n\tmilk\n\teggs\n";
        Transfer t(asSource ? notes : ofWords({"ant", "bee"}), asSource ? ofWords({"yak"}) : notes);
        QCOMPARE(t.f.prompter.messages().size(), 1);
        QVERIFY(t.f.prompter.messages().constFirst().contains(asSource ? t.sourcePath : t.destinationPath));
        // The notes file is left byte for byte as it was.
        QCOMPARE(t.f.folders.read(asSource ? u"SOURCE.DAT"_s : u"DEST.DAT"_s), notes);
        QVERIFY(shown(asSource ? t.source() : t.destination()).isEmpty());
        if (asSource) {
            QVERIFY(t.f.state.wordList.CurrentWordList.isEmpty());
            return;
        }
        // No save can reach it.
        QVERIFY(t.f.state.DestinationWordList.isEmpty());
        t.action(u"SaveMenu"_s)->trigger();
        QCOMPARE(t.destinationBytes(), notes);
    }

    void aClickInOneListMakesOnlyItsButtonUsable()
    {
        Transfer t(ofWords({"ant", "bee", "cat"}));
        // Selecting in the destination enables Delete only.
        clickRow(t.destination(), 1);
        QVERIFY(t.button(u"DeleteButton"_s)->isEnabled());
        QVERIFY(!t.button(u"AddButton"_s)->isEnabled());
        clickRow(t.source(), 2);
        QVERIFY(t.button(u"AddButton"_s)->isEnabled());
        QVERIFY(!t.button(u"DeleteButton"_s)->isEnabled());
        // A click in the source clears both the current index and the selection of the
        // destination.
        QVERIFY(!t.destination()->selectionModel()->currentIndex().isValid());
        QVERIFY(!t.destination()->selectionModel()->hasSelection());
    }

    void controlClickedWordsAreAddedInSourceOrderAtTheEnd()
    {
        Transfer t(ofWords({"ant", "bee", "cat", "dog", "eel"}));
        // Clicks on rows 4, 0 and 2 select eel, ant and cat. They are added as ant, cat, eel,
        // following source order rather than click order.
        clickRow(t.source(), 4);
        clickRow(t.source(), 0, Qt::ControlModifier);
        clickRow(t.source(), 2, Qt::ControlModifier);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QCOMPARE(shown(t.destination()), (QStringList{u"yak"_s, u"elk"_s, u"ant"_s, u"cat"_s, u"eel"_s}));
        // Row 3 is cat, with the definition it had in the source; the lists from ofWords use "A
        // hint.", as the saved bytes in a later test show.
        QCOMPARE(t.window->destinationTable().at(3), (WordRecord{u"cat"_s, u"A hint."_s, false}));
        QVERIFY(t.f.state.UnsavedChanges);
        // After Add the source selection is cleared, so both buttons are disabled again.
        QVERIFY(!t.button(u"AddButton"_s)->isEnabled());
        QVERIFY(!t.button(u"DeleteButton"_s)->isEnabled());
        QVERIFY(!t.source()->selectionModel()->currentIndex().isValid());
    }

    void addRefusesWithoutAListOrAWord_data()
    {
        QTest::addColumn<bool>("destination");
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("message");
        // With no destination, that message comes first even when the source is also missing.
        QTest::newRow("no_lists") << false << false << true << u"You must select a destination word list."_s;
        QTest::newRow("no_destination") << false << true << true << u"You must select a destination word list."_s;
        QTest::newRow("no_source") << true << false << true << u"You must select a source word list."_s;
        // Without a click there is no current word in the source.
        QTest::newRow("no_current_word") << true << true << false << u"This word is not in the source database."_s;
    }

    void addRefusesWithoutAListOrAWord()
    {
        QFETCH(bool, destination);
        QFETCH(bool, source);
        QFETCH(bool, current);
        QFETCH(QString, message);
        Transfer t(ofWords({"ant", "bee"}));
        if (current)
            clickRow(t.source(), 0);
        if (!destination)
            t.f.state.DestinationWordList.clear();
        if (!source)
            t.f.state.wordList.CurrentWordList.clear();
        // Forcing Add on reaches the checks behind the button, which a disabled button would never
        // reach.
        t.button(u"AddButton"_s)->setEnabled(true);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QCOMPARE(t.f.prompter.messages(), QStringList{message});
        QCOMPARE(shown(t.destination()).size(), 2);
        QVERIFY(!t.f.state.UnsavedChanges);
    }

    void aCurrentWordThatIsNotSelectedAddsNothingYetCountsAsAChange()
    {
        Transfer t(ofWords({"ant", "bee"}));
        clickRow(t.source(), 0);
        // A Control-click on the same row unselects it but keeps it as the current index.
        clickRow(t.source(), 0, Qt::ControlModifier);
        QVERIFY(t.source()->selectionModel()->currentIndex().isValid());
        QVERIFY(!t.source()->selectionModel()->hasSelection());
        // Add with a current word but an empty selection adds nothing, yet still marks the list as
        // changed and disables the button.
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QCOMPARE(shown(t.destination()).size(), 2);
        QVERIFY(t.f.state.UnsavedChanges);
        QVERIFY(!t.button(u"AddButton"_s)->isEnabled());
    }

    void deleteRemovesTheShiftClickedRangeAndBeepsWithNothingCurrent()
    {
        Transfer t(ofWords({"ant"}), ofWords({"pig", "cow", "hen", "emu"}));
        // A disabled button ignores the click: no beep, no prompt.
        QTest::mouseClick(t.button(u"DeleteButton"_s), Qt::LeftButton); // disabled: nothing happens
        t.button(u"DeleteButton"_s)->setEnabled(true);
        // Enabled, but with nothing current in the destination: the only result is a beep, the one
        // prompter call.
        QTest::mouseClick(t.button(u"DeleteButton"_s), Qt::LeftButton);
        QCOMPARE(t.f.prompter.beeps(), 1);
        QCOMPARE(t.f.prompter.calls().size(), 1);
        QVERIFY(!t.f.state.UnsavedChanges);

        clickRow(t.destination(), 1);
        // Shift-click selects rows 1 and 2, cow and hen.
        clickRow(t.destination(), 2, Qt::ShiftModifier);
        QTest::mouseClick(t.button(u"DeleteButton"_s), Qt::LeftButton);
        QCOMPARE(shown(t.destination()), (QStringList{u"pig"_s, u"emu"_s}));
        // Deleted entries stay in the table with Deleted set; table index 2 is hen, which is no
        // longer shown.
        QVERIFY(t.window->destinationTable().at(2).Deleted);
        QVERIFY(t.f.state.UnsavedChanges);
        QVERIFY(!t.button(u"DeleteButton"_s)->isEnabled());
    }

    void deletingEverythingAndAddingOneWordSavesExactlyThatWord()
    {
        Transfer t(ofWords({"ant", "bee"}));
        clickRow(t.destination(), 0);
        clickRow(t.destination(), 1, Qt::ShiftModifier);
        // Rows 0 and 1 are every destination word, yak and elk.
        QTest::mouseClick(t.button(u"DeleteButton"_s), Qt::LeftButton);
        clickRow(t.source(), 1);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        // The table then holds only the added record, with none of the deleted ones.
        QCOMPARE(t.window->destinationTable(), (QList<WordRecord>{WordRecord{u"bee"_s, u"A hint."_s, false}}));
        QVERIFY(t.window->SaveDestFile());
        // Header 3, 7, 1: the length of bee, the length of "A hint." and one entry.
        QCOMPARE(t.destinationBytes(), QByteArray("3\r\n7\r\n1\r\n\"bee\"\r\n\"A hint.\"\r\n"));
    }

    void theSaveWritesTheChosenOrder_data()
    {
        QTest::addColumn<QString>("orderItem");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("alphabetical") << u"SaveAlphaMenu"_s
                                      << QByteArray("6\r\n1\r\n4\r\n\"Apple\"\r\n\"a\"\r\n\"banana\"\r\n\"b\"\r\n"
                                                    "\"kiwi\"\r\n\"k\"\r\n\"pear\"\r\n\"p\"\r\n");
        QTest::newRow("entry") << u"SaveEntryMenu"_s
                               << QByteArray("6\r\n1\r\n4\r\n\"pear\"\r\n\"p\"\r\n\"Apple\"\r\n\"a\"\r\n"
                                             "\"banana\"\r\n\"b\"\r\n\"kiwi\"\r\n\"k\"\r\n");
    }

    void theSaveWritesTheChosenOrder()
    {
        QFETCH(QString, orderItem);
        QFETCH(QByteArray, expected);
        // The source has kiwi; the destination has pear, Apple, banana and yak in that order.
        Transfer t(TestLists::of({{"kiwi", "k"}}),
                   TestLists::of({{"pear", "p"}, {"Apple", "a"}, {"banana", "b"}, {"yak", "y"}}));
        // Row 3 is yak, which is deleted, so four words are saved: three kept plus kiwi.
        clickRow(t.destination(), 3);
        QTest::mouseClick(t.button(u"DeleteButton"_s), Qt::LeftButton);
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        // Clicking the ticked item chooses the other order; the unticked one, its own.
        t.action(u"SaveEntryMenu"_s)->trigger();
        t.action(u"SaveEntryMenu"_s)->trigger();
        // For SaveAlphaMenu this hits the ticked item and selects entry order, so the check below
        // triggers it once more; for SaveEntryMenu one trigger is enough.
        t.action(orderItem)->trigger();
        if (!t.action(orderItem)->isChecked())
            t.action(orderItem)->trigger();
        // The two order items are always ticked opposite to each other.
        QCOMPARE(t.action(u"SaveAlphaMenu"_s)->isChecked(), !t.action(u"SaveEntryMenu"_s)->isChecked());

        t.action(u"SaveMenu"_s)->trigger();
        // Alphabetical puts Apple before banana, ignoring case; entry order keeps the
        // destination's order and puts kiwi last. The header is 6, 1, 4: banana's length,
        // one-letter definitions, four entries.
        QCOMPARE(t.destinationBytes(), expected);
        QVERIFY(!t.f.state.UnsavedChanges);
        // The game's list is read again after the save.
        QCOMPARE(t.f.state.wordList.CurrentWordList, t.sourcePath);
        // One word, kiwi, read from the source file after the save.
        QCOMPARE(t.f.state.wordList.WordCount, 1);
    }

    // Words of any alphabet are copied and saved whole, in the order of the language.
    void theSaveKeepsEveryAlphabet()
    {
        const QByteArray greek = "\xEF\xBB\xBF" "5\r\n8\r\n2\r\n\"\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\"\r\n\"Last.\"\r\n"
                                 "\"\xCE\xAC\xCE\xBB\xCF\x86\xCE\xB1\"\r\n\"First.\"\r\n";
        Transfer t(greek, TestLists::of({{"zebra", "z"}}));
        // Rows 0 and 1 select both source words.
        clickRow(t.source(), 0);
        clickRow(t.source(), 1, Qt::ShiftModifier);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QVERIFY(t.window->SaveDestFile());
        // The saved list keeps the byte order mark, and the two added words come out in the order
        // opposite to how the source lists them.
        QCOMPARE(t.destinationBytes(), QByteArray("\xEF\xBB\xBF" "5\r\n6\r\n3\r\n\"zebra\"\r\n\"z\"\r\n"
                                                  "\"\xCE\xAC\xCE\xBB\xCF\x86\xCE\xB1\"\r\n\"First.\"\r\n"
                                                  "\"\xCF\x89\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\"\r\n\"Last.\"\r\n"));
    }

    // A new list is in the language of the words it is made of: the one set for the source,
    // else the one the source's words tell. A list that exists keeps what it has.
    void theDestinationsLanguageComesFromTheSourceOnlyWhenItIsNew_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<std::optional<QByteArray>>("destination"); // none: a new list
        QTest::addColumn<QString>("language"); // as the saved destination keeps it
        const QByteArray polishSource = TestLists::inLanguage(u"pl"_s, {u"ant"_s, u"bee"_s});
        // The source sets Polish, and the destination does not exist yet.
        QTest::newRow("new_list_takes_the_language_set_for_the_source") << polishSource << std::optional<QByteArray>()
                                                                         << u"pl"_s;
        // This source names no language, so the language comes from the letters of its words.
        QTest::newRow("new_list_takes_the_language_the_source_words_tell")
            << TestLists::inLanguage(QString(), {u"\u03c8\u03ac\u03c1\u03b9"_s, u"\u03c3\u03c0\u03af\u03c4\u03b9"_s})
            << std::optional<QByteArray>() << u"el"_s;
        QTest::newRow("a_list_keeps_its_own_language") << polishSource
                                                       << std::optional<QByteArray>(TestLists::inLanguage(u"de"_s, {u"yak"_s}))
                                                       << u"de"_s;
        // Its letters tell its language, as they did before.
        QTest::newRow("a_list_without_one_is_given_none") << polishSource << std::optional<QByteArray>(ofWords({"yak"}))
                                                          << QString();
    }

    void theDestinationsLanguageComesFromTheSourceOnlyWhenItIsNew()
    {
        QFETCH(QByteArray, source);
        QFETCH(std::optional<QByteArray>, destination);
        QFETCH(QString, language);
        Transfer t(source, destination);
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        QTest::mouseClick(t.button(u"OKCommand"_s), Qt::LeftButton);
        QVERIFY(t.window->isHidden());
        const WordListFormat::Contents saved = WordListFormat::read(t.destinationPath);
        // An existing destination saves its own word plus the added one; a new list saves just the
        // added one.
        QCOMPARE(saved.pairs.size(), destination ? 2 : 1);
        QCOMPARE(saved.language, language);
    }

    void theSaveCleansTextsButMeasuresThemAsHeld()
    {
        // The source holds comma-separated quoted fields: a word with spaces around it, a
        // definition with doubled quotes, and a definition spanning two lines.
        Transfer t(QByteArray("9\r\n40\r\n2\r\n\" owl \",\"says \"\"hoo\"\"\"\r\n\"ant\",\"two\r\nlines\"\r\n"), std::nullopt);
        clickRow(t.source(), 0);
        clickRow(t.source(), 1, Qt::ShiftModifier);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        const WordRecord owl = t.window->destinationTable().at(0);
        QVERIFY(t.window->SaveDestFile());
        const QByteArray bytes = t.destinationBytes();
        // The first header line is the length of the word as held, spaces included, even though
        // the saved word loses them.
        QVERIFY2(bytes.startsWith(QByteArray(QByteArray::number(owl.Word.size()) + "\r\n")), bytes.constData());
        QVERIFY2(!bytes.contains("\" owl"), bytes.constData());
        // Past the ant entry, the line break inside its definition is not written.
        QVERIFY2(!bytes.mid(bytes.indexOf("\"ant\"")).contains("two\r\n"), bytes.constData());
    }

    void aBackupNamedLikeTheProgramsOwnIsNeverDeleted()
    {
        Transfer t(ofWords({"ant"}));
        const QString previous = QDir::currentPath();
        // The program folder becomes the current directory, so a backup name without a folder
        // would point at the user's file.
        QDir::setCurrent(t.f.folders.programFolder());
        const QString backup = t.f.folders.write(u"DESTFILE.BAK"_s, "a file of the user's");
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        const bool saved = t.window->SaveDestFile();
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the current directory changed for later tests.
        QDir::setCurrent(previous);
        QVERIFY(saved);
        QCOMPARE(t.f.folders.read(u"DESTFILE.BAK"_s), QByteArray("a file of the user's"));
        QVERIFY(QFileInfo::exists(backup));
    }

    void anEmptyDestinationIsNotSavedAndSaveAndExitStillLeaves()
    {
        Transfer t(ofWords({"ant"}), ofWords({"yak"}));
        clickRow(t.destination(), 0);
        // Deleting yak leaves the destination empty.
        QTest::mouseClick(t.button(u"DeleteButton"_s), Qt::LeftButton);
        QTest::mouseClick(t.button(u"OKCommand"_s), Qt::LeftButton);
        // The empty list is refused with one message, and the file keeps yak.
        QCOMPARE(t.f.prompter.messages(), QStringList{u"This word list does not contain any words. It will not be saved."_s});
        QCOMPARE(t.destinationBytes(), ofWords({"yak"}));
        // The deletion stays unsaved, yet Save and Exit still hides the window, and the game keeps
        // the source.
        QVERIFY(t.f.state.UnsavedChanges);
        QVERIFY(t.window->isHidden());
        QCOMPARE(t.f.state.wordList.CurrentWordList, t.sourcePath);
    }

    void saveAndExitMakesADestinationOfTwoOrMoreWordsTheGamesList_data()
    {
        QTest::addColumn<QByteArray>("destination");
        QTest::addColumn<bool>("becomesTheGamesList");
        QTest::newRow("one_word") << ofWords({"yak"}) << false;
        QTest::newRow("two_words") << ofWords({"yak", "elk"}) << true;
    }

    void saveAndExitMakesADestinationOfTwoOrMoreWordsTheGamesList()
    {
        QFETCH(QByteArray, destination);
        QFETCH(bool, becomesTheGamesList);
        Transfer t(ofWords({"ant", "bee"}), destination);
        // Entry order is chosen before leaving, so the stored settings show the choice.
        t.action(u"SaveEntryMenu"_s)->trigger();
        QSignalSpy welcome(t.window.data(), &CustomWordListEditor::wordListNeeded);
        t.action(u"ExitMenu"_s)->trigger();
        QVERIFY(t.window->isHidden());
        // With one word the game keeps the source; with two or more the destination becomes its
        // list.
        QCOMPARE(t.f.state.wordList.CurrentWordList, becomesTheGamesList ? t.destinationPath : t.sourcePath);
        QCOMPARE(t.f.stored(SettingKeys::TransferSaveAlpha), u"False"_s);
        QCOMPARE(t.f.stored(SettingKeys::TransferSaveEntry), u"True"_s);
        // The game has a list either way, so the window does not ask for the welcome chooser.
        QCOMPARE(welcome.count(), 0);
    }

    // Save and Exit with nothing changed writes nothing and reads the game's list again only
    // where the game takes another list or the file is no longer the one read.
    void saveAndExitReadsAndWritesOnlyWhatChanged_data()
    {
        QTest::addColumn<QByteArray>("destination");
        QTest::addColumn<bool>("sourceChangedOnDisk");
        QTest::addColumn<bool>("gameListRead");
        QTest::newRow("nothing changed, the game keeps its list") << ofWords({"yak"}) << false << false;
        QTest::newRow("nothing changed, the destination becomes the game's list") << ofWords({"yak", "elk"}) << false
                                                                                  << true;
        QTest::newRow("the game's list changed on disk meanwhile") << ofWords({"yak"}) << true << true;
    }
    void saveAndExitReadsAndWritesOnlyWhatChanged()
    {
        QFETCH(QByteArray, destination);
        QFETCH(bool, sourceChangedOnDisk);
        QFETCH(bool, gameListRead);
        Transfer t(ofWords({"ant", "bee"}), destination);
        // The destination's stamp at the start, used to check that nothing rewrote it.
        const FileStamp before = FileStamp::of(t.destinationPath);
        if (sourceChangedOnDisk)
            t.f.folders.write(u"SOURCE.DAT"_s, ofWords({"ant", "bee", "cow"}));
        QSignalSpy loaded(&t.f.state.wordList, &WordList::listLoaded);
        QTest::qWait(20); // a rewrite within the clock's tick would keep the time
        QTest::mouseClick(t.button(u"OKCommand"_s), Qt::LeftButton);
        QVERIFY(t.window->isHidden());
        // An unchanged stamp and unchanged bytes show that Save and Exit wrote nothing.
        QCOMPARE(FileStamp::of(t.destinationPath), before);
        QCOMPARE(t.destinationBytes(), destination);
        // listLoaded counts how many times the game's list was read during Save and Exit.
        QCOMPARE(loaded.count(), gameListRead ? 1 : 0);
        QCOMPARE(t.f.state.wordList.WordCount, sourceChangedOnDisk ? 3 : 2);
    }

    void aSaveThatCannotBeWrittenKeepsTheFileTheWordsAndTheWindow()
    {
        Transfer t(ofWords({"ant", "bee"}));
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        // The destination's folder went away since it was chosen.
        t.f.state.DestinationWordList = t.f.folders.file(u"gone/DEST.DAT"_s);
        // The No declines the offer to save under another name.
        t.f.prompter.queueAnswer(Prompter::No);
        QTest::mouseClick(t.button(u"OKCommand"_s), Qt::LeftButton);
        QCOMPARE(t.f.prompter.questions().size(), 1);
        // In place of the report: why, and another name offered (declined here).
        QVERIFY(t.f.prompter.questions().constFirst().contains(t.f.folders.file(u"gone/DEST.DAT"_s)));
        QVERIFY(t.f.prompter.questions().constFirst().contains(u"under another name"_s));
        QVERIFY(t.window->isVisible());
        QVERIFY(t.f.state.UnsavedChanges);
        // The window keeps yak, elk and ant, and the old destination file keeps only its two
        // words.
        QCOMPARE(shown(t.destination()).size(), 3);
        QCOMPARE(t.f.state.wordList.CurrentWordList, t.sourcePath);
        QCOMPARE(t.destinationBytes(), ofWords({"yak", "elk"}));
    }

    // A destination in a folder the user may not write (beside an installed program) or
    // whose folder went away: Save As is offered, and the list saved under the new name
    // is the destination, played after Save and Exit.
    void aDestinationThatCannotBeWrittenIsSavedUnderTheNameGiven()
    {
        // The user folders object supplies the documents folder that the Save As request starts
        // in.
        const UserFolders user;
        Transfer t(ofWords({"ant", "bee"}));
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        const QString gone = t.f.folders.file(u"gone/DEST.DAT"_s);
        // The destination becomes unwritable after a word has been added.
        t.f.state.DestinationWordList = gone;
        // Yes accepts saving under another name, and the queued name answers the file request that
        // follows.
        t.f.prompter.queueAnswer(Prompter::Yes);
        t.f.prompter.queueOpenFile(QDir(user.documents()).filePath(u"zwierzeta"_s));
        QTest::mouseClick(t.button(u"OKCommand"_s), Qt::LeftButton);

        QCOMPARE(t.f.prompter.questions().size(), 1);
        QVERIFY(t.f.prompter.questions().constFirst().contains(gone));
        QCOMPARE(t.f.prompter.fileRequests().size(), 1);
        const Prompter::FileRequest request = t.f.prompter.fileRequests().constFirst();
        QCOMPARE(request.acceptLabel, u"Save"_s);
        QCOMPARE(QDir(request.initialPath), QDir(user.documents()));
        // The name was given without an extension, and the saved file carries .DAT.
        const QString saved = QDir(user.documents()).filePath(u"zwierzeta.DAT"_s);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const char *word : {"\"yak\"", "\"elk\"", "\"ant\""})
            QVERIFY2(bytes.contains(word), word);
        // The new file becomes both the destination and the game's list, and nothing is left
        // unsaved.
        QCOMPARE(t.f.state.DestinationWordList, saved);
        QVERIFY(!t.f.state.UnsavedChanges);
        QVERIFY(t.window->isHidden());
        QCOMPARE(t.f.state.wordList.CurrentWordList, saved);
        // The list the words came from is as it was.
        QCOMPARE(t.f.folders.read(u"SOURCE.DAT"_s), ofWords({"ant", "bee"}));
    }

    void theListsAreOpenedWhereTheUserMayWrite_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("mayWriteTheFolder");
        QTest::newRow("source_beside_the_lists") << u"OpenSourceMenu"_s << true;
        QTest::newRow("destination_beside_the_lists") << u"OpenDestinationMenu"_s << true;
        QTest::newRow("source_lists_in_a_folder_denied") << u"OpenSourceMenu"_s << false;
        QTest::newRow("destination_lists_in_a_folder_denied") << u"OpenDestinationMenu"_s << false;
    }

    void theListsAreOpenedWhereTheUserMayWrite()
    {
        QFETCH(QString, command);
        QFETCH(bool, mayWriteTheFolder);
        const UserFolders user;
        Transfer t(ofWords({"ant", "bee"}));
        const QString folder = t.f.folders.programFolder();
        // When mayWriteTheFolder is false, only the program folder is reported as not writable;
        // every other folder is.
        t.f.state.mayWriteIn = [&](const QString &asked) { return mayWriteTheFolder || QDir(asked) != QDir(folder); };
        // Cancelling the file request is enough, since the test only checks where it starts.
        t.f.prompter.queueOpenFile(std::nullopt);
        t.action(command)->trigger();
        QCOMPARE(t.f.prompter.fileRequests().size(), 1);
        // The request starts beside the lists when that folder may be written, otherwise in the
        // user's documents.
        QCOMPARE(QDir(t.f.prompter.fileRequests().constFirst().initialPath),
                 QDir(mayWriteTheFolder ? folder : user.documents()));
    }

    void leavingWithUnsavedChangesAsksFirst_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<Prompter::Answer>("answer");
        QTest::newRow("cancel_no") << false << Prompter::No;
        QTest::newRow("cancel_yes") << false << Prompter::Yes;
        QTest::newRow("close_box_no") << true << Prompter::No;
        QTest::newRow("close_box_yes") << true << Prompter::Yes;
    }

    void leavingWithUnsavedChangesAsksFirst()
    {
        QFETCH(bool, closeBox);
        QFETCH(Prompter::Answer, answer);
        Transfer t(ofWords({"ant", "bee"}));
        clickRow(t.source(), 0);
        QTest::mouseClick(t.button(u"AddButton"_s), Qt::LeftButton);
        // The answer must be queued before the window asks.
        t.f.prompter.queueAnswer(answer);
        if (closeBox)
            t.window->close();
        else
            QTest::mouseClick(t.button(u"CancelCommand"_s), Qt::LeftButton);
        QCOMPARE(t.f.prompter.questions(), QStringList{u"Do you really want to exit without saving changes?"_s});
        // Enter keeps the changes.
        QCOMPARE(t.f.prompter.preferredAnswers(), QList<Prompter::Answer>{Prompter::No});
        // The answer given is recorded in the program state's LastAnswer.
        QCOMPARE(t.f.state.errors.LastAnswer, int(answer));
        if (answer == Prompter::No) {
            // No keeps the window open with its changes.
            QVERIFY(t.window && t.window->isVisible());
            QVERIFY(t.f.state.UnsavedChanges);
            return;
        }
        QVERIFY(!t.f.state.UnsavedChanges);
        if (closeBox)
            QTRY_VERIFY(!t.window); // the close box destroys the window
        else
            QVERIFY(t.window->isHidden());
        // Leaving without saving leaves the destination file untouched.
        QCOMPARE(t.destinationBytes(), ofWords({"yak", "elk"}));
    }

    void leavingAGameWithoutWordsAsksForTheWelcomeChooser()
    {
        Transfer t(ofWords({"ant"}));
        // Loading a missing file leaves the game with no words.
        t.f.state.wordList.CurrentWordList = t.f.folders.file(u"NOSUCH.DAT"_s);
        t.f.state.wordList.LoadDatabase();
        QSignalSpy welcome(t.window.data(), &CustomWordListEditor::wordListNeeded);
        QTest::mouseClick(t.button(u"CancelCommand"_s), Qt::LeftButton);
        // Cancel with a game that has no words emits wordListNeeded once.
        QCOMPARE(welcome.count(), 1);
    }

    void openingTheSameFileOnBothSidesIsRefused()
    {
        Transfer t(ofWords({"ant", "bee"}));
        // The file chosen for the source is the destination itself.
        t.f.prompter.queueOpenFile(t.destinationPath);
        t.action(u"OpenSourceMenu"_s)->trigger();
        QCOMPARE(t.f.prompter.messages(), QStringList{u"Source file name must be different than destination file name."_s});
        // The source, and the game, keep the list they had.
        QCOMPARE(t.f.state.wordList.CurrentWordList, t.sourcePath);
        QCOMPARE(shown(t.source()), (QStringList{u"ant"_s, u"bee"_s}));
        QCOMPARE(control<QLabel>(t.window, u"SourceName"_s)->toolTip(), t.sourcePath);
        QCOMPARE(t.f.state.wordList.WordCount, 2);
        // The request for a source accepts a name for a file that does not exist yet.
        QVERIFY(t.f.prompter.fileRequests().constFirst().acceptNewName);

        // Clears the prompter's record so the checks below see only the second attempt.
        t.f.prompter.clear();
        // The present destination is saved first.
        t.f.prompter.queueOpenFile(t.sourcePath);
        t.action(u"OpenDestinationMenu"_s)->trigger();
        QCOMPARE(t.f.prompter.messages(), QStringList{u"Destination file name must be different than source file name."_s});
        // The refused destination is dropped, leaving no destination and an empty list.
        QVERIFY(t.f.state.DestinationWordList.isEmpty());
        QVERIFY(shown(t.destination()).isEmpty());
        // Nothing had changed, so nothing was written.
        QCOMPARE(t.destinationBytes(), ofWords({"yak", "elk"}));
    }

    void cancellingOpenSourceReadsTheSameSourceAgain()
    {
        Transfer t(ofWords({"ant", "bee"}));
        // Cancelling the file request rereads the same source, with no question asked.
        t.f.prompter.queueOpenFile(std::nullopt);
        t.action(u"OpenSourceMenu"_s)->trigger();
        QCOMPARE(shown(t.source()), (QStringList{u"ant"_s, u"bee"_s}));
        QCOMPARE(t.f.state.wordList.CurrentWordList, t.sourcePath);
        QCOMPARE(t.f.prompter.questions(), QStringList{});

        const QString other = t.f.folders.write(u"OTHER.DAT"_s, ofWords({"owl"}));
        t.f.prompter.queueOpenFile(other);
        // Choosing another file makes it both the source and the game's list.
        t.action(u"OpenSourceMenu"_s)->trigger();
        QCOMPARE(shown(t.source()), QStringList{u"owl"_s});
        QCOMPARE(t.f.state.wordList.CurrentWordList, other);
    }

    void helpAsksForTheTransferWindowsTopic()
    {
        Transfer t(ofWords({"ant"}));
        t.action(u"HelpMenu"_s)->trigger();
        // Help asks for one context topic.
        QCOMPARE(t.help.requests().size(), 1);
        QCOMPARE(t.help.requests().constFirst().command, HelpRequester::Command::Context);
        QCOMPARE(t.help.requests().constFirst().context, 630);
    }

    void everyControlSaysWhatItIs()
    {
        Transfer t(ofWords({"ant"}));
        QCOMPARE(t.window->windowTitle(), u"Word Transfer"_s);
        QCOMPARE(t.source()->accessibleName(), u"Source"_s);
        QCOMPARE(t.destination()->accessibleName(), u"Destination"_s);
        QCOMPARE(control<QLabel>(t.window, u"SourceName"_s)->accessibleName(), u"Source Word List:"_s);
        QCOMPARE(control<QLabel>(t.window, u"DestinationName"_s)->accessibleName(), u"Destination Word List:"_s);
        // Both lists allow extended selection, which the Shift- and Control-click tests depend on.
        QCOMPARE(t.source()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(t.destination()->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
};

// Runs every slot of TestTransferWindow in a Qt application and creates that application first.
QTEST_MAIN(TestTransferWindow)
#include "tst_transferwindow.moc"
