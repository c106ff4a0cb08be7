#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

// The control (or menu item) of a window by its name, as a user's tool finds it. A name
// that the window lacks ends the test program with the name in the message: a window
// that loses a control is a fault, not a skipped check.
template <class T>
T *control(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    return found;
}
