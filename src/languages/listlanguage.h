#pragma once

#include "language.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>

#include <array>
#include <bitset>
#include <memory>

// The letters a list's words use, gathered word by word: what tells a list's language and
// whether its words mix scripts whose letters look alike. Cheap to fill: one bit per
// UTF-16 unit seen, and how often each unit of the Latin, Greek and Cyrillic alphabets
// appears.
class LetterCensus
{
public:
    void add(QStringView text);
    // The same for one unit.
    void add(char16_t unit)
    {
        if (unit < 0x80) {
            m_ascii[unit >> 6] |= quint64(1) << (unit & 63);
            ++m_asciiUnits;
            return;
        }
        m_seen.set(unit);
        if (unit < countedUnits)
            ++m_counts[unit];
    }
    // The same for the ASCII units of a text gathered as bits (unit u is bit u % 64 of
    // ascii[u / 64]), count of them in all, repeats included.
    void addAscii(const std::array<quint64, 2> &ascii, qint64 count)
    {
        m_ascii[0] |= ascii[0];
        m_ascii[1] |= ascii[1];
        m_asciiUnits += count;
    }
    // Whether unit c appears in a text added.
    bool has(char16_t c) const { return c < 0x80 ? (m_ascii[c >> 6] >> (c & 63)) & 1 : m_seen.test(c); }
    // How often unit c appears, for c from 0x80 to below countedUnits (0 for any other):
    // the marked letters of the three alphabets and their plain Greek and Cyrillic ones.
    static constexpr char16_t countedUnits = 0x2000;
    quint32 count(char16_t c) const { return c < countedUnits ? m_counts[c] : 0; }
    // How many units of ASCII were added: letters, spaces and signs alike, which a list's
    // share of Latin letters takes for letters (all one needs to tell a language).
    qint64 asciiUnits() const { return m_asciiUnits; }
    // Whether letters of both Latin and Greek, or Latin and Cyrillic, or Greek and Cyrillic
    // appear: scripts whose capitals look alike (A Α А, B Β В, E Ε Е).
    bool mixesLookAlikeScripts() const;

private:
    std::array<quint64, 2> m_ascii{}; // the units below 0x80, as bits
    std::bitset<0x10000> m_seen;      // the others
    std::array<quint32, countedUnits> m_counts{};
    qint64 m_asciiUnits = 0;
};

// How a list's language is obtained: the language stored with the list when the teacher
// set one; else the language its letters tell (LetterCensus); else the desktop's language
// when the table has it; else English.
namespace ListLanguage {

// The language the letters of census tell, or an invalid Language when they tell none
// (a list of A to Z only). Greek letters tell Greek; Cyrillic ones a Cyrillic language by
// its letters (і ї є ґ Ukrainian, ђ ј љ њ ћ џ Serbian, ъ without ы э ё Bulgarian, else
// Russian); Latin letters a language by the marked letters only it writes (ą ę ł ś ź ż
// Polish, ß ä ö ü German, ñ Spanish, ı ğ ş Turkish, ő ű Hungarian, ř ů Czech…). A few
// loans do not tell a language: its letters must be at least 1 in 500 of the list's
// letters of that script (an English list with café and jalapeño stays English), and a
// script other than Latin must hold most of the list's letters. Where two languages are
// told alike, preferred wins when it is one of them.
Language guess(const LetterCensus &census, const Language &preferred = {});

// Words to name when a list's words mix scripts whose letters look alike (LetterCensus::
// mixesLookAlikeScripts): the words that mix them within themselves (a Latin A typed in a
// Greek word), else the first word of one script and the first of another; at most most,
// in the list's order. Empty when the words do not mix them.
QStringList lookAlikeExamples(const QStringList &words, qsizetype most = 2);

// The desktop's language when the table has it, else English.
Language desktop(const QLocale &locale = QLocale::system());

// The language a list has of its own: stored (the code kept with the list, may be empty or
// unknown), else guess(census) preferring the desktop's; invalid when neither tells one.
Language ofList(QStringView storedCode, const LetterCensus &census, const QLocale &locale = QLocale::system());

// A list's language: ofList(), else desktop(locale).
Language resolve(QStringView storedCode, const LetterCensus &census, const QLocale &locale = QLocale::system());

} // namespace ListLanguage
