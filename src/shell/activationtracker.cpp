/*
 * Decides which tracked window is the program's active one: the most recently shown window that is
 * still visible. Show and hide events and window destruction only reorder the list of shown
 * windows and queue a single settle. Settle, run later from the event loop, picks the new top,
 * emits activeWindowChanged, then calls deactivateEvent on the old window and activateEvent on the
 * new one.
 */
#include "activationtracker.h"

#include <QEvent>
#include <QWidget>

ActivationTracker::ActivationTracker(QObject *parent)
    : QObject(parent)
{
}

void ActivationTracker::track(QWidget *window, Activatable *target)
{
    m_tracked.append({window, target});
    window->installEventFilter(this);
    // The window is not owned; forget drops it when destroyed, before its pointer would dangle.
    connect(window, &QObject::destroyed, this, &ActivationTracker::forget);
    // A window already visible when tracked sends no Show event, so it is counted as shown now.
    if (window->isVisible()) {
        m_shown.append(window);
        scheduleSettle();
    }
}

QString ActivationTracker::activeFormName() const
{
    const Activatable *target = targetOf(m_active);
    return target ? target->formName() : QString();
}

Activatable *ActivationTracker::targetOf(const QWidget *window) const
{
    if (!window)
        return nullptr;
    for (const Entry &entry : m_tracked) {
        if (entry.window == window)
            return entry.target;
    }
    return nullptr;
}

bool ActivationTracker::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous show and hide events come from the window system (minimising,
    // restoring, switching desktops): they do not change the program's active window.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !event->spontaneous()) {
        auto *window = static_cast<QWidget *>(watched);
        // Removing before appending keeps one entry per window and moves a reshown window to the
        // end, where settle looks first.
        m_shown.removeIf([window](const QPointer<QWidget> &shown) { return shown == window; });
        if (event->type() == QEvent::Show)
            m_shown.append(window);
        scheduleSettle();
    }
    return QObject::eventFilter(watched, event);
}

void ActivationTracker::forget(QObject *window)
{
    m_tracked.removeIf([window](const Entry &entry) { return entry.window == nullptr || entry.window == window; });
    m_shown.removeIf([window](const QPointer<QWidget> &shown) { return shown == nullptr || shown == window; });
    m_activating.removeIf([window](const QWidget *activating) { return activating == window; });
    scheduleSettle();
}

void ActivationTracker::scheduleSettle()
{
    // Many events in one pass of the event loop lead to one settle.
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(this, &ActivationTracker::settle, Qt::QueuedConnection);
}

void ActivationTracker::settle()
{
    m_settleQueued = false;
    QWidget *top = nullptr;
    for (auto it = m_shown.crbegin(); it != m_shown.crend(); ++it) {
        if (*it && (*it)->isVisible()) {
            top = *it;
            break;
        }
    }
    if (top == m_active)
        return;

    QPointer<QWidget> previous = m_active;
    m_active = top;
    Q_EMIT activeWindowChanged(top);

    // A window that was hidden or destroyed is not told to deactivate.
    if (previous && previous->isVisible()) {
        if (Activatable *target = targetOf(previous))
            target->deactivateEvent();
    }
    // m_activating stops a nested settle from activating the same window again while its
    // activateEvent runs. If the window is destroyed during that call, forget has already removed
    // it.
    if (!top || m_activating.contains(top))
        return;
    if (Activatable *target = targetOf(top)) {
        m_activating.append(top);
        QPointer<QWidget> guard = top;
        target->activateEvent();
        m_activating.removeOne(guard.data());
    }
}
