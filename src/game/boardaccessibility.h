#pragma once

// What a screen reader finds on the board, through the accessibility bus: each tile a
// button named by its letter or digit, pressed to guess it, with its state in its description;
// the word one element named "Word" that reads as the slots show it; the gallows an image
// that says how many of its parts are drawn; the hint's box an alert, as a message is.
namespace BoardAccessibility {

// Registers the board's accessible interfaces with Qt; once is enough, more is harmless.
void install();

} // namespace BoardAccessibility
