/*
 * Gathers the program's shared services. The error handler learns the active form's name from the
 * activation tracker.
 */
#include "programstate.h"

ProgramState::ProgramState(QString folder, Prompter &prompter, QStringList arguments, SettingsStore store)
    : programFolder(std::move(folder))
    , prompter(prompter)
    , arguments(std::move(arguments))
    , log(programFolder)
    , errors(log, prompter)
    , settings(std::move(store))
    , wordList(log, errors, prompter, programFolder)
{
    // The lambda asks the tracker each time a name is needed, so the handler always sees the
    // current form.
    errors.setActiveFormName([this] { return activation.activeFormName(); });
}
