#include "gamesettings.h"

#include "ui/settingskeys.h"
#include "ui/settingsstore.h"

#include "wordlists/numbertext.h"

#include <algorithm>
#include <cmath>

// Reads the five game settings from the store and writes them back as text, with booleans going
// through the store's truth conversion.
GameSettings GameSettings::read(const SettingsStore &store)
{
    GameSettings settings;
    settings.Words = store.read(SettingKeys::Words);
    settings.ShowHints = store.readTruth(SettingKeys::ShowHints);
    // A number beyond the 16-bit range is clamped like any other out of 0 to 10.
    const auto guesses = NumberText::toDouble(store.read(SettingKeys::Guesses));
    // A missing or unconvertible count becomes 1. Otherwise it is rounded and held in 0 to 10, so
    // "3.6" gives 4 and "-2" gives 0, and the result always fits qint16.
    settings.Guesses = qint16(std::clamp(std::round(guesses.value_or(1)), 0.0, 10.0));
    settings.Keyboard = store.readTruth(SettingKeys::Keyboard);
    settings.PlainLetters = store.readTruth(SettingKeys::PlainLetters);
    return settings;
}

void SaveGameSettings(SettingsStore &store, const GameSettings &settings)
{
    store.write(SettingKeys::Words, settings.Words);
    store.write(SettingKeys::ShowHints, SettingsStore::fromTruth(settings.ShowHints));
    store.write(SettingKeys::Guesses, QString::number(settings.Guesses));
    store.write(SettingKeys::Keyboard, SettingsStore::fromTruth(settings.Keyboard));
    store.write(SettingKeys::PlainLetters, SettingsStore::fromTruth(settings.PlainLetters));
}
