#pragma once

#include "ui/activationtracker.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives a window that the code under test shows modally, so that the test cannot reach
// it in line: as a user would, it waits until the window named name is the program's
// active window and its activation has finished, runs act on it, and then closes it if
// act left it open. It acts once; done() tells whether it has.
class ModalWindowDriver : public QObject
{
public:
    ModalWindowDriver(const ActivationTracker &activation, QString name, std::function<void(QWidget &)> act)
        : m_activation(activation)
        , m_name(std::move(name))
        , m_act(std::move(act))
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalWindowDriver::poll);
        m_poll.start(5);
    }

    bool done() const { return m_done; }

private:
    void poll()
    {
        QWidget *window = m_activation.activeWindow();
        if (!window || window->objectName() != m_name || !window->isVisible() || m_activation.isActivating(window))
            return;
        m_poll.stop();
        m_act(*window);
        if (window->isVisible())
            window->close();
        m_done = true;
    }

    const ActivationTracker &m_activation;
    QString m_name;
    std::function<void(QWidget &)> m_act;
    QTimer m_poll;
    bool m_done = false;
};
