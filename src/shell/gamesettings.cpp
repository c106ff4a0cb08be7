#include "gamesettings.h"

#include "settingskeys.h"
#include "settingsstore.h"

#include "wordlists/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

QString readKey(const SettingsStore &store, const SettingKey &key)
{
    return store.read(key.applicationName(), key.sectionName(), key.keyName(), key.defaultText());
}

void writeKey(SettingsStore &store, const SettingKey &key, const QString &value)
{
    store.write(key.applicationName(), key.sectionName(), key.keyName(), value);
}

bool readTruth(const SettingsStore &store, const SettingKey &key)
{
    return SettingsStore::toTruth(readKey(store, key)).value_or(*SettingsStore::toTruth(key.defaultText()));
}

} // namespace

GameSettings GameSettings::read(const SettingsStore &store)
{
    GameSettings settings;
    settings.Words = readKey(store, SettingKeys::Words);
    settings.ShowHints = readTruth(store, SettingKeys::ShowHints);
    // A number beyond the 16-bit range is clamped like any other out of 0 to 10.
    const auto guesses = NumberText::toDouble(readKey(store, SettingKeys::Guesses));
    settings.Guesses = qint16(std::clamp(std::round(guesses.value_or(1)), 0.0, 10.0));
    settings.Keyboard = readTruth(store, SettingKeys::Keyboard);
    return settings;
}

void SaveGameSettings(SettingsStore &store, const GameSettings &settings)
{
    writeKey(store, SettingKeys::Words, settings.Words);
    writeKey(store, SettingKeys::ShowHints, SettingsStore::fromTruth(settings.ShowHints));
    writeKey(store, SettingKeys::Guesses, QString::number(settings.Guesses));
    writeKey(store, SettingKeys::Keyboard, SettingsStore::fromTruth(settings.Keyboard));
}
