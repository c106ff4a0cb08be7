#include "leavingquestion.h"

#include "programstate.h"

#include "diagnostics/prompter.h"

#include <QCoreApplication>

bool agreesToLeaveWithoutSaving(ProgramState &state)
{
    const Prompter::Answer answer = state.prompter.question(
        QCoreApplication::translate("LeavingQuestion", "Do you really want to exit without saving changes?"),
        Prompter::Icon::Question, Prompter::No);
    state.errors.LastAnswer = answer;
    return answer == Prompter::Yes;
}
