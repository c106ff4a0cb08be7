#pragma once

#include <QRect>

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
};
