#pragma once

#include "language.h"

#include <QLocale>
#include <QStringView>

#include <bitset>
#include <memory>

// The letters a list's words use, gathered word by word: what tells a list's language and
// whether its words mix scripts whose letters look alike. Small and cheap to fill: one
// bit per UTF-16 unit seen.
class LetterCensus
{
public:
    void add(QStringView text);
    // Whether unit c appears in a text added.
    bool has(char16_t c) const { return m_seen.test(c); }
    // Whether letters of both Latin and Greek, or Latin and Cyrillic, or Greek and Cyrillic
    // appear: scripts whose capitals look alike (A Α А, B Β В, E Ε Е).
    bool mixesLookAlikeScripts() const;

private:
    std::bitset<0x10000> m_seen;
};

// How a list's language is obtained: the language stored with the list when the teacher
// set one; else the language its letters tell (LetterCensus); else the desktop's language
// when the table has it; else English.
namespace ListLanguage {

// The language the letters of census tell, or an invalid Language when they tell none
// (a list of A to Z only). Greek letters tell Greek; Cyrillic ones a Cyrillic language by
// its letters (і ї є ґ Ukrainian, ђ ј љ њ ћ џ Serbian, ъ without ы э ё Bulgarian, else
// Russian); Latin letters a language by the marked letters only it writes (ą ę ł ś ź ż
// Polish, ß ä ö ü German, ñ Spanish, ı ğ ş Turkish, ő ű Hungarian, ř ů Czech…). Where two
// languages are told alike, preferred wins when it is one of them.
Language guess(const LetterCensus &census, const Language &preferred = {});

// The desktop's language when the table has it, else English.
Language desktop(const QLocale &locale = QLocale::system());

// A list's language: stored (the code kept with the list, may be empty or unknown), else
// guess(census), else desktop(locale).
Language resolve(QStringView storedCode, const LetterCensus &census, const QLocale &locale = QLocale::system());

} // namespace ListLanguage
