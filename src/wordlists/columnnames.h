#pragma once

#include <QString>

// The names a spreadsheet's first row gives the columns of words and definitions, in
// the languages of the classes the program serves.
namespace ColumnNames {

// Whether text, with blanks at both ends and a colon after it removed, is such a name
// in any case ("Word", "DEFINITION", "Wörter", "définition:").
bool isColumnName(const QString &text);

} // namespace ColumnNames
