#include "windowplacement.h"

#include "ui/settingskeys.h"
#include "ui/settingsstore.h"

namespace {

QString readKey(const SettingsStore &store, const SettingKey &key)
{
    return store.read(key.applicationName(), key.sectionName(), key.keyName(), key.defaultText());
}

void writeKey(SettingsStore &store, const SettingKey &key, const QString &value)
{
    store.write(key.applicationName(), key.sectionName(), key.keyName(), value);
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::read(const SettingsStore &store)
{
    const auto left = SettingsStore::toNumber(readKey(store, SettingKeys::WindowLeft));
    const auto top = SettingsStore::toNumber(readKey(store, SettingKeys::WindowTop));
    const auto width = SettingsStore::toNumber(readKey(store, SettingKeys::WindowWidth));
    const auto height = SettingsStore::toNumber(readKey(store, SettingKeys::WindowHeight));
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    WindowPlacement placement;
    placement.normalGeometry = QRect(*left, *top, *width, *height);
    placement.maximized = SettingsStore::toTruth(readKey(store, SettingKeys::WindowMaximized)).value_or(false);
    return placement;
}

void WindowPlacement::write(SettingsStore &store) const
{
    writeKey(store, SettingKeys::WindowLeft, QString::number(normalGeometry.x()));
    writeKey(store, SettingKeys::WindowTop, QString::number(normalGeometry.y()));
    writeKey(store, SettingKeys::WindowWidth, QString::number(normalGeometry.width()));
    writeKey(store, SettingKeys::WindowHeight, QString::number(normalGeometry.height()));
    writeKey(store, SettingKeys::WindowMaximized, SettingsStore::fromTruth(maximized));
}
