/*
 * Formats one failure as a report naming the active window, ErrorSource, the failure's number and
 * its description. With alert, it asks Yes or No through the prompter and keeps the answer in
 * LastAnswer. Either way, the report and a status line go to the trace log when logging is on.
 */
#include "errorreporter.h"

#include "prompter.h"
#include "tracelog.h"

#include <QStringBuilder>

ErrorReporter::ErrorReporter(TraceLog &log, Prompter &prompter)
    : m_log(log)
    , m_prompter(prompter)
{
}

QString ErrorReporter::reportText(const QString &activeForm, const QString &source, const Failure &failure)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("ERROR!") % crlf % crlf
        % QStringLiteral("Active Form: ") % activeForm % crlf
        % QStringLiteral("Module: ") % source % crlf
        % QStringLiteral("Error Number: ") % QString::number(failure.number()) % crlf
        % QStringLiteral("Description: ") % failure.description() % crlf
        % QStringLiteral("Continue?");
}

void ErrorReporter::ReportError(bool alert, const Failure &failure)
{
    // With no provider set, the Active Form line is left empty rather than failing.
    const QString activeForm = m_activeFormName ? m_activeFormName() : QString();
    const QString report = reportText(activeForm, ErrorSource, failure);

    QString status;
    if (alert) {
        LastAnswer = m_prompter.question(report, Prompter::Icon::Warning);
        status = QStringLiteral("User alerted");
    } else {
        status = QStringLiteral("No alert");
    }
    if (m_log.LogEnabled)
        m_log.WriteLog(report + QStringLiteral("\r\n") + status + QStringLiteral("\r\n"));
}
