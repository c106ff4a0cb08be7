#pragma once

#include <QString>

// Where a file dialog for a word list opens: the folder of currentList (the list in
// use) while that folder exists, else the user's documents folder, else the home folder.
QString wordListFolder(const QString &currentList);
