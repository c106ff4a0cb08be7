#pragma once

#include <QList>
#include <QString>

// Which page of the help each context number opens: the one table of it.
namespace HelpTopics {

struct Topic
{
    int context;
    QString page;
};

// Every topic that a window asks for by number.
QList<Topic> all();

// The page of a context number; empty for a number the help does not know.
QString pageForContext(int context);

} // namespace HelpTopics
