// The stored form of a high-score line: character codes XOR a fixed key, three digits each,
// and one check digit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quadrolix {

// The text that stands in for a line whose stored form fails the checks.
inline constexpr std::u16string_view kDamagedLine =
    u"    \u00BB\u00BB\u00BB Fehler \u00AB\u00AB\u00AB";

// The fixed key: 18 characters, all with codes below 256, so that a code below 256 stays below
// 256 after the XOR and takes exactly three digits.
inline constexpr std::u16string_view kScrambleKey = u"kQ7#xP2vL9@mZ4tR8w";

// Sum of the decimal digits of v.
int quersumme(std::uint64_t v);
// The check digit of s: (n + 1) * 5, plus the digit sum of twice the code of every odd-numbered
// character and the plain code of every even-numbered one, modulo 10, as a digit character.
char16_t pruefziffer(std::u16string_view s);
// Whether the last character of s is the check digit of the rest (false for an empty s).
bool pruefen(std::u16string_view s);

// Empty text gives an empty result; otherwise three (or more) digits per character and the
// check digit. The key position starts at its first character for every text.
std::u16string codieren(std::u16string_view text, std::u16string_view key = kScrambleKey);
// The text back, an empty text, or kDamagedLine when the check digit fails, the digit count is
// not 3k + 1, or a group of three is not three decimal digits.
std::u16string decodieren(std::u16string_view stored, std::u16string_view key = kScrambleKey);

} // namespace quadrolix
