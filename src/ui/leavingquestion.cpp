/*
 * Asks the user about leaving or replacing word lists, storing each yes/no answer in
 * state.errors.LastAnswer. Each function returns true only when the user answered Yes, except that
 * a path that does not exist passes without a question.
 */
#include "leavingquestion.h"

#include "programstate.h"

#include "diagnostics/failure.h"
#include "diagnostics/prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

bool agreesToLeaveWithoutSaving(ProgramState &state)
{
    const Prompter::Answer answer = state.prompter.question(
        QCoreApplication::translate("LeavingQuestion", "Do you really want to exit without saving changes?"),
        Prompter::Icon::Question, Prompter::No);
    // The answer is kept for whatever reads the last answer afterwards.
    state.errors.LastAnswer = answer;
    return answer == Prompter::Yes;
}

QString cannotSaveQuestion(const Failure &failure)
{
    QString reason = failure.description();
    // A full stop is added only when missing, so "Disk full" and "Disk full." both end with one.
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return QCoreApplication::translate("LeavingQuestion",
                                       "The word list could not be saved.\n\n%1\n\nDo you want to save the words "
                                       "under another name?")
        .arg(reason);
}

bool mayReplaceWithList(ProgramState &state, const QString &path)
{
    const QFileInfo target(path);
    // A symlink whose target is gone does not exist yet is still a link, so it goes on to the
    // isFile check rather than counting as free.
    if (!target.exists() && !target.isSymLink())
        return true;
    if (!target.isFile()) {
        state.prompter.message(
            QCoreApplication::translate("LeavingQuestion", "%1 is not a file. Choose another name.").arg(path),
            Prompter::Icon::Warning);
        return false;
    }
    const Prompter::Answer answer = state.prompter.question(
        QCoreApplication::translate("LeavingQuestion", "%1 already exists. Do you want to replace it?").arg(path),
        Prompter::Icon::Warning, Prompter::No);
    state.errors.LastAnswer = answer;
    return answer == Prompter::Yes;
}
