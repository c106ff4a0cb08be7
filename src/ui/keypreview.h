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
// let the focused control have it as usual. While a menu of the program is open, the
// keys are the menu's and the handler sees none.
class KeyPreview : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QKeyEvent &)>;

    // Lives as long as window; starts previewing once the window has been shown. claims
    // is asked before a key is tried as a shortcut or a menu's access key: a key it
    // claims is none, and reaches handler as a key press.
    KeyPreview(QWidget *window, Handler handler, Handler claims = {});

    // The character a key press types, or nothing when it types none. Keys with Ctrl,
    // Alt or Meta belong to the shortcuts, the menus and the desktop, unless AltGr chose
    // the character: Qt reports AltGr as the group switch, or (as on Windows) as Ctrl
    // with Alt, or on some keyboards as Alt or Meta alone, which then give a character
    // other than the key's own. Keys without a text (arrows, function keys) and control
    // characters type nothing.
    static std::optional<QChar> typedCharacter(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindowHandle();

    QWidget *m_window;
    Handler m_handler;
    Handler m_claims;
    QPointer<QWindow> m_handle;
};
