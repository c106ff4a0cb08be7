/*
 * Names each stored setting as a constant: the INI file it lives in (its application), the group
 * and key within that file, and the text read when nothing is stored. SettingsStore::read(key)
 * falls back to that text, and readTruth falls back to it when the stored text is no truth value.
 */
#pragma once

#include <QString>

// Every key of the settings store, with its application, section and default text.
struct SettingKey
{
    // Base name of the settings file: SettingsStore appends ".ini", so "Hangman" is Hangman.ini in
    // the store's folder.
    const char *application;
    const char *section;
    const char *key;
    // Returned when the file, group or key is absent; readTruth turns "True", "False" or a number
    // into a truth value.
    const char *defaultValue;

    // The fields are plain ASCII literals, so the Latin-1 conversion keeps them unchanged.
    QString applicationName() const { return QString::fromLatin1(application); }
    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(key); }
    QString defaultText() const { return QString::fromLatin1(defaultValue); }
};

namespace SettingKeys {

inline constexpr SettingKey Words{"Hangman", "Files", "Words", ""};
inline constexpr SettingKey ShowHints{"Hangman", "Settings", "ShowHints", "True"};
inline constexpr SettingKey Guesses{"Hangman", "Settings", "Guesses", "1"};
inline constexpr SettingKey Keyboard{"Hangman", "Settings", "Keyboard", "True"};
// The tick of "Accented letters count as plain letters".
inline constexpr SettingKey PlainLetters{"Hangman", "Settings", "PlainLetters", "False"};
// The tick of "Read Aloud".
inline constexpr SettingKey ReadAloud{"Hangman", "Settings", "ReadAloud", "False"};
// The language chosen under Help › "Switch Application Language…"; empty: the desktop's.
inline constexpr SettingKey Language{"Hangman", "Settings", "Language", ""};
inline constexpr SettingKey LogOn{"Hangman", "LogOptions", "LogOn", "False"};
// The main window's place and size in its normal state, and whether it was maximised.
inline constexpr SettingKey WindowLeft{"Hangman", "Window", "Left", ""};
inline constexpr SettingKey WindowTop{"Hangman", "Window", "Top", ""};
inline constexpr SettingKey WindowWidth{"Hangman", "Window", "Width", ""};
inline constexpr SettingKey WindowHeight{"Hangman", "Window", "Height", ""};
inline constexpr SettingKey WindowMaximized{"Hangman", "Window", "Maximized", "False"};

// These keys sit in TamblorWdLst.ini, not Hangman.ini; the editor and the transfer window use the
// same key names in different groups.
inline constexpr SettingKey EditorSaveAlpha{"TamblorWdLst", "SaveOptions", "SaveAlphaMenu", "True"};
inline constexpr SettingKey EditorSaveEntry{"TamblorWdLst", "SaveOptions", "SaveEntryMenu", "False"};
inline constexpr SettingKey TransferSaveAlpha{"TamblorWdLst", "TransferOptions", "SaveAlphaMenu", "True"};
inline constexpr SettingKey TransferSaveEntry{"TamblorWdLst", "TransferOptions", "SaveEntryMenu", "False"};

// The keys from here on live in MathList.ini; each value, numbers included, is stored and read
// back as text.
inline constexpr SettingKey MathAddition{"MathList", "Type", "Addition", "1"};
inline constexpr SettingKey MathSubtraction{"MathList", "Type", "Subtraction", "1"};
inline constexpr SettingKey MathMultiplication{"MathList", "Type", "Multiplication", "1"};
inline constexpr SettingKey MathDivision{"MathList", "Type", "Division", "1"};
inline constexpr SettingKey MathFrom{"MathList", "Range", "From", "1"};
inline constexpr SettingKey MathTo{"MathList", "Range", "To", "10"};
inline constexpr SettingKey MathAll{"MathList", "Options", "All", "True"};
inline constexpr SettingKey MathRandom{"MathList", "Options", "Random", "True"};
inline constexpr SettingKey MathNumber{"MathList", "Options", "Number", "10"};
inline constexpr SettingKey MathNegative{"MathList", "Format", "Negative", "0"};
inline constexpr SettingKey MathFraction{"MathList", "Format", "Fraction", "0"};

} // namespace SettingKeys
