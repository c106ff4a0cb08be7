/*
 * Qt Test cases drive Import… in DatabaseEditor's File menu through the real window. The Fixture
 * writes a word list to LIST.DAT in the fixture's folders, loads it, and shows the editor active
 * over it. importFile queues the chosen path for the file dialog and then triggers the menu
 * action. The scripted prompter then holds the encoding proposed, any choice lists, preview
 * remarks and the summary message for the checks. DesktopLanguage sets the default QLocale for the
 * length of one test, so that the encoding proposed from the desktop's language can be controlled.
 */
#include "editor/databaseeditor.h"

#include "support/controls.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "wordlists/wordlist.h"
#include "wordlists/wordlistformat.h"
#include "wordlists/wordlistwriter.h"
#include "wordlists/wordlistmodel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Pairs = QList<std::pair<QString, QString>>;

// TEST_DATA_DIR comes from the build as a string literal, and the spreadsheets the tests import
// are read from that folder.
QString fixture(const QString &name)
{
    return QDir(QStringLiteral(TEST_DATA_DIR)).filePath(name);
}

// The editor over a list loaded from a file, shown and active, as Edit Word List leaves it.
struct Fixture : ProgramFixture
{
    QString path;
    QPointer<DatabaseEditor> editor;

    // By default the list holds bee, cat and dog, so imported entries are expected after these
    // three.
    explicit Fixture(const QByteArray &list = TestLists::of({{"bee", "Buzzes."}, {"cat", "Purrs."}, {"dog", "Barks."}}))
    {
        path = folders.write(u"LIST.DAT"_s, list);
        // The path must be set before LoadDatabase so the list is read from the file just written.
        state.wordList.CurrentWordList = path;
        state.wordList.LoadDatabase();
        editor = new DatabaseEditor(state);
        editor->show();
        // Import is reached through the active editor, as after Edit Word List.
        QApplication::setActiveWindow(editor);
        state.activation.settle();
    }
    // Deleting a null QPointer does nothing, so an editor that already destroyed itself is not
    // deleted twice.
    ~Fixture() { delete editor; }

    QAction *menu(const QString &name) const { return control<QAction>(editor.data(), name); }
    QPushButton *button(const QString &name) const { return control<QPushButton>(editor.data(), name); }
    WordListModel &box() const { return state.wordList.DatabaseBox(); }
    // Reads the shown texts row by row, in display order.
    QStringList words() const
    {
        QStringList texts;
        for (int row = 0; row < box().count(); ++row)
            texts << box().text(row);
        return texts;
    }
    // Import… with path chosen in the file dialog.
    void importFile(const QString &chosen)
    {
        // The file path is queued before the trigger because the file dialog is asked during the
        // action.
        prompter.queueOpenFile(chosen);
        menu(u"ImportMenu"_s)->trigger();
    }
    // Raw bytes of the list on disk, compared before and after to show that an import alone writes
    // nothing.
    QByteArray file() const { return folders.read(u"LIST.DAT"_s); }
};

// The desktop's language for one test.
struct DesktopLanguage
{
    explicit DesktopLanguage(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    // Restores the C locale rather than the one in force before, so every test that uses this
    // leaves the same default behind.
    ~DesktopLanguage() { QLocale::setDefault(QLocale::c()); }
};

// The four entries expected from zwierzeta-1250.csv, in file order; the third definition holds
// apostrophes.
const Pairs polishAnimals = {
    {u"\u017c\u00f3\u0142w"_s, u"Powolne zwierz\u0119 z pancerzem."_s},
    {u"\u015blimak"_s, u"Nosi dom na plecach."_s},
    {u"kot"_s, u"M\u00f3wi 'miau'."_s},
    {u"\u017arebi\u0119"_s, u"M\u0142ody ko\u0144."_s},
};

} // namespace

// Import… in the editor's File menu, through the real window.
class TestEditorImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importIsOfferedInTheFileMenuWhereAddIs()
    {
        Fixture f;
        QAction *import = f.menu(u"ImportMenu"_s);
        QCOMPARE(import->text().remove(u'&'), u"Import\u2026"_s);
        const QList<QAction *> file = control<QMenu>(f.editor.data(), u"FileMenu"_s)->actions();
        // Import must sit immediately after Open in the File menu.
        QCOMPARE(file.indexOf(import), file.indexOf(f.menu(u"OpenMenu"_s)) + 1);
        QVERIFY(import->isEnabled());
        // While a new entry is being added, Import is disabled; Cancel enables it again.
        QTest::mouseClick(f.button(u"AddButton"_s), Qt::LeftButton);
        QVERIFY(!import->isEnabled());
        QTest::mouseClick(f.button(u"CancelButton"_s), Qt::LeftButton);
        QVERIFY(import->isEnabled());
    }

    // A Polish spreadsheet saved in Windows-1250 is read in the page proposed from the
    // desktop's language, as the preview shows it; its entries join the list unsaved, and
    // Save keeps them as Cancel drops them.
    void aPolishSpreadsheetInWindows1250JoinsTheListUnsaved_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addRow("saved") << true;
        QTest::addRow("cancelled") << false;
    }
    void aPolishSpreadsheetInWindows1250JoinsTheListUnsaved()
    {
        QFETCH(bool, save);
        // Constructed before the Fixture so that the Polish desktop is in force when the import
        // proposes an encoding.
        const DesktopLanguage polish(QLocale::Polish);
        Fixture f;
        const QByteArray before = f.file();
        // The answer to the encoding question is queued before the import asks it.
        f.prompter.queueInput(u"windows-1250"_s);
        f.importFile(fixture(u"zwierzeta-1250.csv"_s));

        QCOMPARE(f.prompter.proposedInputs(), QStringList{u"windows-1250"_s});
        // One choice list is offered, and it holds other code pages besides the one proposed.
        QCOMPARE(f.prompter.choices().size(), 1);
        QVERIFY(f.prompter.choices().first().contains(u"windows-1251"_s));
        QVERIFY(f.prompter.choices().first().contains(u"ISO-8859-2"_s));
        // The preview remark shows the first data row decoded with semicolons as the column
        // separator.
        QVERIFY2(f.prompter.remarks().first().contains(u"\u017c\u00f3\u0142w;Powolne zwierz\u0119"_s),
                 qPrintable(f.prompter.remarks().first()));
        QCOMPARE(f.words(), (QStringList{u"bee"_s, u"cat"_s, u"dog"_s} + QStringList{polishAnimals.at(0).first, polishAnimals.at(1).first,
                                                                                 polishAnimals.at(2).first, polishAnimals.at(3).first}));
        QVERIFY(f.state.UnsavedChanges);
        // The import changes only the list in memory; LIST.DAT keeps its bytes until Save.
        QCOMPARE(f.file(), before);
        // The first new entry is shown.
        QCOMPARE(control<QLabel>(f.editor.data(), u"WordLabel"_s)->text(), polishAnimals.at(0).first);
        const QString summary = f.prompter.messages().value(0);
        // The summary names the separator and the encoding, counts what was added, and lists what
        // was left out: the header row, one duplicate and one entry whose double quotes were
        // turned into apostrophes.
        for (const QString &said : {u"Imported from zwierzeta-1250.csv (columns separated by semicolons, read as windows-1250):"_s,
                                    u"4 entries added."_s, u"the first row, taken for the names of the columns"_s,
                                    u"1 entry the list already has, or the file has twice"_s,
                                    u"1 entry whose double quotes became apostrophes"_s,
                                    u"not saved yet"_s})
            QVERIFY2(summary.contains(said), qPrintable(summary));

        if (save) {
            // The new entry is saved into the list first, then the list is written to disk.
            f.menu(u"SaveEntryMenu"_s)->trigger();
            f.menu(u"SaveMenu"_s)->trigger();
            const Pairs expected = Pairs{{u"bee"_s, u"Buzzes."_s}, {u"cat"_s, u"Purrs."_s}, {u"dog"_s, u"Barks."_s}} + polishAnimals;
            QCOMPARE(WordListFormat::read(f.path).pairs, expected);
        } else {
            // Yes is queued for the question about leaving without saving, which the click asks.
            f.prompter.queueAnswer(Prompter::Yes);
            QTest::mouseClick(f.button(u"CancelCommand"_s), Qt::LeftButton);
            QCOMPARE(f.prompter.questions(), QStringList{u"Do you really want to exit without saving changes?"_s});
            QCOMPARE(f.words(), (QStringList{u"bee"_s, u"cat"_s, u"dog"_s}));
            QCOMPARE(f.file(), before);
        }
    }

    // The page proposed for a spreadsheet that is not Unicode is that of the list's
    // language: the one set for it (in its file or in the Language box), else the one its
    // letters tell; the desktop's only when the list has none.
    void theEncodingProposedIsThatOfTheListsLanguage_data()
    {
        QTest::addColumn<QLocale::Language>("desktop");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("chosen"); // the code chosen in the Language box; none when empty
        QTest::addColumn<QString>("proposed");
        // For a non-Unicode spreadsheet the list's own language comes first: the stored code, else
        // the one chosen in the Language box, else the language its letters suggest; the desktop's
        // language is used only when none of these applies.
        const QStringList english{u"cat"_s, u"dog"_s};
        QTest::addRow("polish_list_on_a_greek_desktop") << QLocale::Greek << u"pl"_s << english << QString() << u"windows-1250"_s;
        QTest::addRow("russian_letters_on_an_english_desktop")
            << QLocale::English << QString() << QStringList{u"\u0434\u043e\u043c"_s, u"\u043c\u044b\u043b\u043e"_s} << QString()
            << u"windows-1251"_s;
        QTest::addRow("ukrainian_set_for_the_list") << QLocale::English << u"uk"_s << english << QString() << u"windows-1251"_s;
        QTest::addRow("bulgarian_letters") << QLocale::English << QString()
                                           << QStringList{u"\u044a\u0433\u044a\u043b"_s, u"\u043a\u0443\u0447\u0435"_s}
                                           << QString() << u"windows-1251"_s;
        QTest::addRow("serbian_set_for_the_list") << QLocale::French << u"sr-Cyrl"_s << english << QString() << u"windows-1251"_s;
        QTest::addRow("greek_letters_on_a_polish_desktop") << QLocale::Polish << QString()
                                                           << QStringList{u"\u03c8\u03ac\u03c1\u03b9"_s} << QString()
                                                           << u"windows-1253"_s;
        QTest::addRow("turkish_set_for_the_list") << QLocale::English << u"tr"_s << english << QString() << u"windows-1254"_s;
        QTest::addRow("french_list_on_a_polish_desktop") << QLocale::Polish << u"fr"_s << english << QString() << u"windows-1252"_s;
        QTest::addRow("chosen_in_the_language_box_unsaved") << QLocale::English << QString() << english << u"pl"_s
                                                            << u"windows-1250"_s;
        QTest::addRow("no_language_of_its_own_takes_the_desktops") << QLocale::Polish << QString() << english << QString()
                                                                   << u"windows-1250"_s;
        QTest::addRow("desktop_of_a_language_outside_the_table") << QLocale::Hebrew << QString() << english << QString()
                                                                 << u"windows-1255"_s;
    }
    void theEncodingProposedIsThatOfTheListsLanguage()
    {
        QFETCH(QLocale::Language, desktop);
        QFETCH(QString, stored);
        QFETCH(QStringList, words);
        QFETCH(QString, chosen);
        QFETCH(QString, proposed);
        const DesktopLanguage language(desktop);
        QList<WordRecord> records;
        for (const QString &word : std::as_const(words))
            records << WordRecord{word, u"A hint."_s};
        // The header is built from the records, then its language is replaced by the row's stored
        // code; an empty code means the list sets no language.
        WordListFormat::WriteHeader header = WordListFormat::headerFor(records);
        header.language = stored;
        Fixture f(WordListFormat::serialize(header, records));
        if (!chosen.isEmpty()) {
            auto *box = control<QComboBox>(f.editor.data(), u"LanguageBox"_s);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Home);
            // Home and then findData() presses of Down pick the entry by keyboard, as a user
            // would, so the choice stays unsaved; if the code is not found, the loop does not run
            // and the comparison below fails.
            for (int i = box->findData(chosen); i > 0; --i)
                QTest::keyClick(box, Qt::Key_Down);
            QCOMPARE(box->currentData().toString(), chosen);
        }
        // The encoding question is left without an answer, so only the proposal is checked and the
        // list must keep its own entries.
        f.prompter.queueInput(std::nullopt);
        f.importFile(fixture(u"zwierzeta-1250.csv"_s));
        QCOMPARE(f.prompter.proposedInputs(), QStringList{proposed});
        QCOMPARE(f.words().size(), words.size());
    }

    // What cannot be imported leaves the list as it was, unchanged and with nothing to
    // save, and says why; Unicode text and KVTML are read without a question.
    void importsThatAddNothingLeaveTheListAsItWas_data()
    {
        // An empty message means no message at all may be shown; otherwise the first message must
        // start with it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("encoding");
        QTest::addColumn<QString>("message");

        // No answer is queued for the encoding question, and the import must end with nothing
        // added and nothing said.
        QTest::addRow("encoding_question_cancelled") << QByteArray("\xBF\xF3\xB3w;A tortoise.\n") << std::optional<QString>()
                                                     << QString();
        // The chosen page fails on the second line, and the message names both the file and that
        // line.
        QTest::addRow("wrong_page_chosen")
            << QByteArray("fig;A fruit.\n\x81yew;A tree.\n") << std::optional<QString>(u"windows-1250"_s)
            << u"words.csv was not imported:\nwords.csv, line 2: not windows-1250 text"_s;
        QTest::addRow("one_column") << QByteArray("fig\nyew\n") << std::optional<QString>()
                                    << u"words.csv was not imported:\nwords.csv has one column"_s;
        // "BEE" counts as the list's "bee", so letter case does not make an entry new.
        QTest::addRow("all_already_in_the_list")
            << QByteArray("BEE,Buzzes.\ncat,Purrs.\n") << std::optional<QString>()
            << u"Imported from words.csv (columns separated by commas):\n0 entries added.\n"
               u"Left out: 2 entries the list already has, or the file has twice."_s;
        // The bytes are read as KVTML despite the .csv name, so the content decides the format,
        // not the extension.
        QTest::addRow("kvtml_without_text")
            << QByteArray("<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/></identifiers>"
                          "<entries><entry id=\"0\"><translation id=\"0\"><text></text></translation></entry></entries></kvtml>\n")
            << std::optional<QString>() << u"words.csv gives no words"_s;
    }
    void importsThatAddNothingLeaveTheListAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, encoding);
        QFETCH(QString, message);

        Fixture f;
        const QString table = f.folders.write(u"words.csv"_s, bytes);
        // An answer is queued only for rows that expect the encoding question.
        if (encoding)
            f.prompter.queueInput(*encoding);
        f.importFile(table);
        QCOMPARE(f.words(), (QStringList{u"bee"_s, u"cat"_s, u"dog"_s}));
        QVERIFY(!f.state.UnsavedChanges);
        if (message.isEmpty())
            QCOMPARE(f.prompter.messages(), QStringList());
        else
            QVERIFY2(f.prompter.messages().value(0).startsWith(message), qPrintable(f.prompter.messages().value(0)));
    }

    // UTF-8, UTF-16 and KVTML say what they are: no encoding is asked.
    void unicodeAndKvtmlAreReadWithoutAQuestion_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("utf8") << QByteArray("\xC5\xBC\xC3\xB3\xC5\x82w\tA tortoise.\n");
        // The length is given explicitly because the bytes contain zeros, which would end a plain
        // C string early.
        QTest::addRow("utf16") << QByteArray("\xFF\xFE\x7C\x01\xF3\x00\x42\x01w\0\t\0A\0\n\0", 16);
        QTest::addRow("kvtml") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers>"
                                             "<identifier id=\"0\"/></identifiers><entries><entry id=\"0\"><translation id=\"0\">"
                                             "<text>\xC5\xBC\xC3\xB3\xC5\x82w</text><comment>A</comment></translation></entry>"
                                             "</entries></kvtml>\n");
    }
    void unicodeAndKvtmlAreReadWithoutAQuestion()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        f.importFile(f.folders.write(u"words.txt"_s, bytes));
        // No code-page choice is offered for any of these formats.
        QCOMPARE(f.prompter.choices().size(), 0);
        // Index 3 is the first entry after the three the list already had.
        QCOMPARE(f.words().value(3), u"\u017c\u00f3\u0142w"_s);
        QVERIFY2(f.prompter.messages().value(0).contains(u"1 entry added."_s), qPrintable(f.prompter.messages().value(0)));
        QVERIFY(f.state.UnsavedChanges);
    }

    // A list holds at most 32767 entries: an import that would pass that adds nothing.
    void anImportPastTheLargestListAddsNothing()
    {
        QByteArray list = "5\r\n1\r\n32766\r\n";
        // Fills the list with 32766 quoted word and definition pairs, one short of the limit.
        for (int i = 0; i < 32766; ++i)
            list += "\"w" + QByteArray::number(i) + "\"\r\n\"d\"\r\n";
        Fixture f(list);
        f.importFile(f.folders.write(u"words.csv"_s, "fig,A fruit.\nyew,A tree.\n"));
        // Two more would make 32768, so neither is added and the list stays unchanged.
        QCOMPARE(f.box().count(), 32766);
        QVERIFY(!f.state.UnsavedChanges);
        QVERIFY2(f.prompter.messages().value(0).contains(u"the list would hold 32768, but a word list holds at most 32767 entries"_s),
                 qPrintable(f.prompter.messages().value(0)));

        // Clears what the prompter recorded, so that only the second import's messages are
        // checked.
        f.prompter.clear();
        f.importFile(f.folders.write(u"one.csv"_s, "fig,A fruit.\n"));
        // A single entry reaches exactly 32767, which is still allowed.
        QCOMPARE(f.box().count(), 32767);
        QVERIFY(f.state.UnsavedChanges);
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEditorImport)
#include "tst_editorimport.moc"
