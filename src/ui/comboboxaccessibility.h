#pragma once

// What a screen reader finds for a combo box: its name (the accessible name set on it, else
// its label's text) with the item chosen as its value, as for any other field. Qt's own
// interface on Linux names a combo box by the item chosen, whatever name it was given, so a
// reader heard "Ελληνικά" with nothing saying what the box chooses. The popup's list and
// the action that opens it are as Qt's.
namespace ComboBoxAccessibility {

// Registers the interface with Qt for every combo box made from then on; once is enough,
// more is harmless.
void install();

} // namespace ComboBoxAccessibility
