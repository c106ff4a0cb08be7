#include "gamesettings.h"

#include "ui/settingskeys.h"
#include "ui/settingsstore.h"

#include <algorithm>

GameSettings GameSettings::read(const SettingsStore &store)
{
    GameSettings settings;
    settings.Words = store.read(SettingKeys::Words);
    settings.ShowHints = store.readTruth(SettingKeys::ShowHints);
    const auto guesses = SettingsStore::toNumber(store.read(SettingKeys::Guesses));
    settings.Guesses = std::clamp<qint16>(guesses.value_or(1), 0, 10);
    settings.Keyboard = store.readTruth(SettingKeys::Keyboard);
    return settings;
}

void SaveGameSettings(SettingsStore &store, const GameSettings &settings)
{
    store.write(SettingKeys::Words, settings.Words);
    store.write(SettingKeys::ShowHints, SettingsStore::fromTruth(settings.ShowHints));
    store.write(SettingKeys::Guesses, QString::number(settings.Guesses));
    store.write(SettingKeys::Keyboard, SettingsStore::fromTruth(settings.Keyboard));
}
