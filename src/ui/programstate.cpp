#include "programstate.h"

ProgramState::ProgramState(QString folder, Prompter &prompter, QStringList arguments, SettingsStore store,
                           QString dataFolder)
    : programFolder(std::move(folder))
    , dataFolder(dataFolder.isEmpty() ? programFolder : std::move(dataFolder))
    , prompter(prompter)
    , arguments(std::move(arguments))
    , log(this->dataFolder)
    , errors(log, prompter)
    , settings(std::move(store))
    , wordList(log, errors, prompter, this->dataFolder)
{
    errors.setActiveFormName([this] { return activation.activeFormName(); });
}
