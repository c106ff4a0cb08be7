#pragma once

#include <QString>

// Where the program writes the files it keeps beside itself (the trace log
// LogFile.Txt and the conversion backup DB.TMP): the program's folder when it may
// write there, as when run from its build folder; otherwise, as when installed
// system-wide (under /usr the folder is never written, even by root), the user's data folder $XDG_DATA_HOME/TamblorHangman (created when
// missing), so that logging and converting old lists still work.
QString writableProgramFolder(const QString &programFolder);
