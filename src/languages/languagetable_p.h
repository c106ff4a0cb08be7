#pragma once

#include <QChar>

#include <span>

// One language of the table (see Language). Letters are capitals unless said otherwise.
struct LanguageRow
{
    enum Flag : unsigned {
        DottedI = 1,               // small i is the capital İ, ı that of I
        CapitalsWithoutAccents = 2, // capitals drop stress marks (Greek tonos), keep diaeresis
        ScriptTells = 4,           // any letter of its script tells it, weakly
    };

    const char16_t *code;     // BCP-47
    const char *englishName;
    const char16_t *nativeName; // in its own words, without a region ("español")
    QChar::Script script;
    const char16_t *alphabet; // letters of their own, in the order its schools teach them
    const char16_t *marked;   // letters written with a mark that are a plain letter with it
    const char16_t *tells;    // small and capital letters that tell a list is in it
    unsigned flags;
    // The legacy code page its speakers' spreadsheets save tables in, by ICU's name.
    const char16_t *codePage;
    // Pairs of capitals read as one sound (Greek ΑΙ, ΟΥ): where capitals drop the accent of
    // the first, the second takes a dialytika to show the two are read apart (ΤΣΑΪ for τσάι).
    const char16_t *diphthongs = u"";
    // Pairs of capitals: another spelling of a letter, then the letter (Romanian Ş with a
    // cedilla, as old keyboards write it, then Ș with the comma below). Guessed on the
    // letter's tile, shown as written.
    const char16_t *otherSpellings = u"";
};

// The table, English first; for each script the first row of that script writes the
// letters of that script in a list of another language.
std::span<const LanguageRow> languageTable();
