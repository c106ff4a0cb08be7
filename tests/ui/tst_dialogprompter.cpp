#include "ui/dialogprompter.h"

#include "wordlists/numbertext.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The program's own dialogs, as the user meets them.
class TestDialogPrompter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputBoxFitsBesideTheWindowAndSaysWhenItsTextIsNoNumber()
    {
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        QWidget window;
        window.resize(598, 450);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        prompter.setParentProvider([&window] { return &window; });

        struct Seen
        {
            int width = 0;
            bool noteForProposedNumber = true;
            QString noteForLetters;
            bool noteForNumber = true;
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
            seen.noteForProposedNumber = note->isVisible();
            edit->clear();
            QTest::keyClicks(edit, u"lots"_s);
            seen.noteForLetters = note->isVisible() ? note->text() : QString();
            edit->clear();
            QTest::keyClicks(edit, u"2.5"_s);
            seen.noteForNumber = note->isVisible();
            QTest::keyClicks(edit, u"x"_s);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answerer.start(5);

        const std::optional<QString> answer = prompter.checkedInputBox(
            u"How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)"_s,
            u"1"_s, [](const QString &text) { return NumberText::isNumeric(text); }, u"Not a number."_s);

        QCOMPARE(answer, std::optional<QString>(u"2.5x"_s));
        QVERIFY2(seen.width > 0 && seen.width <= window.width(), qPrintable(QString::number(seen.width)));
        QVERIFY(seen.width <= window.screen()->availableGeometry().width());
        QVERIFY(!seen.noteForProposedNumber);
        QCOMPARE(seen.noteForLetters, u"Not a number."_s);
        QVERIFY(!seen.noteForNumber);
    }
};

QTEST_MAIN(TestDialogPrompter)
#include "tst_dialogprompter.moc"
