#include "mathsettings.h"

#include "shell/settingskeys.h"
#include "shell/settingsstore.h"

namespace {

QString read(const SettingsStore &store, const SettingKey &key)
{
    return store.read(key.applicationName(), key.sectionName(), key.keyName(), key.defaultText());
}

bool write(SettingsStore &store, const SettingKey &key, const QString &value)
{
    return store.write(key.applicationName(), key.sectionName(), key.keyName(), value);
}

// A check box holds 0 or 1; any other number also ticks it.
bool readCheck(const SettingsStore &store, const SettingKey &key, bool fallback)
{
    const auto number = SettingsStore::toNumber(read(store, key));
    return number ? *number != 0 : fallback;
}

QString checkText(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

MathSettings LoadMathSettings(const SettingsStore &store)
{
    using namespace SettingKeys;
    MathSettings settings;
    settings.Addition = readCheck(store, MathAddition, settings.Addition);
    settings.Subtraction = readCheck(store, MathSubtraction, settings.Subtraction);
    settings.Multiplication = readCheck(store, MathMultiplication, settings.Multiplication);
    settings.Division = readCheck(store, MathDivision, settings.Division);
    settings.From = read(store, MathFrom);
    settings.To = read(store, MathTo);
    const bool all = SettingsStore::toTruth(read(store, MathAll)).value_or(true);
    const bool random = SettingsStore::toTruth(read(store, MathRandom)).value_or(true);
    settings.All = all && !random;
    settings.Number = read(store, MathNumber);
    settings.Negative = readCheck(store, MathNegative, settings.Negative);
    settings.Fraction = readCheck(store, MathFraction, settings.Fraction);
    return settings;
}

bool SaveMathSettings(SettingsStore &store, const MathSettings &settings)
{
    using namespace SettingKeys;
    bool written = true;
    written &= write(store, MathAddition, checkText(settings.Addition));
    written &= write(store, MathSubtraction, checkText(settings.Subtraction));
    written &= write(store, MathMultiplication, checkText(settings.Multiplication));
    written &= write(store, MathDivision, checkText(settings.Division));
    written &= write(store, MathFrom, settings.From);
    written &= write(store, MathTo, settings.To);
    written &= write(store, MathAll, SettingsStore::fromTruth(settings.All));
    written &= write(store, MathRandom, SettingsStore::fromTruth(!settings.All));
    written &= write(store, MathNumber, settings.Number);
    written &= write(store, MathNegative, checkText(settings.Negative));
    written &= write(store, MathFraction, checkText(settings.Fraction));
    return written;
}
