#include "keypreview.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    // The native window is created at the first showing (and again after a change of
    // screen or platform window); keys reach it before any widget sees them.
    window->installEventFilter(this);
    watchWindowHandle();
}

void KeyPreview::watchWindowHandle()
{
    QWindow *handle = m_window->windowHandle();
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    if (m_handle)
        m_handle->installEventFilter(this);
}

std::optional<QChar> KeyPreview::typedCharacter(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (key.text().size() != 1)
        return std::nullopt;
    return key.text().at(0);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watchWindowHandle();
        return false;
    }
    if (watched == m_handle && event->type() == QEvent::KeyPress && m_handler)
        return m_handler(*static_cast<const QKeyEvent *>(event));
    return false;
}
