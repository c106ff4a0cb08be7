#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringView>

struct LanguageRow;

// A language a word list is written in, as the game plays it: its alphabet in the order
// its schools teach it, which marked letters are letters of their own there, and how its
// capitals are written. Every language is a row of one table (languagetable.cpp); nothing
// here or elsewhere is code for one language.
//
// Letters are given as capitals, one UTF-16 unit each (the board's tiles). A letter that
// a language writes as two (Czech CH, Dutch IJ, Hungarian SZ) is played as its two letters.
//
// A Language is a small value, cheap to copy. A default-constructed one is invalid; every
// other comes from the table and stays valid for the life of the program.
class Language
{
public:
    Language() = default;

    // Every language of the table, in the table's order (English first).
    static QList<Language> all();
    // The language of a BCP-47 code ("pl", "sr-Cyrl"), compared without regard to case and
    // with '_' taken for '-'; a code with a region or script the table has no row for
    // finds the row of its language alone ("pt-BR" is "pt", "nb-NO" is "nb"; "no" is "nb";
    // "sr" is "sr-Cyrl"). Invalid when the table has no row for it.
    static Language fromCode(QStringView code);
    // English, the language of a list of A to Z when nothing else tells.
    static Language english();
    // The language the table writes the letters of script in when the list's language is
    // written in another: English for Latin, Greek for Greek, Russian for Cyrillic. Invalid
    // for any other script.
    static Language ofScript(QChar::Script script);

    bool isValid() const { return m_row != nullptr; }
    // BCP-47 code: "en", "pl", "sr-Cyrl". Empty when invalid. This is what a list stores.
    QString code() const;
    // The language's name in English ("Polish"), untranslated; nativeName() in the language
    // itself, without a region ("polski", "español"), as a chooser shows it.
    QString englishName() const;
    QString nativeName() const;
    // The script its alphabet is written in (Latin, Greek or Cyrillic).
    QChar::Script script() const;

    // The capitals of its alphabet as its schools teach it, in order ("AĄBCĆ…ŹŻ" for
    // Polish, 32 letters; "A…ZÅÄÖ" for Swedish).
    QString alphabet() const;
    // The marked capitals the language writes that are a plain letter with a mark, not a
    // letter of its own ("ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ" for French, "ΆΈΉΊΌΎΏΪΫ" for Greek).
    QString markedLetters() const;
    // Whether capital is a letter of the alphabet (Polish Ą, Swedish Å, Spanish Ñ, Russian
    // Ё and Й, Turkish Ç Ğ I İ Ö Ş Ü). False for a letter with a mark (French É, Greek Ά).
    bool isLetterOfItsOwn(QChar capital) const;
    // The letter a capital is guessed with in the language: the letter it spells when it is
    // another spelling of one (Romanian Ş with a cedilla to Ș); itself when it is a letter of
    // its own or has no mark; else the plain letter under its marks (É to E, Ά to Α).
    QChar plainLetter(QChar capital) const;
    // The capital of one character as the language writes it in a word of capitals: Greek
    // without tonos (ά to Α, ΐ to Ϊ) and final ς as Σ, Turkish i as İ, German ß as ß (no "SS").
    // A character is what GameText counts as one; its marks are upper-cased with it.
    // previous is the character before it in the word, empty at the start: a Greek ι or υ
    // after a vowel whose tonos the capitals drop takes a dialytika (τσάι to ΤΣΑΪ), so that
    // the two are not read as one sound (αι, ου).
    QString capital(QStringView character, QStringView previous = {}) const;
    // The legacy code page its speakers' spreadsheets save tables in ("windows-1250" for
    // Polish, "windows-1252" for a Western language). Empty when invalid.
    QString codePage() const;
    // Whether the language's small i is the capital İ (and ı that of I): Turkish.
    bool hasDottedI() const;
    // Where capital stands in the alphabet's order, or -1 when it is not in the alphabet.
    int alphabetIndex(QChar capital) const;

    friend bool operator==(const Language &a, const Language &b) { return a.m_row == b.m_row; }

private:
    // Whether character after previous is the second of a pair of vowels its language reads
    // as one sound while a stress mark its capitals drop sits on the first.
    bool splitsDiphthong(QStringView previous, QStringView character) const;

    explicit Language(const LanguageRow *row)
        : m_row(row)
    {
    }
    const LanguageRow *m_row = nullptr;
};
