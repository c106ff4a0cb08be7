#pragma once

#include <QString>

#include <functional>

class ErrorReporter;

// Deletes the file at path if it exists: opens it for reading first (a missing file is
// no failure and ends it quietly), then closes every open file of the program with
// closeEveryFile, then deletes it. Any other failure of these steps is handled
// ask-to-continue under "ComSWProcedures.KillFile": Yes goes on with the next step.
void KillFile(const QString &path, ErrorReporter &errors, const std::function<void()> &closeEveryFile);
