/*
 * Tests how ActivationTracker decides which tracked window is active, sending each window's
 * activate and deactivate events in order. Each tracked Window writes these events into a shared
 * journal, and each test compares the journal after showing, hiding or destroying windows. settle
 * is called after each step so that step's events are in the journal before the next step runs.
 * Hooks run inside a window's events, letting tests show a modal dialog or hide another window in
 * the middle of a handover. ActivationTracker::Hold is used to hold back a handover until its
 * scope ends.
 */
#include "ui/activationtracker.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// A tracked window that records its activations in a shared journal.
class Window : public QWidget, public Activatable
{
public:
    // The journal is held by reference, so it must outlive the window; each test declares it
    // before its windows for that reason.
    Window(QString name, QStringList &journal)
        : m_name(std::move(name))
        , m_journal(journal)
    {
    }
    QString formName() const override { return m_name; }
    void activateEvent() override
    {
        // The event is logged before the hook runs, so the journal lists the activation ahead of
        // anything the hook does.
        m_journal << m_name + QStringLiteral(" activate");
        if (onActivate)
            onActivate();
    }
    void deactivateEvent() override
    {
        m_journal << m_name + QStringLiteral(" deactivate");
        if (onDeactivate)
            onDeactivate();
    }

    // Both hooks are optional and are skipped while they are empty.
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;

private:
    QString m_name;
    QStringList &m_journal;
};

} // namespace

class TestActivationTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWindowThatHidesUnderAHoldHandsOverWhenItsWorkIsDone()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        Window editor(QStringLiteral("DatabaseEditor"), journal);
        // Here the tracked widget and the object that receives its events are the same window.
        tracker.track(&main, &main);
        tracker.track(&editor, &editor);
        main.show();
        editor.show();
        tracker.settle();
        // Clearing the journal here leaves only the entries made after the hold.
        journal.clear();
        {
            const ActivationTracker::Hold hold(tracker);
            editor.hide();
            // The work after hiding lets events run; the main window must wait.
            QCoreApplication::processEvents();
            // Neither the event processing nor settle may activate main while the hold exists.
            tracker.settle();
            QVERIFY(journal.isEmpty());
        }
        // The hold ends at the brace above; QTRY_COMPARE keeps processing events until the journal
        // matches, so the handover need not happen at once.
        QTRY_COMPARE(journal, QStringList{QStringLiteral("Hangman activate")});
        QCOMPARE(tracker.activeWindow(), &main);
    }

    void firstShowingActivatesOnce()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        tracker.track(&main, &main);
        main.show();
        QCoreApplication::processEvents();
        // No settle is used here: two rounds of events are enough, and the activation must not
        // repeat.
        QCoreApplication::processEvents();
        QCOMPARE(journal, QStringList{QStringLiteral("Hangman activate")});
        QCOMPARE(tracker.activeFormName(), QStringLiteral("Hangman"));
    }

    void closingAnotherProgramWindowReactivatesTheOneBeneath()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        Window editor(QStringLiteral("DatabaseEditor"), journal);
        tracker.track(&main, &main);
        tracker.track(&editor, &editor);
        main.show();
        tracker.settle();
        editor.show();
        tracker.settle();
        editor.hide();
        tracker.settle();
        // Showing editor deactivates main, and hiding editor activates main again without a
        // deactivate entry for editor.
        QCOMPARE(journal, (QStringList{QStringLiteral("Hangman activate"), QStringLiteral("Hangman deactivate"),
                                       QStringLiteral("DatabaseEditor activate"), QStringLiteral("Hangman activate")}));
    }

    void messageBoxesDoNotCount()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        tracker.track(&main, &main);
        main.show();
        tracker.settle();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok, &main);
        // The zero timer fires once exec's loop is running, so the box closes itself and exec
        // returns.
        QTimer::singleShot(0, &box, &QMessageBox::accept);
        box.exec();
        QCoreApplication::processEvents();
        // The modal box caused neither a deactivate nor a second activate of main.
        QCOMPARE(journal, QStringList{QStringLiteral("Hangman activate")});
    }

    void aWindowShownModallyFromAnActivationDoesNotActivateItsOwnerTwice()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        QDialog welcome;
        // welcomeTarget is never shown; it only receives the events for the welcome dialog.
        Window welcomeTarget(QStringLiteral("Welcome"), journal); // events only
        tracker.track(&main, &main);
        tracker.track(&welcome, &welcomeTarget);
        bool welcomeShown = false;
        // The flag makes the dialog appear only once, even if main is activated again.
        main.onActivate = [&] {
            if (welcomeShown)
                return;
            welcomeShown = true;
            QTimer::singleShot(0, &welcome, &QDialog::accept);
            // exec runs a nested event loop inside main's activation; the entry after it shows
            // that the activation then carries on.
            welcome.exec();
            journal << QStringLiteral("Hangman activation goes on");
        };
        main.show();
        QTRY_VERIFY(journal.contains(QStringLiteral("Hangman activation goes on")));
        QCoreApplication::processEvents();
        // The dialog taking and returning focus did not activate main a second time.
        QCOMPARE(journal.count(QStringLiteral("Hangman activate")), 1);
        QCOMPARE(tracker.activeFormName(), QStringLiteral("Hangman"));
    }

    // Events may run while the previous window is told it is no longer active (its trace
    // lets them): they see the new window as activating, and a new window hidden meanwhile
    // (its OK button clicked) is never activated; the one beneath becomes active again.
    void aWindowHiddenWhileTheOneBeforeDeactivatesIsNotActivated()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        Window screen(QStringLiteral("Congrats"), journal);
        tracker.track(&main, &main);
        tracker.track(&screen, &screen);
        main.show();
        tracker.settle();
        bool activatingWhileDeactivating = false;
        main.onDeactivate = [&] {
            // This records, during main's deactivation, whether the tracker already reports screen
            // as the active, activating window.
            activatingWhileDeactivating = tracker.activeWindow() == &screen && tracker.isActivating(&screen);
            screen.hide();
        };
        screen.show();
        tracker.settle();
        QVERIFY(activatingWhileDeactivating);
        // After settle, screen is no longer activating because it was hidden during the handover.
        QVERIFY(!tracker.isActivating(&screen));
        tracker.settle();
        // No Congrats activate entry appears, and main is activated again.
        QCOMPARE(journal, (QStringList{QStringLiteral("Hangman activate"), QStringLiteral("Hangman deactivate"),
                                       QStringLiteral("Hangman activate")}));
        QCOMPARE(tracker.activeWindow(), &main);
    }

    void destroyedWindowHandsOver()
    {
        QStringList journal;
        ActivationTracker tracker;
        Window main(QStringLiteral("Hangman"), journal);
        tracker.track(&main, &main);
        main.show();
        tracker.settle();
        {
            Window about(QStringLiteral("AboutForm"), journal);
            tracker.track(&about, &about);
            about.show();
            tracker.settle();
        }
        tracker.settle();
        // Only the last entry is checked, and it shows main activated again after about was
        // destroyed.
        QCOMPARE(journal.last(), QStringLiteral("Hangman activate"));
    }
};

// A full application is created here because these tests show widgets and dialogs.
QTEST_MAIN(TestActivationTracker)
#include "tst_activationtracker.moc"
