/*
 * Builds the run's shared state, each member from those declared before it, and turns the command
 * line into the list to open.
 */
#include "programstate.h"

#include <QFileInfo>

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

QString ProgramState::commandLineList() const
{
    const QString list = arguments.join(QLatin1Char(' ')).trimmed();
    // Arguments "my" and "words.dat" become "my words.dat", made absolute against the current
    // folder; no arguments stay empty.
    return list.isEmpty() ? list : QFileInfo(list).absoluteFilePath();
}
