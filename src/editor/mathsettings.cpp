/*
 * Loads and saves the arithmetic generator's settings in a SettingsStore. Check boxes are stored
 * as "1" or "0". The mode is stored twice, as All and as its opposite Random. Range ends and the
 * count are kept as raw text.
 */
#include "mathsettings.h"

#include "ui/settingskeys.h"
#include "ui/settingsstore.h"

namespace {

// A check box holds 0 or 1; any other number also ticks it.
bool readCheck(const SettingsStore &store, const SettingKey &key, bool fallback)
{
    const auto number = SettingsStore::toNumber(store.read(key));
    // Text that toNumber cannot read keeps the fallback, which is the MathSettings default.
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
    settings.From = store.read(MathFrom);
    settings.To = store.read(MathTo);
    const bool all = store.readTruth(MathAll);
    const bool random = store.readTruth(MathRandom);
    // All is chosen only when All is true and Random is false. For example, All 1 with Random 1
    // reads as the random mode.
    settings.All = all && !random;
    settings.Number = store.read(MathNumber);
    settings.Negative = readCheck(store, MathNegative, settings.Negative);
    settings.Fraction = readCheck(store, MathFraction, settings.Fraction);
    return settings;
}

bool SaveMathSettings(SettingsStore &store, const MathSettings &settings)
{
    using namespace SettingKeys;
    bool written = true;
    // Every write runs even after one fails, since &= does not short-circuit. A single failure
    // makes the result false.
    written &= store.write(MathAddition, checkText(settings.Addition));
    written &= store.write(MathSubtraction, checkText(settings.Subtraction));
    written &= store.write(MathMultiplication, checkText(settings.Multiplication));
    written &= store.write(MathDivision, checkText(settings.Division));
    written &= store.write(MathFrom, settings.From);
    written &= store.write(MathTo, settings.To);
    written &= store.write(MathAll, SettingsStore::fromTruth(settings.All));
    written &= store.write(MathRandom, SettingsStore::fromTruth(!settings.All));
    written &= store.write(MathNumber, settings.Number);
    written &= store.write(MathNegative, checkText(settings.Negative));
    written &= store.write(MathFraction, checkText(settings.Fraction));
    return written;
}
