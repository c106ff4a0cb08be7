/*
 * Drives the word list editor and the transfer window through seeded random actions, keeping a
 * model of the entries each window should show and comparing it with the window after every step.
 * The helpers write list files with chosen header counts, read them back and trim them the way a
 * window shows them. Session draws every random choice from one generator, so a seed always
 * repeats the same session. Each test writes its lists into the fixture's folders and runs forty
 * steps. When a step saves with unsaved changes and a non-empty model, the file at the path held
 * before the step must match the model.
 */
#include "editor/databaseeditor.h"
#include "transfer/customwordlisteditor.h"
#include "ui/programstate.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistmodel.h"

#include "support/controls.h"
#include "support/programfixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// Random sessions of a user's actions on the word list editor and on the transfer window,
// over lists whose headers count fewer or more entries than they hold. After every save
// the file must hold exactly the entries the window showed, under a header that counts
// them, and no action may lose or mix up an entry. Each row is a seed; a failure names it
// and the step, and HANGMAN_SESSION_SEED=<seed> replays that one session alone.
namespace {

using Entry = std::pair<QString, QString>;
using Entries = QList<Entry>;

// Renders entries as word=definition joined by ", ", only for failure messages.
QString describe(const Entries &entries)
{
    QStringList shown;
    for (const auto &[word, definition] : entries)
        shown << word + u'=' + definition;
    return shown.join(u", "_s);
}

// A list file whose header's count is chosen apart from the pairs it holds.
QByteArray listFile(const Entries &entries, int count)
{
    // The header is two fixed lines and then the chosen count, all ending in CRLF, so the count
    // can disagree with the pairs that follow, e.g. count 0 over three pairs.
    QByteArray bytes = "9\r\n9\r\n" + QByteArray::number(count) + "\r\n";
    for (const auto &[word, definition] : entries)
        bytes += '"' + word.toLatin1() + "\"\r\n\"" + definition.toLatin1() + "\"\r\n";
    return bytes;
}

// The pairs a file holds, read to its end, and the count its header gives.
struct Saved
{
    Entries pairs;
    // Stays -1 when the header gives no count; since a list's size is never negative, such a file
    // never passes holdsExactly.
    int count = -1;
};

Saved readBack(const QString &path)
{
    const WordListFormat::Contents contents = WordListFormat::read(path);
    Saved saved;
    saved.count = contents.header.count.value_or(-1);
    for (const auto &[word, definition] : contents.pairs)
        saved.pairs.append({word, definition});
    return saved;
}

// What a window shows of a file: every pair, the texts trimmed.
Entries fileShown(const QString &path)
{
    // Pairs are read to the file's end, whatever the header counts.
    Entries entries = readBack(path).pairs;
    for (auto &[word, definition] : entries) {
        // Words go through the format's own trimming and definitions through Qt's whitespace trim,
        // matching how the two shown lambdas trim what the windows display.
        word = WordListFormat::trimSpaces(word);
        definition = definition.trimmed();
    }
    return entries;
}

Entries sorted(Entries entries)
{
    // Orders by word, ignoring case, and breaks ties on the definition. With both sides sorted, an
    // alphabetical save matches whenever it holds the same entries, whatever order the program
    // gives to equal words.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        const int byWord = a.first.compare(b.first, Qt::CaseInsensitive);
        return byWord != 0 ? byWord < 0 : a.second < b.second;
    });
    return entries;
}

class Session
{
public:
    explicit Session(quint32 seed)
        : m_random(seed)
        , m_seed(seed)
    {
    }

    // Returns 0..n-1, or 0 for n <= 0 without drawing, so an empty list never consumes a random
    // number.
    int below(int n) { return n <= 0 ? 0 : int(m_random.bounded(quint32(n))); }
    // True for percent of the 100 possible draws, e.g. chance(35) for draws 0..34.
    bool chance(int percent) { return below(100) < percent; }

    // Short words that repeat now and then, in either case; definitions with commas.
    QString word()
    {
        static const QStringList stems{u"ant"_s, u"Bee"_s, u"cat"_s, u"dog"_s, u"emu"_s, u"fox"_s, u"gnu"_s, u"hen"_s};
        // Half the words get a suffix 0..29, e.g. "cat17" or plain "Bee"; with eight stems,
        // repeats within a list are common.
        return stems.at(below(int(stems.size()))) + (chance(50) ? QString::number(below(30)) : QString());
    }
    // About 15 in 100 definitions are empty; the rest look like "says 4, or 80".
    QString definition() { return chance(15) ? QString() : u"says %1, or %2"_s.arg(below(99)).arg(below(99)); }

    Entries entries(int most)
    {
        Entries list;
        // Draws a length from 0 to most inclusive, so a list may be empty.
        for (int i = below(most + 1); i > 0; --i)
            list.append({word(), definition()});
        return list;
    }

    // Odd header counts: below, above, zero, negative, or the true one.
    int countFor(const Entries &entries)
    {
        const int n = int(entries.size());
        // For three entries the choices are 3, 2, 5, 0 and -3; for none, two choices coincide at 0
        // and n - 1 gives -1.
        const int counts[] = {n, n - 1, n + 2, 0, -3};
        return counts[below(5)];
    }

    QString where(int step, const QString &action) const
    {
        // Every failure message starts with this, so the seed and step can be replayed.
        return u"seed %1, step %2 (%3)"_s.arg(m_seed).arg(step).arg(action);
    }

private:
    QRandomGenerator m_random;
    quint32 m_seed;
};

// What a save must have written: exactly the entries shown, in entry order or sorted,
// under a header that counts them.
bool holdsExactly(const Saved &saved, const Entries &shown, bool alphabetical, QString &why)
{
    // The header count must equal the shown size as well; a missing count (-1) or a stale one
    // fails even when the pairs match.
    const bool same = alphabetical ? sorted(saved.pairs) == sorted(shown) : saved.pairs == shown;
    if (same && saved.count == shown.size())
        return true;
    why = u"file (count %1): %2\nshown: %3"_s.arg(saved.count).arg(describe(saved.pairs), describe(shown));
    return false;
}

} // namespace

class TestRandomSessions : public QObject
{
    Q_OBJECT

    static void seeds()
    {
        QTest::addColumn<quint32>("seed");
        // A set variable replaces all rows with one; toUInt gives 0 for text that is not a number.
        const QByteArray replay = qgetenv("HANGMAN_SESSION_SEED");
        if (!replay.isEmpty()) {
            QTest::newRow("replay") << replay.toUInt();
            return;
        }
        // Twelve rows, seeds 7919, 15838, … up to 95028.
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed_%u", seed) << seed * 7919u;
    }

private Q_SLOTS:
    // Both tests share the same seed rows.
    void theEditorSavesExactlyWhatItShows_data() { seeds(); }

    void theEditorSavesExactlyWhatItShows()
    {
        QFETCH(quint32, seed);
        Session session(seed);
        ProgramFixture f;
        WordList &list = f.state.wordList;

        // Two lists to move between, each under an odd header.
        QStringList paths;
        for (const QString &name : {u"ONE.DAT"_s, u"TWO.DAT"_s}) {
            // Each list holds up to six entries and may be empty.
            const Entries entries = session.entries(6);
            paths << f.folders.write(name, listFile(entries, session.countFor(entries)));
        }
        list.CurrentWordList = paths.at(0);
        list.LoadDatabase();
        // Deleted explicitly after the last step.
        QPointer<DatabaseEditor> editor = new DatabaseEditor(f.state);
        const auto showEditor = [&] {
            editor->show();
            // Made active and settled so activation handlers have run before the next step; also
            // used to bring the editor back after a leave.
            QApplication::setActiveWindow(editor);
            f.state.activation.settle();
        };
        showEditor();
        const auto button = [&](const QString &name) { return control<QPushButton>(editor.data(), name); };
        const auto menu = [&](const QString &name) { return control<QAction>(editor.data(), name); };
        const auto click = [&](const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); };
        auto *wordBox = control<QLineEdit>(editor.data(), u"WordBox"_s);
        auto *definitionBox = control<QPlainTextEdit>(editor.data(), u"DefinitionBox"_s);
        const auto select = [&](int row) {
            // ClearAndSelect leaves exactly one row selected, the row that Edit or Delete acts on.
            list.DatabaseBoxSelection().setCurrentIndex(list.DatabaseBox().index(row), QItemSelectionModel::ClearAndSelect);
        };
        // What the editor shows: each item's word and its entry's definition.
        const auto shown = [&] {
            Entries entries;
            for (const WordListModel::Item &item : list.DatabaseBox().items())
                entries.append({item.text, list.WordTable.value(item.itemData).Definition.trimmed()});
            return entries;
        };
        // Typed over what the field held: all of it selected, deleted, then the keys.
        const auto typeEntry = [&](const QString &word, const QString &definition) {
            for (QWidget *field : {static_cast<QWidget *>(wordBox), static_cast<QWidget *>(definitionBox)}) {
                field->setFocus();
                // Select-all then Delete empties the field even when it still holds the selected
                // entry's text.
                QTest::keySequence(editor->windowHandle(), QKeySequence(u"Ctrl+A"_s));
                QTest::keyClick(field, Qt::Key_Delete);
                QTest::keyClicks(field, field == wordBox ? word : definition);
            }
        };

        // The model: what the editor should show, whatever it does.
        Entries model = shown();
        for (int step = 0; step < 40; ++step) {
            // Nine outcomes with two for add, so adds come in about 2 of 9 steps.
            const int action = session.below(9);
            const int rows = int(model.size());
            QString name;
            // Captured first, since Open changes the current list while any save it triggers goes
            // to the old path.
            const QString before = list.CurrentWordList;
            const bool alphabetical = menu(u"SaveAlphaMenu"_s)->isChecked();
            // Also captured first: a save or reload clears the flag, but the checks need its state
            // before the step.
            const bool changed = f.state.UnsavedChanges;
            bool saved = false;
            bool reloaded = false;
            switch (action) {
            case 0:
            case 1: {
                name = u"add"_s;
                const Entry entry{session.word(), session.definition()};
                control<QLineEdit>(editor.data(), u"SearchField"_s)->clear();
                click(u"AddButton"_s);
                typeEntry(entry.first, entry.second);
                click(u"OKButton"_s);
                // The editor is expected to list a new entry last, in the order entries were
                // added.
                model.append(entry);
                break;
            }
            case 2: {
                name = u"edit"_s;
                if (rows == 0)
                    continue;
                const int row = session.below(rows);
                select(row);
                click(u"EditButton"_s);
                const Entry entry{session.word(), session.definition()};
                typeEntry(entry.first, entry.second);
                click(u"OKButton"_s);
                // An edit replaces the entry in place, keeping its row.
                model[row] = entry;
                break;
            }
            case 3: {
                name = u"delete"_s;
                if (rows == 0)
                    continue;
                const int row = session.below(rows);
                select(row);
                click(u"DeleteButton"_s);
                model.removeAt(row);
                break;
            }
            case 4: {
                name = u"undo"_s;
                if (rows == 0)
                    continue;
                select(session.below(rows));
                click(u"EditButton"_s);
                typeEntry(session.word(), session.definition());
                // After undo and either OK or Cancel the entry must read as before, so the model
                // is left unchanged.
                menu(u"EditMenuUndo"_s)->trigger();
                click(session.chance(50) ? u"OKButton"_s : u"CancelButton"_s);
                break;
            }
            case 5: {
                name = u"order"_s;
                // Only the order of the next save changes; the shown list and model stay as they
                // were.
                menu(session.chance(50) ? u"SaveAlphaMenu"_s : u"SaveEntryMenu"_s)->trigger();
                break;
            }
            case 6: {
                name = u"save"_s;
                menu(u"SaveMenu"_s)->trigger();
                saved = true;
                break;
            }
            case 7: {
                name = u"open"_s;
                // Scripts the file dialog's answer with one of the two lists, possibly the one
                // already open.
                f.prompter.queueOpenFile(paths.at(session.below(2)));
                menu(u"OpenMenu"_s)->trigger();
                // Opening is expected to save pending changes to the current list first, so the
                // save check applies.
                saved = true;
                reloaded = true;
                break;
            }
            case 8: {
                name = u"leave"_s;
                if (session.chance(50)) {
                    click(u"OKCommand"_s);
                    saved = true;
                } else {
                    // A Yes is queued only with pending changes, when a prompt is expected; then
                    // the list reverts to its file.
                    if (changed)
                        f.prompter.queueAnswer(Prompter::Yes);
                    click(u"CancelCommand"_s);
                    // Left without saving: the list is the file's again.
                    reloaded = changed;
                }
                // Either command must close the editor; it is reopened so the session goes on.
                QVERIFY2(editor->isHidden(), qPrintable(session.where(step, name)));
                f.state.activation.settle();
                showEditor();
                break;
            }
            }
            const QString where = session.where(step, name);
            // Any prompt raised with no scripted answer fails the step.
            QVERIFY2(f.prompter.unscripted().isEmpty(), qPrintable(where + u": " + f.prompter.unscripted().join(u'|')));
            // Every action, including undo followed by Cancel, must end outside edit mode.
            QVERIFY2(!editor->isEditMode(), qPrintable(where));
            // A list without words is not written; one nobody changed needs not be.
            const bool written = saved && changed && !model.isEmpty();
            if (written) {
                // The file holds exactly what was shown before the save.
                QString why;
                QVERIFY2(holdsExactly(readBack(before), model, alphabetical, why), qPrintable(where + u"\n" + why));
                // After Open the flag may stay set; after other saves it must be clear.
                QVERIFY2(!f.state.UnsavedChanges || action == 7, qPrintable(where));
            }
            // The window now shows its file again (another one, after Open).
            if (written || reloaded)
                model = fileShown(list.CurrentWordList);
            // The window must match the model exactly, order included, after every step not
            // skipped.
            QVERIFY2(shown() == model, qPrintable(where + u"\nshown: " + describe(shown()) + u"\nmodel: " + describe(model)));
        }
        delete editor;
    }

    void theTransferWindowSavesExactlyWhatItShows_data() { seeds(); }

    void theTransferWindowSavesExactlyWhatItShows()
    {
        QFETCH(quint32, seed);
        Session session(seed);
        ProgramFixture f;

        // Kept so an add can map picked rows to entries; the source view is expected to list the
        // file's pairs in file order.
        const Entries sourceEntries = session.entries(8);
        f.state.wordList.CurrentWordList =
            f.folders.write(u"SOURCE.DAT"_s, listFile(sourceEntries, session.countFor(sourceEntries)));
        QStringList destinations;
        for (const QString &name : {u"DEST1.DAT"_s, u"DEST2.DAT"_s}) {
            const Entries entries = session.entries(5);
            // A destination may not exist yet.
            destinations << (session.chance(25) ? f.folders.file(name)
                                                 : f.folders.write(name, listFile(entries, session.countFor(entries))));
        }
        f.state.DestinationWordList = destinations.at(0);
        QPointer<CustomWordListEditor> window = new CustomWordListEditor(f.state);
        const auto showWindow = [&] {
            window->show();
            f.state.activation.settle();
        };
        showWindow();
        auto *source = control<QListView>(window.data(), u"DatabaseListBox"_s);
        auto *destination = control<QListView>(window.data(), u"CustomWordListBox"_s);
        const auto action = [&](const QString &name) { return control<QAction>(window.data(), name); };
        const auto click = [&](const QString &name) {
            QTest::mouseClick(control<QPushButton>(window.data(), name), Qt::LeftButton);
        };
        const auto pick = [&](QListView *view) {
            // Rows picked as with a click and control clicks: the list's own handler runs.
            const int rows = view->model()->rowCount();
            QList<int> picked;
            for (int row = 0; row < rows; ++row) {
                if (session.chance(35))
                    picked.append(row);
            }
            if (picked.isEmpty() && rows > 0)
                picked.append(session.below(rows));
            for (const int row : picked) {
                const QModelIndex index = view->model()->index(row, 0);
                // Scrolled first so the row's visual rect lies inside the viewport and the click
                // lands on it.
                view->scrollTo(index);
                QTest::mouseClick(view->viewport(), Qt::LeftButton,
                                  row == picked.first() ? Qt::NoModifier : Qt::ControlModifier,
                                  view->visualRect(index).center());
            }
            return picked;
        };
        const auto shown = [&] {
            Entries entries;
            // Rows carry an index into this table under ItemDataRole, which gives each row's
            // definition.
            const QList<WordRecord> &table = window->destinationTable();
            for (int row = 0; row < destination->model()->rowCount(); ++row) {
                const QModelIndex index = destination->model()->index(row, 0);
                entries.append({index.data().toString(),
                                table.value(index.data(WordListModel::ItemDataRole).toInt()).Definition.trimmed()});
            }
            return entries;
        };

        Entries model = shown();
        for (int step = 0; step < 40; ++step) {
            // Seven outcomes with two for add, so adds come in about 2 of 7 steps.
            const int choice = session.below(7);
            QString name;
            const QString before = f.state.DestinationWordList;
            const bool alphabetical = action(u"SaveAlphaMenu"_s)->isChecked();
            const bool changed = f.state.UnsavedChanges;
            bool saved = false;
            switch (choice) {
            case 0:
            case 1: {
                name = u"add"_s;
                const QList<int> picked = pick(source);
                if (picked.isEmpty())
                    continue;
                click(u"AddButton"_s);
                for (const int row : picked)
                    model.append({sourceEntries.at(row).first.trimmed(), sourceEntries.at(row).second.trimmed()});
                break;
            }
            case 2: {
                name = u"delete"_s;
                const QList<int> picked = pick(destination);
                if (picked.isEmpty())
                    continue;
                click(u"DeleteButton"_s);
                QList<int> bottomUp = picked;
                // Removing from the highest row down keeps lower indices valid, e.g. {1, 3}
                // removes row 3 and then row 1.
                std::sort(bottomUp.rbegin(), bottomUp.rend());
                for (const int row : bottomUp)
                    model.removeAt(row);
                break;
            }
            case 3: {
                name = u"order"_s;
                action(session.chance(50) ? u"SaveAlphaMenu"_s : u"SaveEntryMenu"_s)->trigger();
                break;
            }
            case 4: {
                name = u"save"_s;
                action(u"SaveMenu"_s)->trigger();
                saved = true;
                break;
            }
            case 5: {
                name = u"open_destination"_s;
                const QString next = destinations.at(session.below(2));
                f.prompter.queueOpenFile(next);
                action(u"OpenDestinationMenu"_s)->trigger();
                // Switching destinations is expected to save pending changes first; the model is
                // reread after the checks below.
                saved = true;
                break;
            }
            case 6: {
                name = u"leave"_s;
                if (session.chance(50)) {
                    click(u"OKCommand"_s);
                    saved = true;
                    // A saved destination of two words or more became the game's list and
                    // so the source: the window is now over the destination alone.
                } else {
                    if (changed)
                        f.prompter.queueAnswer(Prompter::Yes);
                    click(u"CancelCommand"_s);
                }
                QVERIFY2(window->isHidden(), qPrintable(session.where(step, name)));
                f.state.activation.settle();
                // Coming back to the window reads its lists again.
                f.state.wordList.CurrentWordList = f.folders.file(u"SOURCE.DAT"_s);
                f.state.DestinationWordList = before;
                showWindow();
                break;
            }
            }
            const QString where = session.where(step, name);
            QVERIFY2(f.prompter.unscripted().isEmpty(), qPrintable(where + u": " + f.prompter.unscripted().join(u'|')));
            // Checked against the destination held before the step, under the same rule as the
            // editor.
            if (saved && changed && !model.isEmpty()) {
                QString why;
                QVERIFY2(holdsExactly(readBack(before), model, alphabetical, why), qPrintable(where + u"\n" + why));
            }
            // A destination opened, or come back to with nothing left unsaved, is read again.
            if (choice == 5 || (choice == 6 && !f.state.UnsavedChanges))
                model = QFileInfo::exists(f.state.DestinationWordList) ? fileShown(f.state.DestinationWordList) : Entries();
            QVERIFY2(shown() == model, qPrintable(where + u"\nshown: " + describe(shown()) + u"\nmodel: " + describe(model)));
        }
        // Deleted explicitly after the last step.
        delete window;
    }
};

// Builds the application and runs both tests once per seed row.
QTEST_MAIN(TestRandomSessions)
#include "tst_randomsessions.moc"
