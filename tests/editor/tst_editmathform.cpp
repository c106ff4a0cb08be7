/*
 * Qt Test cases drive the arithmetic problem window through its real widgets, with a
 * ProgramFixture supplying the program state, the stored settings and a scripted prompter that
 * records every message and question. Form owns the fixture and a guarded pointer to the window.
 * Settings must be stored before open(), because the window takes them when it is built. Each test
 * sets controls, clicks Command1 through addFunctions(), then checks the editor's word list, the
 * prompter's recorded calls and the settings written back. The guarded pointer also shows whether
 * the window destroyed itself, which is how Cancel is told apart from Add Functions.
 */
#include "editor/editmathform.h"
#include "support/programfixture.h"
#include "support/scriptedhelp.h"
#include "wordlists/wordlistmodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Test helper: one fixture and at most one window per test. It is built on the stack so the
// destructor ends the window even when a check fails early.
struct Form
{
    ProgramFixture fixture;
    // QPointer clears itself when the window is destroyed, so tests can check whether Cancel gave
    // the window up and whether Add Functions kept it.
    QPointer<EditMathForm> form;

    // Creates the window (reading the settings as stored) and shows it as the editor does.
    void open()
    {
        // The window gets the fixture's state, so its list, settings, prompter and help all go to
        // objects the test can inspect.
        form = new EditMathForm(fixture.state);
        form->show();
        // A failing QVERIFY here returns only from open(), not from the calling test, which then
        // goes on with a window that is not exposed.
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    // Deleting a null QPointer does nothing, so a window that already destroyed itself is not
    // deleted twice.
    ~Form() { delete form; }

    // Returns nullptr when no child has that object name and type; the callers dereference the
    // result straight away.
    template<typename T = QWidget>
    T *control(const QString &name) const
    {
        return form->findChild<T *>(name);
    }
    QLineEdit *field(const QString &name) const { return control<QLineEdit>(name); }
    QCheckBox *check(const QString &name) const { return control<QCheckBox>(name); }

    // Sets both texts in code, without typing, so only what Add Functions does with them is under
    // test.
    void setRange(const QString &from, const QString &to) const
    {
        field(u"FromText"_s)->setText(from);
        field(u"ToText"_s)->setText(to);
    }
    // Leaves only the named operation checked.
    void only(const QString &operationCheck) const
    {
        // Every other operation box is cleared, so only the problems of the named operation reach
        // the list.
        for (const QString &name : {u"AddCheck"_s, u"SubCheck"_s, u"MultCheck"_s, u"DivCheck"_s})
            check(name)->setChecked(name == operationCheck);
    }
    // Command1 carries the "Add Functions" caption, as the caption table below shows.
    void addFunctions() const { QTest::mouseClick(control<QPushButton>(u"Command1"_s), Qt::LeftButton); }

    // Walks the list box in display order and uses each item's itemData as an index into
    // WordTable, so a wrong index would show up as a wrong definition rather than a wrong caption.
    QStringList definitions() const
    {
        QStringList texts;
        for (const auto &item : fixture.state.wordList.DatabaseBox().items())
            texts << fixture.state.wordList.WordTable.at(item.itemData).Definition;
        return texts;
    }
};

// QString::remove drops every '&', so "&Cancel" compares as "Cancel"; a doubled "&&" would lose
// both characters.
QString withoutAccessKey(QString caption)
{
    return caption.remove(u'&');
}

} // namespace

// The arithmetic generator's window: its controls, its settings, the range rules, the
// problems it lists into the editor's list, and how it is left.
class TestEditMathForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per control: its object name and the caption it shows once access-key markers are
    // removed.
    void controlsShowTheirCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");

        QTest::newRow("AddCheck") << u"AddCheck"_s << u"Additon"_s;
        QTest::newRow("SubCheck") << u"SubCheck"_s << u"Subtraction"_s;
        QTest::newRow("MultCheck") << u"MultCheck"_s << u"Multiplication"_s;
        QTest::newRow("DivCheck") << u"DivCheck"_s << u"Division"_s;
        QTest::newRow("Label1") << u"Label1"_s << u"Numbers from"_s;
        QTest::newRow("Label2") << u"Label2"_s << u"to"_s;
        QTest::newRow("AllOption") << u"AllOption"_s << u"Include all possible combinations in this range.."_s;
        QTest::newRow("RandomOption") << u"RandomOption"_s << u"Randomly generate "_s;
        QTest::newRow("Label3") << u"Label3"_s << u"combinations from this "_s;
        QTest::newRow("Label4") << u"Label4"_s << u"range for each selected operation."_s;
        QTest::newRow("NegCheck") << u"NegCheck"_s << u"Allow negative answers for subtraction"_s;
        QTest::newRow("FractionCheck") << u"FractionCheck"_s << u"Allow fractions in answers for division"_s;
        QTest::newRow("Command1") << u"Command1"_s << u"Add Functions"_s;
        QTest::newRow("Command2") << u"Command2"_s << u"Cancel"_s;
    }
    void controlsShowTheirCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);

        Form f;
        f.open();
        // The window title is checked again on every row of the table.
        QCOMPARE(f.form->windowTitle(), u"Add Math Funtions To List"_s);
        QWidget *control = f.control(name);
        // Fails with the control's name when no child of that name exists, instead of crashing on
        // the next line.
        QVERIFY2(control, qPrintable(name));
        QVERIFY(control->isVisible());
        QString text;
        // QAbstractButton covers the check boxes, radio buttons and push buttons alike; any other
        // widget leaves the text empty, and the comparison then fails.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        QCOMPARE(withoutAccessKey(text), caption);
    }

    void helpAndF1OpenTheArithmeticPage()
    {
        Form f;
        ScriptedHelp help;
        // The scripted help must be installed before open() so that the window uses it rather than
        // the default.
        f.fixture.state.help = &help;
        f.open();
        // The window must be active for the F1 key to reach it.
        QApplication::setActiveWindow(f.form);
        QTest::mouseClick(f.control<QPushButton>(u"HelpButton"_s), Qt::LeftButton);
        QTest::keyClick(f.form->windowHandle(), Qt::Key_F1);
        // Exactly two requests: one from the button and one from F1, and neither may be dropped or
        // doubled.
        QCOMPARE(help.requests().size(), 2);
        for (const ScriptedHelp::Request &request : help.requests()) {
            QCOMPARE(request.helpFile, u"HANGMAN.HLP"_s);
            QCOMPARE(request.command, HelpRequester::Command::Context);
            QCOMPARE(request.context, HelpRequester::ArithmeticListsTopic);
        }
        // Help leaves the window as it was: open, nothing made.
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.fixture.state.wordList.DatabaseBox().count(), 0);
    }

    void fieldsAreNamedForScreenReaders()
    {
        Form f;
        f.open();
        QCOMPARE(f.field(u"FromText"_s)->accessibleName(), u"Numbers from"_s);
        QCOMPARE(f.field(u"ToText"_s)->accessibleName(), u"to"_s);
        QCOMPARE(f.field(u"RandomText"_s)->accessibleName(), u"Randomly generate"_s);
        // The labels' access keys lead to their fields.
        QCOMPARE(f.control<QLabel>(u"Label1"_s)->buddy(), f.field(u"FromText"_s));
        QCOMPARE(f.control<QLabel>(u"Label2"_s)->buddy(), f.field(u"ToText"_s));
    }

    // With nothing stored, every operation is checked, the range is 1 to 10, ten random problems
    // are asked for, and no message appears on opening.
    void firstOpeningShowsTheDefaultChoices()
    {
        Form f;
        f.open();
        for (const QString &name : {u"AddCheck"_s, u"SubCheck"_s, u"MultCheck"_s, u"DivCheck"_s})
            QVERIFY2(f.check(name)->isChecked(), qPrintable(name));
        QCOMPARE(f.field(u"FromText"_s)->text(), u"1"_s);
        QCOMPARE(f.field(u"ToText"_s)->text(), u"10"_s);
        QVERIFY(f.control<QRadioButton>(u"RandomOption"_s)->isChecked());
        QVERIFY(!f.control<QRadioButton>(u"AllOption"_s)->isChecked());
        QCOMPARE(f.field(u"RandomText"_s)->text(), u"10"_s);
        QVERIFY(!f.check(u"NegCheck"_s)->isChecked());
        QVERIFY(!f.check(u"FractionCheck"_s)->isChecked());
        QVERIFY(f.fixture.prompter.calls().isEmpty());
    }

    // Booleans are stored both as "0"/"1" and as "True"/"False", and the window must read both
    // forms; AddCheck, which has no stored value, keeps its default.
    void storedChoicesAreShown()
    {
        Form f;
        f.fixture.store(SettingKeys::MathSubtraction, u"0"_s);
        f.fixture.store(SettingKeys::MathFrom, u"4"_s);
        f.fixture.store(SettingKeys::MathTo, u"12"_s);
        f.fixture.store(SettingKeys::MathAll, u"True"_s);
        f.fixture.store(SettingKeys::MathRandom, u"False"_s);
        f.fixture.store(SettingKeys::MathNumber, u"25"_s);
        f.fixture.store(SettingKeys::MathFraction, u"1"_s);
        f.open();
        QVERIFY(!f.check(u"SubCheck"_s)->isChecked());
        QVERIFY(f.check(u"AddCheck"_s)->isChecked());
        QCOMPARE(f.field(u"FromText"_s)->text(), u"4"_s);
        QCOMPARE(f.field(u"ToText"_s)->text(), u"12"_s);
        QVERIFY(f.control<QRadioButton>(u"AllOption"_s)->isChecked());
        QCOMPARE(f.field(u"RandomText"_s)->text(), u"25"_s);
        QVERIFY(f.check(u"FractionCheck"_s)->isChecked());
    }

    void addFunctionsListsSelectsStoresAndHides()
    {
        Form f;
        f.open();
        // With the range 1 to 2 and multiplication only, "all combinations" gives every ordered
        // pair with the first operand varying slowest.
        f.setRange(u"1"_s, u"2"_s);
        f.only(u"MultCheck"_s);
        f.control<QRadioButton>(u"AllOption"_s)->setChecked(true);
        f.addFunctions();

        QCOMPARE(f.definitions(), (QStringList{u"1 x 1"_s, u"1 x 2"_s, u"2 x 1"_s, u"2 x 2"_s}));
        const WordList &list = f.fixture.state.wordList;
        // The last problem added, row 3, becomes both current and selected.
        QCOMPARE(list.DatabaseBoxSelection().currentIndex().row(), 3);
        QVERIFY(list.DatabaseBoxSelection().isRowSelected(3));
        // Problems in the list are changes the editor asks about before dropping them.
        QVERIFY(f.fixture.state.UnsavedChanges);
        QVERIFY(!f.form->isVisible());
        QVERIFY(f.form); // hidden, kept for the next showing
        QCOMPARE(f.fixture.stored(SettingKeys::MathAll), u"True"_s);
        QCOMPARE(f.fixture.stored(SettingKeys::MathRandom), u"False"_s);
        QCOMPARE(f.fixture.stored(SettingKeys::MathAddition), u"0"_s);
        QCOMPARE(f.fixture.stored(SettingKeys::MathMultiplication), u"1"_s);
        QCOMPARE(f.fixture.stored(SettingKeys::MathTo), u"2"_s);
    }

    // Each row pairs the typed range with what the fields show after Add Functions: a reversed
    // range is swapped, an empty From shows 1, halves round to even (2.5 becomes 2, 3.5 becomes
    // 4), and surrounding blanks and a leading '+' are dropped.
    void rangeTextsBecomeWholeNumbersInOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shownFrom");
        QTest::addColumn<QString>("shownTo");

        QTest::newRow("nine_to_ten") << u"9"_s << u"10"_s << u"9"_s << u"10"_s;
        QTest::newRow("ten_to_two_exchanged") << u"10"_s << u"2"_s << u"2"_s << u"10"_s;
        QTest::newRow("empty_from") << QString() << u"3"_s << u"1"_s << u"3"_s;
        QTest::newRow("words_in_both") << u"one"_s << u"ten"_s << u"1"_s << u"10"_s;
        QTest::newRow("halves_to_even") << u"2.5"_s << u"3.5"_s << u"2"_s << u"4"_s;
        QTest::newRow("halves_exchanged") << u"3.5"_s << u"2.5"_s << u"2"_s << u"4"_s;
        QTest::newRow("blanks_and_sign") << u" +3 "_s << u"-1"_s << u"-1"_s << u"3"_s;
    }
    void rangeTextsBecomeWholeNumbersInOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shownFrom);
        QFETCH(QString, shownTo);

        Form f;
        f.open();
        f.only(u"AddCheck"_s);
        f.control<QRadioButton>(u"AllOption"_s)->setChecked(true);
        // The range is set after the option and the operation, so the texts are what the click
        // converts.
        f.setRange(from, to);
        f.addFunctions();

        QCOMPARE(f.field(u"FromText"_s)->text(), shownFrom);
        QCOMPARE(f.field(u"ToText"_s)->text(), shownTo);
        // None of these inputs may raise a message or question.
        QVERIFY(f.fixture.prompter.calls().isEmpty());
        const int first = shownFrom.toInt();
        const int last = shownTo.toInt();
        // With addition only, every ordered pair is listed: for -1 to 3 there are 5 numbers, 25
        // problems, the first "-1 + -1" and the last "3 + 3".
        const int size = last - first + 1;
        QCOMPARE(f.definitions().size(), size * size);
        QCOMPARE(f.definitions().first(), u"%1 + %1"_s.arg(first));
        QCOMPARE(f.definitions().last(), u"%1 + %1"_s.arg(last));
    }

    void aCountThatIsNoNumberAsksForOne_data()
    {
        QTest::addColumn<QString>("typed");

        QTest::newRow("cleared") << QString();
        QTest::newRow("letters") << u"x"_s;
    }
    void aCountThatIsNoNumberAsksForOne()
    {
        QFETCH(QString, typed);

        Form f;
        f.open();
        QLineEdit *count = f.field(u"RandomText"_s);
        // Selecting all first makes Backspace clear the field and makes typing replace its text
        // instead of adding to it.
        count->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(count, Qt::Key_Backspace);
        else
            QTest::keyClicks(count, typed);
        // A single message per edit, after which the field is reset to 1.
        QCOMPARE(f.fixture.prompter.messages(), QStringList{u"Please enter a number"_s});
        QCOMPARE(count->text(), u"1"_s);
    }

    void randomProblemsComeFromTheRandomSource()
    {
        Form f;
        f.open();
        // Negative answers stay disallowed, as the defaults leave NegCheck cleared, so a negative
        // difference must be drawn again.
        f.only(u"SubCheck"_s);
        f.setRange(u"1"_s, u"4"_s);
        f.field(u"RandomText"_s)->setText(u"2"_s);
        f.control<QRadioButton>(u"RandomOption"_s)->setChecked(true);
        // 4 - 1, then 1 - 2 (negative, drawn again), then 2 - 2.
        QList<double> drawn{0.9, 0.1, 0.1, 0.3, 0.3, 0.3};
        // Once the list is used up the source returns 0.0 rather than failing, and the check below
        // then proves that exactly six draws were taken.
        f.form->setRandomSource([&drawn] { return drawn.isEmpty() ? 0.0 : drawn.takeFirst(); });
        f.addFunctions();

        QCOMPARE(f.definitions(), (QStringList{u"4 - 1"_s, u"2 - 2"_s}));
        QVERIFY(drawn.isEmpty());
    }

    // The sum is listed before the overflowing product is asked about. Answering No stops there;
    // answering Yes lists the failed product with an empty text and goes on to the quotient, 200 /
    // 200 = 1.
    void anOverflowAsksWhetherToGoOn_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("hidden");

        QTest::newRow("no_ends_with_the_window_open") << int(Prompter::No) << QStringList{u"400"_s} << false;
        QTest::newRow("yes_lists_the_failed_problem_empty")
            << int(Prompter::Yes) << QStringList{u"400"_s, QString(), u"1"_s} << true;
    }
    void anOverflowAsksWhetherToGoOn()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, words);
        QFETCH(bool, hidden);

        Form f;
        f.open();
        f.only(u"AddCheck"_s);
        // Subtraction stays off, leaving addition, multiplication and division in that order.
        f.check(u"MultCheck"_s)->setChecked(true);
        f.check(u"DivCheck"_s)->setChecked(true);
        f.control<QRadioButton>(u"AllOption"_s)->setChecked(true);
        // 200 + 200 and 200 / 200 fit; 200 x 200 does not.
        f.setRange(u"200"_s, u"200"_s);
        // The answer is queued before the click because the question is asked during it.
        f.fixture.prompter.queueAnswer(Prompter::Answer(answer));
        f.addFunctions();

        QCOMPARE(f.fixture.prompter.questions().size(), 1);
        QVERIFY(f.fixture.prompter.questions().first().contains(u"Module: EditMathForm.Command1_Click\r\n"_s));
        QStringList listed;
        for (const auto &item : f.fixture.state.wordList.DatabaseBox().items())
            listed << item.text;
        QCOMPARE(listed, words);
        // The list counts as changed even after No, since the sum was already added.
        QVERIFY(f.fixture.state.UnsavedChanges);
        QCOMPARE(f.form->isVisible(), !hidden);
        // The choices are stored only when the making has run to its end.
        QCOMPARE(f.fixture.stored(SettingKeys::MathFrom), hidden ? u"200"_s : u"<absent>"_s);
    }

    void commandsArrivingWhileAQuestionShowsWaitForTheGeneration()
    {
        Form f;
        f.open();
        f.only(u"MultCheck"_s);
        f.control<QRadioButton>(u"AllOption"_s)->setChecked(true);
        // From 199 to 200, every product (the smallest is 199 x 199 = 39601) is above 32767, so
        // there are four questions, one per product, each answered Yes.
        f.setRange(u"199"_s, u"200"_s);
        // Every product overflows; while the first question shows, Add Functions and
        // Cancel are clicked.
        f.fixture.prompter.whileShown = [&f](const ScriptedPrompter::Call &) {
            // Acts only during the first question, so the clicks happen once.
            if (f.fixture.prompter.questions().size() > 1)
                return;
            f.addFunctions();
            QTest::mouseClick(f.control<QPushButton>(u"Command2"_s), Qt::LeftButton);
        };
        for (int i = 0; i < 4; ++i)
            f.fixture.prompter.queueAnswer(Prompter::Yes);
        f.addFunctions();

        // Four questions and four entries mean the nested Add Functions started no second run, and
        // the Cancel click did not stop the first.
        QCOMPARE(f.fixture.prompter.questions().size(), 4);
        QCOMPARE(f.fixture.state.wordList.DatabaseBox().count(), 4);
        // The window still exists, so the Cancel click did not give it up; it is hidden as at the
        // end of a normal run.
        QVERIFY(f.form);
        QVERIFY(!f.form->isVisible());
        // The choices are stored, so the first generation ran to its end.
        QCOMPARE(f.fixture.stored(SettingKeys::MathFrom), u"199"_s);
    }

    // 40000 is above 32767, the largest signed 16-bit value, whichever field it is typed into.
    void aNumberBeyondSixteenBitsAsksAndKeepsTheWindowOpenToCorrectIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("answer");

        QTest::newRow("to_no") << u"ToText"_s << int(Prompter::No);
        // Going on has no range to make problems from: nothing is made, nothing stored.
        QTest::newRow("to_yes") << u"ToText"_s << int(Prompter::Yes);
        QTest::newRow("from_yes") << u"FromText"_s << int(Prompter::Yes);
        QTest::newRow("count_yes") << u"RandomText"_s << int(Prompter::Yes);
    }
    void aNumberBeyondSixteenBitsAsksAndKeepsTheWindowOpenToCorrectIt()
    {
        QFETCH(QString, field);
        QFETCH(int, answer);

        Form f;
        f.open();
        // The count field is read only under RandomOption, so that option is chosen when the count
        // is the field under test; otherwise all combinations are asked for.
        f.control<QRadioButton>(field == u"RandomText"_s ? u"RandomOption"_s : u"AllOption"_s)->setChecked(true);
        f.setRange(u"1"_s, u"3"_s);
        f.field(field)->setText(u"40000"_s);
        f.fixture.prompter.queueAnswer(Prompter::Answer(answer));
        f.addFunctions();

        QCOMPARE(f.fixture.prompter.questions().size(), 1);
        QVERIFY(f.fixture.prompter.questions().first().contains(u"Module: EditMathForm.Command1_Click\r\n"_s));
        // The text is kept as typed so the user can correct it in the open window.
        QCOMPARE(f.field(field)->text(), u"40000"_s);
        QCOMPARE(f.fixture.state.wordList.DatabaseBox().count(), 0);
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.fixture.stored(SettingKeys::MathTo), u"<absent>"_s);
        QCOMPARE(f.fixture.stored(SettingKeys::MathNumber), u"<absent>"_s);
    }

    // The same outcome is required from the Cancel button and from the window's close box.
    void cancelMakesNothingStoresNothingAndCloses_data()
    {
        QTest::addColumn<bool>("closeBox");

        QTest::newRow("Cancel") << false;
        QTest::newRow("close_box") << true;
    }
    void cancelMakesNothingStoresNothingAndCloses()
    {
        QFETCH(bool, closeBox);

        Form f;
        f.open();
        f.control<QRadioButton>(u"AllOption"_s)->setChecked(true);
        if (closeBox)
            f.form->close();
        else
            QTest::mouseClick(f.control<QPushButton>(u"Command2"_s), Qt::LeftButton);

        QCOMPARE(f.fixture.state.wordList.DatabaseBox().count(), 0);
        QVERIFY(!f.fixture.state.UnsavedChanges);
        QCOMPARE(f.fixture.stored(SettingKeys::MathAll), u"<absent>"_s);
        // The window is given up, so its next showing reads the settings afresh.
        QTRY_VERIFY(!f.form);
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test, once per data row
// where there is a _data slot.
QTEST_MAIN(TestEditMathForm)
#include "tst_editmathform.moc"
