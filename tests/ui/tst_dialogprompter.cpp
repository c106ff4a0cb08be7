#include "ui/dialogprompter.h"

#include "support/plaintextlabel.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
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
        auto *poll = new QTimer;
        poll->setInterval(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, look] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            look(dialog);
            dialog->reject();
            poll->deleteLater();
        });
        poll->start();
    }

private Q_SLOTS:
    void textIsShownAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");

        // A definition shown by Show Hint, a word in a question, a file's name.
        QTest::newRow("message_tags") << u"message"_s << u"A <b>bold</b> ___ grows on trees."_s;
        QTest::newRow("message_entity") << u"message"_s << u"&lt;fig&gt; is not a word"_s;
        QTest::newRow("question_tags") << u"question"_s << u"Delete <i>fig</i>?"_s;
        QTest::newRow("input_prompt") << u"input"_s << u"Name of the list <b>here</b>"_s;
    }

    void textIsShownAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);

        DialogPrompter prompter(u"Tamblor Hangman"_s);
        bool looked = false;
        bool asTyped = false;
        QString title;
        whileShown([&](QDialog *dialog) {
            looked = true;
            title = dialog->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                asTyped = box->textFormat() == Qt::PlainText
                    && showsAsTyped(box->findChild<QLabel *>(u"qt_msgbox_label"_s), text);
            } else if (qobject_cast<QInputDialog *>(dialog)) {
                const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
                asTyped = labels.size() == 1 && showsAsTyped(labels.first(), text);
            }
        });
        if (kind == u"message")
            prompter.message(text);
        else if (kind == u"question")
            QCOMPARE(prompter.question(text), Prompter::No);
        else
            QVERIFY(!prompter.inputBox(text, u"proposed"_s));
        QVERIFY(looked);
        QCOMPARE(title, u"Tamblor Hangman"_s);
        QVERIFY(asTyped);
    }

    void inputBoxProposesAndReturnsTheAnswer()
    {
        DialogPrompter prompter(u"Tamblor Hangman"_s);
        QString proposed;
        auto *poll = new QTimer(this);
        poll->setInterval(0);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            proposed = dialog->textValue();
            dialog->setTextValue(u"7"_s);
            dialog->accept();
        });
        poll->start();
        QCOMPARE(prompter.inputBox(u"How many?"_s, u"3"_s), std::optional<QString>(u"7"_s));
        QCOMPARE(proposed, u"3"_s);
    }
};

QTEST_MAIN(TestDialogPrompter)
#include "tst_dialogprompter.moc"
