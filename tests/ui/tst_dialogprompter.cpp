/*
 * Tests DialogPrompter by letting each of its modal prompts actually open and then inspecting or
 * driving the dialog from a timer. Each prompt call (message, question, inputBox, chooseItem,
 * checkedInputBox) blocks until its dialog closes, so every test starts a zero-interval timer
 * first. That timer fires inside the dialog's own event loop, waits until the active modal widget
 * is a visible QDialog, reads or types into its widgets, and then closes it so the call returns.
 * Values are captured by reference in the timer's lambda and compared only after the prompt call
 * has returned.
 */
#include "ui/dialogprompter.h"

#include "support/messageboxkeys.h"
#include "support/plaintextlabel.h"
#include "wordlists/numbertext.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// The boxes of the running program, looked at while they are up.
class TestDialogPrompter : public QObject
{
    Q_OBJECT

    // Runs look at the modal dialog of the next prompt once it is shown, then closes it.
    static void whileShown(const std::function<void(QDialog *)> &look)
    {
        // The timer has no parent and deletes itself once it has handled a dialog, so it outlives
        // this call and can run inside the prompt that the caller starts next.
        auto *poll = new QTimer;
        // An interval of 0 fires on every pass of the event loop, so the check repeats until the
        // dialog has actually appeared.
        poll->setInterval(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Before the prompt's dialog is shown there is no modal widget, or it is not yet
            // visible; returning here keeps the timer running for the next pass.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopping before calling look keeps a look that spins the event loop from re-entering
            // this handler for the same dialog.
            poll->stop();
            look(dialog);
            // Rejecting acts as a cancel: the tests expect question to give No and inputBox to
            // give no value after it.
            dialog->reject();
            // deleteLater rather than delete, because the timer is still inside its own timeout
            // handler.
            poll->deleteLater();
        });
        poll->start();
    }

private Q_SLOTS:
    // Each row's text holds markup or an entity that would render differently if the dialog
    // treated it as rich text; kind picks the prompt method that shows it.
    void textIsShownAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");

        // A definition shown by Show Hint, a word in a question, a file's name.
        QTest::newRow("message_tags") << u"message"_s << u"A <b>bold</b> ___ grows on trees."_s;
        // The entity must appear literally as typed, not turned into the character it names.
        QTest::newRow("message_entity") << u"message"_s << u"&lt;fig&gt; is not a word"_s;
        QTest::newRow("question_tags") << u"question"_s << u"Delete <i>fig</i>?"_s;
        QTest::newRow("input_prompt") << u"input"_s << u"Name of the list <b>here</b>"_s;
    }

    void textIsShownAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);

        // The title passed here is expected as the window title of every dialog the prompter
        // opens, which is checked after the call.
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        bool looked = false;
        bool asTyped = false;
        QString title;
        // whileShown must be armed before the prompt call below, because that call does not return
        // until the dialog is closed.
        whileShown([&](QDialog *dialog) {
            looked = true;
            title = dialog->windowTitle();
            // A message box passes only if its text format is plain text and the label Qt names
            // qt_msgbox_label shows the text as typed.
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                asTyped = box->textFormat() == Qt::PlainText
                    && showsAsTyped(box->findChild<QLabel *>(u"qt_msgbox_label"_s), text);
            } else if (dialog->objectName() == u"InputBox") {
                QList<QLabel *> labels = dialog->findChildren<QLabel *>();
                labels.removeIf([](const QLabel *label) { return !label->isVisible(); });
                asTyped = labels.size() == 1 && showsAsTyped(labels.first(), text);
            }
        });
        // whileShown rejects every dialog, which is why question must return No and inputBox must
        // return an empty optional.
        if (kind == u"message")
            prompter.message(text);
        else if (kind == u"question")
            QCOMPARE(prompter.question(text), Prompter::No);
        else
            QVERIFY(!prompter.inputBox(text, u"proposed"_s));
        // looked rules out a prompt that returned without showing any dialog, in which case
        // asTyped would be false for the wrong reason.
        QVERIFY(looked);
        QCOMPARE(title, u"Tamblor Hangman"_s);
        QVERIFY(asTyped);
    }

    // The preferred answer has the focus and is the one Enter gives.
    void enterGivesThePreferredAnswer_data()
    {
        QTest::addColumn<Prompter::Answer>("preferred");
        QTest::newRow("Yes") << Prompter::Yes;
        QTest::newRow("No") << Prompter::No;
    }

    void enterGivesThePreferredAnswer()
    {
        QFETCH(Prompter::Answer, preferred);
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        MessageBoxKeys enter;
        // With one row for Yes and one for No, a result equal to the preferred answer shows that
        // Enter follows the third argument rather than a fixed default button.
        QCOMPARE(prompter.question(u"Leave?"_s, Prompter::Icon::Question, preferred), preferred);
        QVERIFY(enter.answered());
        QCOMPARE(enter.focusedButton(), preferred == Prompter::Yes ? u"Yes"_s : u"No"_s);
    }

    void inputBoxProposesAndReturnsTheAnswer()
    {
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        QString proposed;
        // This timer is parented to the test object, and its handler stops it after the first
        // dialog it finds.
        auto *poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            // findChild takes the first line edit, so the box is expected to hold only one; the
            // proposed text is read before it is replaced.
            auto *answer = dialog->findChild<QLineEdit *>();
            proposed = answer->text();
            answer->setText(u"7"_s);
            // Accepting rather than rejecting makes inputBox return the edited text, 7, instead of
            // the proposed 3.
            dialog->accept();
        });
        poll->start();
        QCOMPARE(prompter.inputBox(u"How many?"_s, u"3"_s), std::optional<QString>(u"7"_s));
        QCOMPARE(proposed, u"3"_s);
    }

    // The choice opens on the item proposed, is named for screen readers, shows the
    // preview of the item chosen as the user moves through the items, and gives that item.
    void aChoiceProposesPreviewsAndReturnsTheItemChosen()
    {
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        QString proposed;
        QString accessibleName;
        QStringList previews;
        auto *poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            auto *choice = dialog->findChild<QComboBox *>();
            auto *preview = dialog->findChild<QLabel *>(u"ChoicePreview"_s);
            // The current text and accessible name are read before any key is pressed, so they
            // show the state the choice opened in.
            proposed = choice->currentText();
            accessibleName = choice->accessibleName();
            previews << preview->text();
            // Down moves from windows-1250 (item 1) to windows-1251 (item 2); the preview label
            // must already show the new item when the next line reads it.
            QTest::keyClick(choice, Qt::Key_Down);
            previews << preview->text();
            // Return on the dialog accepts it with the current item, which is why windows-1251 is
            // returned.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        poll->start();
        // The arguments are the prompt, the accessible name, the items, the item proposed and a
        // preview function; that function prefixes "as ", so the two previews read "as
        // windows-1250" and then "as windows-1251".
        const std::optional<QString> chosen =
            prompter.chooseItem(u"Which one?"_s, u"Encoding"_s, {u"ISO-8859-1"_s, u"windows-1250"_s, u"windows-1251"_s},
                                u"windows-1250"_s, [](const QString &item) -> QString { return u"as "_s + item; });
        QCOMPARE(chosen, std::optional<QString>(u"windows-1251"_s));
        QCOMPARE(proposed, u"windows-1250"_s);
        QCOMPARE(accessibleName, u"Encoding"_s);
        QCOMPARE(previews, (QStringList{u"as windows-1250"_s, u"as windows-1251"_s}));
    }

    void inputBoxFitsBesideTheWindowAndSaysWhenItsTextIsNoNumber()
    {
        static const QString LongNote = u"Not a number: OK leaves the setting as it is, and the hint button "
                                        u"comes when it came before, at the same number of guesses left."_s;
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        // A 598-pixel-wide parent window is shown and handed to the prompter, so the dialog's
        // width can be checked against it.
        QWidget window;
        window.resize(598, 450);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        prompter.setParentProvider([&window] { return &window; });

        // The defaults are the opposite of what the test expects, so a handler that never runs, or
        // stops early, fails the checks.
        struct Seen
        {
            int width = 0;
            bool noteForProposedNumber = true;
            QString noteForLetters;
            QString noteForLargeNumber;
            int boxHeight = 0;
            bool noteForNumber = true;
            bool heightKept = false;
            bool noteWhole = false;
        } seen;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answerer.stop();
            auto *edit = box->findChild<QLineEdit *>();
            auto *note = box->findChild<QLabel *>(u"InputRemark"_s);
            QVERIFY(edit && note);
            seen.width = box->frameGeometry().width();
            // The proposed text 1 is numeric and not above 10, so the checker returns an empty
            // string and no note may show.
            seen.noteForProposedNumber = note->isVisible();
            edit->clear();
            // lots is not numeric, so the checker returns the long note; noteWhole then requires
            // the label to be at least as tall as its wrapped text needs and to lie inside the
            // box.
            QTest::keyClicks(edit, u"lots"_s);
            seen.noteForLetters = note->isVisible() ? note->text() : QString();
            seen.noteWhole = note->height() >= note->heightForWidth(note->width())
                             && box->rect().contains(note->geometry());
            edit->clear();
            // 15 is numeric but above 10, so the short note replaces the long one.
            QTest::keyClicks(edit, u"15"_s);
            seen.noteForLargeNumber = note->isVisible() ? note->text() : QString();
            // The height is taken while a one-line note shows, so it can be compared once the note
            // has gone.
            seen.boxHeight = box->height();
            edit->clear();
            // 2.5 is numeric and at most 10, so the note must hide; the box's height must not
            // change.
            QTest::keyClicks(edit, u"2.5"_s);
            seen.noteForNumber = note->isVisible();
            seen.heightKept = box->height() == seen.boxHeight;
            // Appending x gives 2.5x, which is not numeric, yet Return still accepts: the note
            // only informs and does not block the answer.
            QTest::keyClicks(edit, u"x"_s);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answerer.start(5);

        const std::optional<QString> answer = prompter.checkedInputBox(
            u"How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)"_s,
            u"1"_s, [](const QString &text) {
                if (!NumberText::isNumeric(text))
                    return LongNote;
                return NumberText::toDouble(text).value_or(0) > 10 ? u"At most 10."_s : QString();
            });

        QCOMPARE(answer, std::optional<QString>(u"2.5x"_s));
        // On failure the message prints the measured width.
        QVERIFY2(seen.width > 0 && seen.width <= window.width(), qPrintable(QString::number(seen.width)));
        QVERIFY(seen.width <= window.screen()->availableGeometry().width());
        QVERIFY(!seen.noteForProposedNumber);
        QCOMPARE(seen.noteForLetters, LongNote);
        QVERIFY(seen.noteWhole); // a note of several lines is shown whole
        QCOMPARE(seen.noteForLargeNumber, u"At most 10."_s);
        QVERIFY(!seen.noteForNumber);
        QVERIFY(seen.heightKept); // the box keeps its size as the note comes and goes
    }
};

QTEST_MAIN(TestDialogPrompter)
#include "tst_dialogprompter.moc"
