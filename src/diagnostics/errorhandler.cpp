/*
 * Decides what a caught Failure means for the running procedure. handle finds the earliest entry
 * added by on() for the failure's number and lets its action choose the outcome; UseShape, or no
 * matching entry, falls through to the handler's shape. Every report names this handler's label as
 * the reporter's source.
 */
#include "errorhandler.h"

#include "prompter.h"

ErrorHandler::ErrorHandler(ErrorReporter &reporter, QString label, Shape shape)
    : m_reporter(reporter)
    , m_label(std::move(label))
    , m_shape(shape)
{
}

ErrorHandler &ErrorHandler::on(int number, Action action)
{
    m_sortedOut.append({number, std::move(action)});
    return *this;
}

bool ErrorHandler::report(const Failure &failure, bool alert)
{
    m_reporter.ErrorSource = m_label;
    m_reporter.ReportError(alert, failure);
    return true;
}

bool ErrorHandler::handle(const Failure &failure)
{
    // Only the first entry registered for a number is used: each case returns or breaks out of the
    // loop.
    for (const auto &[number, action] : std::as_const(m_sortedOut)) {
        if (number != failure.number())
            continue;
        switch (action(failure)) {
        case Outcome::Continue:
            return true;
        case Outcome::Leave:
            return false;
        case Outcome::LogThenContinue:
            report(failure, false);
            return true;
        case Outcome::LogThenLeave:
            report(failure, false);
            return false;
        case Outcome::UseShape:
            break;
        }
        break;
    }

    switch (m_shape) {
    case ReportAndContinue:
        report(failure, true);
        return true;
    case LogAndContinue:
        report(failure, false);
        return true;
    case AskToContinue:
        report(failure, true);
        // Goes on only when the reporter's LastAnswer equals Prompter::Yes after the alerting
        // report.
        return m_reporter.LastAnswer == Prompter::Yes;
    case LogAndLeave:
        report(failure, false);
        return false;
    }
    return true;
}
