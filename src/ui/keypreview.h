#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;
class QWindow;

// Key preview for a top-level window: the handler sees every key press of the window
// before the control that has the focus. It returns true to discard the key, false to
// let the focused control have it as usual.
class KeyPreview : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QKeyEvent &)>;

    // Lives as long as window; starts previewing once the window has been shown.
    KeyPreview(QWidget *window, Handler handler);

    // The character a key press types, or nothing when it types none: keys with Ctrl,
    // Alt or Meta belong to the shortcuts, the menus and the desktop, and keys without a
    // text (arrows, function keys) type nothing.
    static std::optional<QChar> typedCharacter(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindowHandle();

    QWidget *m_window;
    Handler m_handler;
    QPointer<QWindow> m_handle;
};
