#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <optional>
#include <vector>

struct UCollator;

namespace WordListFormat {

// The alphabetical order of a language: ICU's collation for the locale, set as QCollator
// sets one that ignores case (accents count, case does not).
//
// ICU is used directly for what QCollator keeps to itself. Its sort keys are bytes, so a
// list's keys go into one array and are sorted by their first bytes. And its collation
// elements give a table of letters from which most words are keyed and compared at a
// small part of the cost of a sort key: a letter of the table is one element with a
// primary weight, and any elements with a secondary weight only after it (the accents of
// a precomposed letter). A word made of such letters, no two of which begin a
// contraction ("ch" in Czech, "aa" in Danish), compares as the sequence of its primary
// weights and then the sequence of its secondary weights: as ICU compares it. Before the
// table orders the words of a list, the order it gives the letters in them is checked
// against ICU's (a locale may put a script before another, which the elements do not
// show), and the list is ordered by sort keys where they differ.
class Collation
{
public:
    explicit Collation(const QLocale &locale);
    ~Collation();
    Collation(const Collation &) = delete;
    Collation &operator=(const Collation &) = delete;

    // The locale's BCP 47 name.
    const QString &name() const { return m_name; }

    // Below, at or above 0 as a sorts before, with or after b.
    int compare(QStringView a, QStringView b) const;
    // Appends ICU's sort key of word to keys, its terminating 0 byte included; the key
    // holds no other 0 byte, and keys compare byte by byte as their words do.
    void appendSortKey(QStringView word, QByteArray &keys) const;

    // Whether word is table-keyed: made of letters of the table, no two of which begin a
    // contraction. If so, key is set to the primary weights of its first four letters,
    // 16 bits each (0 past its end): words with smaller keys sort first. Letters of word
    // not looked at before are added to the table (or marked as none).
    bool tableKey(QStringView word, quint64 &key);
    // Whether the table orders the letters of the words keyed since the last call as ICU
    // orders them (and the letters of the words keyed before).
    bool tableAgreesWithCollation();
    // Compares two table-keyed words by the table, as compare() would; their first
    // samePrimaries letters are known to have the same primary weights.
    int compareByTable(QStringView a, QStringView b, qsizetype samePrimaries) const;

    // The primary weights of the letters of a table-keyed word, one per letter.
    void appendTablePrimaries(QStringView word, QVarLengthArray<quint16, 32> &primaries) const;
    // As compareByTable(target, word, 0) for a target that is table-keyed, whose letters'
    // order the table has checked and whose primary weights are targetPrimaries. Empty
    // when word is not made of letters whose order was checked, no two of which begin a
    // contraction: the caller then keys it with tableKey() and checks it.
    std::optional<int> compareWithChecked(QStringView target, const quint16 *targetPrimaries, QStringView word) const;

private:
    struct Letter
    {
        quint16 primary = 0;
        quint8 secondaryCount = 0;
        std::array<quint8, 5> secondaries{};
    };
    // What the table knows of a 16-bit unit: flags, and the index of its letter.
    enum UnitFlag : quint32 {
        LookedUp = 1u << 31,
        IsLetter = 1u << 30,
        Agreed = 1u << 29,            // its order was found to be ICU's
        BeginsContraction = 1u << 28, // it begins a contraction or a prefix rule
        LetterIndex = 0xFFFF,
    };

    // What the table knows of unit, looked up the first time.
    quint32 unitEntry(char16_t unit);
    std::optional<Letter> lookUpLetter(char16_t unit) const;
    const Letter &letterOf(QChar unit) const { return m_letters[m_units[unit.unicode()] & LetterIndex]; }
    // Whether first and second begin a contraction; first is known to begin one.
    bool isContractionPair(char16_t first, char16_t second) const;
    void readContractions();
    // Compares two letters alone by the table.
    int compareLetters(char16_t a, char16_t b) const;

    QString m_name;
    UCollator *m_collator = nullptr;
    // A French secondary order (accents compared from the end) is not the table's.
    bool m_tableUsable = true;

    // UnitFlag values, for each 16-bit unit.
    std::vector<quint32> m_units;
    std::vector<Letter> m_letters;
    // The first two units of each contraction (and of each unit with a prefix rule).
    std::vector<quint32> m_contractionPairs; // first << 16 | second, sorted
    // The same pairs where both units are ASCII, as bits: most words look only here.
    std::array<std::array<quint64, 2>, 128> m_asciiContractionPairs{};
    // The letters whose order the table was found to give as ICU does, and those keyed
    // since that was last looked at.
    QList<char16_t> m_agreedLetters;
    QList<char16_t> m_pendingLetters;
};

} // namespace WordListFormat
