/*
 * Stores the main window's normal geometry and maximised flag as five separate settings keys, and
 * fits a stored geometry onto the current screens. The two local helpers take each key's
 * application, section, name and default from its SettingKey, so read and write name only the key.
 */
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
    // A missing or unreadable number, or a width or height of zero or less, discards the whole
    // placement; a missing or unreadable maximised flag counts as false.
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

std::optional<QRect> WindowPlacement::fitted(const QRect &stored, const QList<QRect> &screens, const QMargins &frame,
                                             const QSize &minimum)
{
    const QRect outer = stored.marginsAdded(frame);
    const QRect *screen = nullptr;
    // Starting at 0 means a screen is chosen only when it overlaps the frame by a positive area;
    // the product is taken in 64 bits so that large rectangles cannot overflow it.
    qint64 largestShown = 0;
    for (const QRect &candidate : screens) {
        const QRect shown = candidate.intersected(outer);
        const qint64 area = qint64(shown.width()) * shown.height();
        if (area > largestShown) {
            largestShown = area;
            screen = &candidate;
        }
    }
    if (!screen)
        return std::nullopt;

    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // The client size is clipped to what the screen leaves after the frame, then raised to
    // minimum, so minimum wins when the two disagree; e.g. 1200x900 stored, a 1024x768 screen and
    // frame {4, 32, 4, 4} give 1016x732.
    const QSize size = stored.size().boundedTo(screen->size() - frameSize).expandedTo(minimum);
    QRect placed(outer.topLeft(), size + frameSize);
    // Right and bottom first, then left and top, so that a frame larger than the screen
    // keeps its title bar on it.
    if (placed.right() > screen->right())
        placed.moveRight(screen->right());
    if (placed.bottom() > screen->bottom())
        placed.moveBottom(screen->bottom());
    if (placed.left() < screen->left())
        placed.moveLeft(screen->left());
    if (placed.top() < screen->top())
        placed.moveTop(screen->top());
    // The frame is taken off again, so the result is a client area like stored.
    return placed.marginsRemoved(frame);
}
