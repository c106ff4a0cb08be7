/*
 * Records each showHelp call with its help file, command and context, in call order, for tests to
 * inspect; clear() forgets them between steps.
 */
#pragma once

#include "ui/helprequester.h"

#include <QList>

// A HelpRequester for tests: records every request.
class ScriptedHelp : public HelpRequester
{
public:
    struct Request
    {
        QString helpFile;
        Command command;
        int context;
    };

    void showHelp(const QString &helpFile, Command command, int context = 0) override
    {
        m_requests.append({helpFile, command, context});
    }

    const QList<Request> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    QList<Request> m_requests;
};
