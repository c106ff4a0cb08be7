#pragma once

#include <QString>
#include <QtGlobal>

// What a file was when a window read it: enough to tell, before a save writes over it,
// that another program (a colleague, a sync folder) has changed or replaced it since.
struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;

    // The file at path now (following links); one that cannot be looked at does not exist.
    static FileStamp of(const QString &path);
    // The file open as handle.
    static FileStamp ofHandle(int handle);

    // Whether the file at path is now another than this one: changed, replaced, or made
    // where there was none. A file that is gone is not: saving it again loses nothing.
    bool isOverwrittenBy(const QString &path) const;
};

// The question asked before a save writes over a file whose stamp is no longer the one
// it had when it was read: Yes writes over it, No keeps the other version.
QString changedOnDiskQuestion(const QString &path);
