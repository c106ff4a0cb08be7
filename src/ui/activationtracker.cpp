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
    connect(window, &QObject::destroyed, this, &ActivationTracker::forget);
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
    if (m_settleQueued)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(this, &ActivationTracker::settle, Qt::QueuedConnection);
}

void ActivationTracker::settle()
{
    m_settleQueued = false;
    if (m_holds > 0)
        return; // the last Hold to go settles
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

    // The new window counts as activating from here on, while the previous one is told it
    // is no longer active: that may let events run (a trace written to the log does), and
    // they must not take the new window for one whose activation is over. A window whose
    // own activation is still running is not activated again.
    Activatable *target = (top && !m_activating.contains(top)) ? targetOf(top) : nullptr;
    const QPointer<QWidget> guard = top;
    if (target)
        m_activating.append(top);
    if (previous && previous->isVisible()) {
        if (Activatable *previousTarget = targetOf(previous))
            previousTarget->deactivateEvent();
    }
    if (!target)
        return;
    // A window hidden (or replaced as the active one) meanwhile is not activated; the
    // settling that its hiding scheduled hands over.
    if (guard && guard->isVisible() && m_active == guard)
        target->activateEvent();
    m_activating.removeOne(guard.data());
}
