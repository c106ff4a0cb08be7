#include "keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

KeyPreview::KeyPreview(QWidget *window, Handler handler, Handler claims)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
    , m_claims(std::move(claims))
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
    if (key.text().size() != 1)
        return std::nullopt;
    const QChar character = key.text().at(0);
    if (character.category() == QChar::Other_Control)
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier || modifiers.testFlag(Qt::GroupSwitchModifier))
        return character;
    if (held == (Qt::ControlModifier | Qt::AltModifier))
        return character;
    // Alt or Meta with a letter is an access key or the desktop's, and types the key's
    // own letter (Alt+E types "e"); a character other than the key's own came with AltGr.
    if (held == Qt::AltModifier || held == Qt::MetaModifier) {
        const bool keysOwn = key.key() == character.toUpper().unicode() || key.key() == character.unicode();
        if (!keysOwn)
            return character;
    }
    return std::nullopt;
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            watchWindowHandle();
        return false;
    }
    if (watched != m_handle || QApplication::activePopupWidget())
        return false;
    if (event->type() == QEvent::ShortcutOverride && m_claims && m_claims(*static_cast<const QKeyEvent *>(event))) {
        // Accepted, the override keeps the key from the shortcut map: no shortcut and no
        // access key fires, and the key comes as a key press.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && m_handler)
        return m_handler(*static_cast<const QKeyEvent *>(event));
    return false;
}
