#pragma once

#include "alphabeticalorder.h"
#include "fieldreader.h"
#include "listfile.h"
#include "listkind.h"
#include "saveorder.h"
#include "windows1252.h"
#include "wordlistwriter.h"

#include <QString>

// The word list file: Windows-1252 text with CRLF line ends; three number fields
// (longest word, longest definition, entry count), then a word and a definition
// string field per entry. Every reader and writer of word lists goes through here.
namespace WordListFormat {

// Removes spaces (not tabs) at both ends: the trimming of every reader and writer of lists.
QString trimSpaces(const QString &text);
// Whether text is empty once trimmed so: an entry with such a word is not saved.
bool isBlank(QStringView text);

} // namespace WordListFormat
