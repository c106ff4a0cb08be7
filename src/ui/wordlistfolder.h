#pragma once

#include <QString>

#include <functional>

// Whether the user may create and replace files in a folder.
using FolderAccess = std::function<bool(const QString &folder)>;

// The system's own answer for this process: the folder exists and may be written and
// entered.
bool userMayWriteIn(const QString &folder);

// Where every file dialog for a word list opens: the folder of currentList (the list in
// use) while that folder exists and mayWrite allows it, else the user's documents folder
// when it exists, else the home folder. A list installed with the program (a folder no
// user may write) thus sends the dialog where the user's own lists can go.
QString wordListFolder(const QString &currentList, const FolderAccess &mayWrite = userMayWriteIn);

// The file a name given in a file dialog stands for: a name without an extension that
// names no existing file gets ".DAT", so that the new list is one that Select Word List
// shows; any other name is kept as given.
QString wordListFileName(const QString &chosen);
