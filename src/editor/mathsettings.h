#pragma once

#include <QString>

class SettingsStore;

// The arithmetic generator's choices as its window shows them: the four operations,
// the range and the count as typed, the mode and the two answer formats.
struct MathSettings
{
    bool Addition = true;
    bool Subtraction = true;
    bool Multiplication = true;
    bool Division = true;
    QString From = QStringLiteral("1");
    QString To = QStringLiteral("10");
    // All combinations of the range, or a number of random ones.
    bool All = false;
    QString Number = QStringLiteral("10");
    bool Negative = false;
    bool Fraction = false;
};

// Reads the eleven settings in the order Addition, Subtraction, Multiplication,
// Division, From, To, All, Random, Number, Negative, Fraction. All and Random select one
// of two exclusive choices, Random last: with both stored true (or neither stored) the
// random choice is selected, and so it is with both false, the choice the making takes
// when neither is selected. A check value that is not a number, or a truth value that
// does not convert, keeps its default.
MathSettings LoadMathSettings(const SettingsStore &store);

// Writes the eleven settings in the same order: checks as "0" or "1", choices as "True"
// or "False", texts as they are. False when a write failed; the other writes still happen.
bool SaveMathSettings(SettingsStore &store, const MathSettings &settings);
