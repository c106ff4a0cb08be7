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
    QChar::Script script;
    const char16_t *alphabet; // letters of their own, in the order its schools teach them
    const char16_t *marked;   // letters written with a mark that are a plain letter with it
    const char16_t *tells;    // small and capital letters that tell a list is in it
    unsigned flags;
};

// The table, English first; for each script the first row of that script writes the
// letters of that script in a list of another language.
std::span<const LanguageRow> languageTable();
