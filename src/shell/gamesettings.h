#pragma once

#include <QString>

class SettingsStore;

// The game's settings, read when the main window loads and stored at exit.
struct GameSettings
{
    QString Words;          // CurrentWordList; empty means no list
    bool ShowHints = true;  // tick of "Enable Hints"
    qint16 Guesses = 1;     // HintThreshold
    bool Keyboard = true;   // tick of "Enable Keyboard", and key preview
    bool PlainLetters = false; // tick of "Accented letters count as plain letters"

    // Reads Words, ShowHints, Guesses, Keyboard and PlainLetters in that order. A stored
    // value that does not convert gives that key's default.
    static GameSettings read(const SettingsStore &store);
};

// Writes the settings, each write on its own: a failed write is skipped and the
// next one still happens.
void SaveGameSettings(SettingsStore &store, const GameSettings &settings);
