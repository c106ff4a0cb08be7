#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Word list files for tests, in the program's format.
namespace TestLists {

struct Entry
{
    const char *word;
    const char *definition;
};

// The header (longestWord, 40, the entry count), then the pairs.
QByteArray of(std::initializer_list<Entry> entries, int longestWord = 10);
// Each word with the definition "A hint.".
QByteArray ofWords(std::initializer_list<const char *> words);
// Each word with the definition "A hint.", as the program writes a list whose language is
// code (none when empty).
QByteArray inLanguage(const QString &code, const QStringList &words);

} // namespace TestLists
