#pragma once

#include "failure.h"

#include <QString>

#include <functional>

class Prompter;
class TraceLog;

// The uniform error report. A handler sets ErrorSource to its label, then calls
// ReportError; ask-to-continue handlers read LastAnswer right after.
class ErrorReporter
{
public:
    ErrorReporter(TraceLog &log, Prompter &prompter);

    // Label of the procedure whose failure is reported, such as "WordLists.SaveDatabase".
    QString ErrorSource;
    // The button chosen in the latest report or unsaved-changes question: 6 Yes, 7 No.
    int LastAnswer = 0;

    // With alert, shows the report with Yes and No and stores the answer in LastAnswer;
    // logs the report with its status line when logging is on.
    void ReportError(bool alert, const Failure &failure);

    // The report's text, with CRLF line ends.
    static QString reportText(const QString &activeForm, const QString &source, const Failure &failure);

    // Names the program's active window for the report ("Hangman", "DatabaseEditor").
    void setActiveFormName(std::function<QString()> provider) { m_activeFormName = std::move(provider); }

    Prompter &prompter() const { return m_prompter; }
    TraceLog &log() const { return m_log; }

private:
    TraceLog &m_log;
    Prompter &m_prompter;
    std::function<QString()> m_activeFormName;
};
