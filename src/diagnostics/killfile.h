#pragma once

#include <QString>

class ErrorReporter;

// Deletes the file at path if it exists. A missing file is no failure; any other
// failure is handled ask-to-continue under "ComSWProcedures.KillFile".
void KillFile(const QString &path, ErrorReporter &errors);
