#include "languagetable_p.h"

#include <array>

// Where each row comes from: the alphabet as the language's schools teach it (its
// letters of their own, in their order), and the marked letters its spelling uses on top
// of them. Every row is checked against the exemplar characters of CLDR that ICU ships;
// the test of this table lists each difference and why it stands.
//
// Letters a language writes with two characters (Czech CH, Slovak DZ DŽ CH, Hungarian CS
// DZ DZS GY LY NY SZ TY ZS, Dutch IJ) are taught as letters there, but a tile holds one
// character: they are played as their two letters and are not in these rows.
//
// The native name is the language's name in its own words, as its speakers write it in a
// list of languages: without a region (not "American English") and in its own case.
//
// The code page is the Windows page of the language's script and region, which its
// spreadsheets save tables in when not told to write Unicode.
//
// "tells" are the letters by which a list shows its language: the marked letters only it
// (or few others) writes. A list's letters outside a row's alphabet, marked letters and
// A to Z count against it (see ListLanguage::guess).
namespace {

using F = LanguageRow::Flag;

constexpr std::array rows{
    // English: the 26 letters of the school alphabet; café and naïve are loans written
    // with marks, not English letters.
    LanguageRow{u"en", "English", u"English", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"", u"", 0, u"windows-1252"},
    // German: A to Z with the Umlaute Ä Ö Ü and ß (Eszett), taught as letters of their own
    // beside their vowels; ß has no capital in a word of capitals other than SS, kept as ß.
    LanguageRow{u"de", "German", u"Deutsch", QChar::Script_Latin, u"AÄBCDEFGHIJKLMNOÖPQRSßTUÜVWXYZ", u"", u"ßÄäÖöÜü", 0, u"windows-1252"},
    // French: the 26 letters; accents, cedilla, diaeresis and the ligatures Æ Œ mark
    // letters, they make none of their own.
    LanguageRow{u"fr", "French", u"français", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                u"ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", u"ÇçÈèÊêËëÎîÏïŒœÙùÛûŸÿÆæÉé", 0, u"windows-1252"},
    // Spanish: 27 letters, Ñ after N; the acute marks stress, Ü the sounded u.
    LanguageRow{u"es", "Spanish", u"español", QChar::Script_Latin, u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", u"ÁÉÍÓÚÜ", u"ÑñÁáÍíÓóÚú", 0, u"windows-1252"},
    // Italian: the 21 letters with J K W X Y of loans; the grave and acute mark stress.
    LanguageRow{u"it", "Italian", u"italiano", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ÀÈÉÌÒÓÙ", u"ÀàÈèÌìÒòÙù", 0, u"windows-1252"},
    // Portuguese: 26 letters; the tilde, acute, circumflex, grave and cedilla mark them.
    LanguageRow{u"pt", "Portuguese", u"português", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                u"ÁÂÃÀÇÉÊÍÓÔÕÒÚ", u"ÃãÕõÂâÊêÔôÇçÁáÀà", 0, u"windows-1252"},
    // Dutch: 26 letters (IJ is taught as a letter: see above); the diaeresis splits vowels,
    // the acute stresses.
    LanguageRow{u"nl", "Dutch", u"Nederlands", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"ÁÉÍÓÚÄËÏÖÜ", u"ËëÏï", 0, u"windows-1252"},
    // Polish: the 32 letters of the school alphabet (no Q, V, X), each marked one its own.
    LanguageRow{u"pl", "Polish", u"polski", QChar::Script_Latin, u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ", u"",
                u"ĄąĆćĘęŁłŃńŚśŹźŻż", 0, u"windows-1250"},
    // Czech: the school alphabet's single letters, long vowels and háčky included.
    LanguageRow{u"cs", "Czech", u"čeština", QChar::Script_Latin, u"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ", u"",
                u"ĚěŘřŮůČčĎďŇňŠšŤťŽž", 0, u"windows-1250"},
    // Slovak: the school alphabet's single letters.
    LanguageRow{u"sk", "Slovak", u"slovenčina", QChar::Script_Latin, u"AÁÄBCČDĎEÉFGHIÍJKLĹĽMNŇOÓÔPQRŔSŠTŤUÚVWXYÝZŽ", u"",
                u"ÄäĹĺĽľÔôŔŕČčĎďŇňŠšŤťŽž", 0, u"windows-1250"},
    // Hungarian: the school alphabet's single letters, long and short vowels apart.
    LanguageRow{u"hu", "Hungarian", u"magyar", QChar::Script_Latin, u"AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ", u"",
                u"ŐőŰű", 0, u"windows-1250"},
    // Romanian: 31 letters, Ș and Ț with the comma below; Ş and Ţ with a cedilla are the
    // same letters as older keyboards and Windows-1250 write them.
    LanguageRow{u"ro", "Romanian", u"română", QChar::Script_Latin, u"AĂÂBCDEFGHIÎJKLMNOPQRSȘTȚUVWXYZ", u"",
                u"ĂăȘșȚțÎîÂâŢţ", 0, u"windows-1250", u"", u"ŞȘŢȚ"},
    // Turkish: 29 letters (no Q, W, X); dotted and dotless I are two letters. The
    // circumflex of loans marks a vowel.
    LanguageRow{u"tr", "Turkish", u"Türkçe", QChar::Script_Latin, u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ", u"ÂÎÛ",
                u"ĞğıİŞş", F::DottedI, u"windows-1254"},
    // Greek: the 24 letters; the tonos marks stress and the dialytika a split vowel, and
    // neither is written on a word of capitals but the dialytika. The pairs of vowels read
    // as one sound: a tonos on the first says they are not, which capitals then write with
    // a dialytika on the second.
    LanguageRow{u"el", "Greek", u"Ελληνικά", QChar::Script_Greek, u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", u"ΆΈΉΊΌΎΏΪΫ", u"",
                F::CapitalsWithoutAccents | F::ScriptTells, u"windows-1253", u"ΑΙΕΙΟΙΥΙΑΥΕΥΗΥΟΥ"},
    // Russian: the 33 letters, Ё and Й among them.
    LanguageRow{u"ru", "Russian", u"русский", QChar::Script_Cyrillic, u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", u"",
                u"ЁёЫыЭэ", F::ScriptTells, u"windows-1251"},
    // Ukrainian: the 33 letters.
    LanguageRow{u"uk", "Ukrainian", u"українська", QChar::Script_Cyrillic, u"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ", u"",
                u"ҐґЄєІіЇї", F::ScriptTells, u"windows-1251"},
    // Bulgarian: the 30 letters.
    LanguageRow{u"bg", "Bulgarian", u"български", QChar::Script_Cyrillic, u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ", u"", u"Ъъ",
                F::ScriptTells, u"windows-1251"},
    // Serbian in Cyrillic: Vuk's 30 letters.
    LanguageRow{u"sr-Cyrl", "Serbian", u"српски", QChar::Script_Cyrillic, u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ", u"",
                u"ЂђЈјЉљЊњЋћЏџ", F::ScriptTells, u"windows-1251"},
    // Swedish: 29 letters, Å Ä Ö after Z; É marks stress in loans.
    LanguageRow{u"sv", "Swedish", u"svenska", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ", u"ÉÀ", u"ÅåÄäÖö", 0, u"windows-1252"},
    // Norwegian (Bokmål): 29 letters, Æ Ø Å after Z.
    LanguageRow{u"nb", "Norwegian", u"norsk bokmål", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ", u"ÀÉÈÊÓÒÔ",
                u"ÆæØøÅå", 0, u"windows-1252"},
    // Danish: 29 letters, Æ Ø Å after Z.
    LanguageRow{u"da", "Danish", u"dansk", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ", u"É", u"ÆæØøÅå", 0, u"windows-1252"},
    // Finnish: 29 letters, Å Ä Ö after Z (Å of Swedish names); Š Ž of loans are S and Z
    // with a mark.
    LanguageRow{u"fi", "Finnish", u"suomi", QChar::Script_Latin, u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ", u"ŠŽ", u"ÄäÖö", 0, u"windows-1252"},
};

} // namespace

std::span<const LanguageRow> languageTable()
{
    return rows;
}
