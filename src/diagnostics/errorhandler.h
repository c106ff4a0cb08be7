#pragma once

#include "errorreporter.h"
#include "failure.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The error handler that a procedure arms at its start. Each step of the procedure
// runs through step(); a failure is handled in the handler's shape, and step()
// returns whether the procedure goes on (true) or leaves at once (false).
//
//     ErrorHandler handler(errors, u"DatabaseEditor.AddButton_Click"_s, ErrorHandler::LogAndContinue);
//     if (!handler.step([&] { ... }))
//         return;
class ErrorHandler
{
public:
    enum Shape {
        ReportAndContinue, // report with Yes/No, then continue whatever the answer
        LogAndContinue,    // report without alert (log only), then continue
        AskToContinue,     // report with Yes/No; Yes continues, No leaves
        LogAndLeave,       // report without alert (log only), then leave
    };

    // What a failure number sorted out before the shape leads to.
    enum class Outcome {
        Continue,          // continue without a report
        Leave,             // leave quietly
        LogThenContinue,   // report without alert, then continue
        LogThenLeave,      // report without alert, then leave
        UseShape,          // not sorted out after all: handle it in the handler's shape
    };
    using Action = std::function<Outcome(const Failure &)>;

    ErrorHandler(ErrorReporter &reporter, QString label, Shape shape);

    // Sorts out failures of one number before the shape; action may do work of its own.
    ErrorHandler &on(int number, Action action);
    ErrorHandler &on(int number, Outcome outcome)
    {
        return on(number, [outcome](const Failure &) { return outcome; });
    }

    template<typename Step>
    bool step(Step &&run)
    {
        try {
            std::forward<Step>(run)();
            return true;
        } catch (const Failure &failure) {
            return handle(failure);
        }
    }

    // Handles one failure; returns whether the procedure goes on.
    bool handle(const Failure &failure);

private:
    bool report(const Failure &failure, bool alert);

    ErrorReporter &m_reporter;
    QString m_label;
    Shape m_shape;
    QList<std::pair<int, Action>> m_sortedOut;
};

// Runs a step whose failure is passed over silently (the procedure goes on with its next step).
template<typename Step>
void passOverFailure(Step &&run)
{
    try {
        std::forward<Step>(run)();
    } catch (const Failure &) {
    }
}
