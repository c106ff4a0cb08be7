#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class SettingsStore;

// Where the main window stood when the program last ended: its frame's place and its
// size in the normal state, and whether it was maximised. Full screen is stored as the
// state the window returns to, so that a program never starts covering the screen.
struct WindowPlacement
{
    QRect normalGeometry;  // place and client size in the normal state
    bool maximized = false;

    // The stored placement; empty when no complete and sensible one is stored.
    static std::optional<WindowPlacement> read(const SettingsStore &store);
    // Stores the placement, each key on its own.
    void write(SettingsStore &store) const;

    // What a window manager puts around a window that has not been shown yet, and so
    // has no frame to measure: a title bar and thin borders, generously.
    static QMargins frameAllowance() { return {4, 32, 4, 4}; }

    // Where a window whose client area stood at stored goes, given the areas that the
    // screens leave to windows: onto the screen that shows most of its frame (stored
    // grown by frame), no larger than that screen leaves room for (but no smaller than
    // minimum), moved only as far as needed to bring the whole frame onto it; the frame's
    // top left (the title bar) comes first when the window cannot fit. Empty when no
    // screen shows any of the frame, as when the screen it stood on is gone.
    static std::optional<QRect> fitted(const QRect &stored, const QList<QRect> &screens, const QMargins &frame,
                                       const QSize &minimum);
};
