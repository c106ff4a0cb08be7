#pragma once

#include <QString>

// The trace log: LogFile.Txt in the program's folder, one line per WriteLog call,
// each ended by CRLF. It is off unless the settings switch it on at start-up.
class TraceLog
{
public:
    explicit TraceLog(QString programFolder);

    // The trace switch, read once at start-up; callers test it before tracing.
    bool LogEnabled = false;

    // Appends text and a line end, closes the file, then lets pending window
    // events run. A log that cannot be written is passed over silently.
    void WriteLog(const QString &text);
    // Writes label when LogEnabled is set: the first step of every traced procedure.
    void trace(const QString &label)
    {
        if (LogEnabled)
            WriteLog(label);
    }
    // Deletes the log of an earlier run; nothing happens when there is none.
    void deleteLog();

    QString path() const { return m_path; }

private:
    QString m_path;
};
