#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QWidget>

// A window of the program that takes part in "becoming active".
class Activatable
{
public:
    virtual ~Activatable() = default;
    // The window's name in error reports ("Hangman", "DatabaseEditor").
    virtual QString formName() const = 0;
    // The window became the active window of the program.
    virtual void activateEvent() {}
    // Another window of the program became active.
    virtual void deactivateEvent() {}
};

// The program's own notion of its active window. A tracked window becomes active at
// its first showing and whenever it is shown again; when the active window hides or
// closes, the tracked window shown most recently before it becomes active again.
// Message boxes, file dialogs and other applications are not tracked, so they never
// change the active window; nor do minimising and restoring, which the window system
// does on its own.
//
// Activation is delivered queued, right after the event that caused it, so a window
// is fully shown before its activation runs, and a window that hides inside a modal
// loop hands over once that loop has returned. A window whose own activation is still
// running (it showed another window modally from there) is not activated a second time
// when that window closes: the running activation goes on instead.
class ActivationTracker : public QObject
{
    Q_OBJECT

public:
    explicit ActivationTracker(QObject *parent = nullptr);

    // Starts tracking window (a top-level widget); target receives its events.
    void track(QWidget *window, Activatable *target);

    QWidget *activeWindow() const { return m_active; }
    // True from the moment window is made the active window until its activateEvent has
    // returned (the previous window's deactivateEvent runs in between).
    bool isActivating(const QWidget *window) const { return m_activating.contains(window); }
    // The active window's form name; empty when none is active.
    QString activeFormName() const;

    // Runs pending activations now (tests use it; the event loop does it otherwise).
    void settle();

    // While a Hold lives, the active window does not change: a window that hides and then
    // still works (saves, reloads a list, lets events run meanwhile) hands over once its
    // work is done, not in the middle of it.
    class Hold
    {
    public:
        explicit Hold(ActivationTracker &tracker)
            : m_tracker(tracker)
        {
            ++m_tracker.m_holds;
        }
        ~Hold()
        {
            if (--m_tracker.m_holds == 0)
                m_tracker.scheduleSettle();
        }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        ActivationTracker &m_tracker;
    };

Q_SIGNALS:
    void activeWindowChanged(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        QPointer<QWidget> window;
        Activatable *target = nullptr;
    };

    Activatable *targetOf(const QWidget *window) const;
    void scheduleSettle();
    void forget(QObject *window);

    QList<Entry> m_tracked;
    QList<QPointer<QWidget>> m_shown; // most recently shown last
    QPointer<QWidget> m_active;
    QList<const QWidget *> m_activating; // windows whose activateEvent is running
    bool m_settleQueued = false;
    int m_holds = 0;
};
