#pragma once

// Letters whose capitals or small forms are not one-to-one, which the board and the
// language table treat on their own: German ß and its capital, the Greek final sigma, and
// the Turkish dotted capital and dotless small I.
namespace SpecialLetters {

inline constexpr char16_t SharpS = u'\u00DF';
inline constexpr char16_t CapitalSharpS = u'\u1E9E';
inline constexpr char16_t FinalSigma = u'\u03C2';
inline constexpr char16_t CapitalSigma = u'\u03A3';
inline constexpr char16_t DottedCapitalI = u'\u0130';
inline constexpr char16_t DotlessSmallI = u'\u0131';
// The combining diaeresis, the Greek dialytika.
inline constexpr char16_t Dialytika = u'\u0308';

} // namespace SpecialLetters
