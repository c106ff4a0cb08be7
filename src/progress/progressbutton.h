#pragma once

#include <QPushButton>
#include <QString>

// A push button of the progress windows, known by name to tests and named for screen
// readers by its caption without its access key and ellipsis.
inline QPushButton *newProgressButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAccessibleName(QString(text).remove(u'&').remove(QStringLiteral("\u2026")));
    return button;
}
