#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>

// Answers the next message box of the real program as a user at the keyboard does: once
// the box is up, it notes which button has the focus and presses key.
class MessageBoxKeys : public QObject
{
public:
    explicit MessageBoxKeys(Qt::Key key = Qt::Key_Return)
        : m_key(key)
    {
        connect(&m_poll, &QTimer::timeout, this, &MessageBoxKeys::poll);
        m_poll.start(5);
    }

    bool answered() const { return !m_poll.isActive(); }
    // The caption of the button that had the focus, without its access key's "&".
    const QString &focusedButton() const { return m_focused; }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_poll.stop();
        if (auto *button = qobject_cast<QAbstractButton *>(box->focusWidget()))
            m_focused = button->text().remove(QLatin1Char('&'));
        QTest::keyClick(box, m_key);
    }

    Qt::Key m_key;
    QTimer m_poll;
    QString m_focused;
};
