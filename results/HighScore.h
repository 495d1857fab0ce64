// High-score lists: the layout of a line, the keying of the lists, placing a new score and
// completing its line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "GameView.h"

namespace quadrolix {

inline constexpr int kListLength = 10;
inline constexpr std::size_t kMaxNameLength = 25;

// Ten list lines, index 0 (place 1) to 9 (place 10).
using HighScoreList = std::array<std::u16string, kListLength>;

std::u16string toU16(long long number);

// The four-character place prefix: U+00A0, digit, ". " for places 1 to 9; "10. " from 10 on.
std::u16string myformat2(int place);

// A place without an entry: prefix, "000 ", 25 asterisks, "  **" (37 characters).
std::u16string emptyLine(int place);

// What a stored value reads back as on the given place: the unscrambled line, the empty line of
// the place for an empty value, or the damaged-line text.
std::u16string lineFromStored(std::u16string_view stored, int place);

// The list's section in the settings file: the mode name immediately followed by the box count
// ("Exakt45").
std::u16string_view modeName(int status); // "Standard", "Zerstreut", "Exakt"
std::u16string listSection(std::u16string_view mode, int boxCount);
std::u16string listKey(int index); // "L0" .. "L9"

// The points as exactly three digits with leading zeros ("042").
std::u16string scoreText(std::uint16_t points);

// Places a new score: the first line whose points (characters 5 to 7) compare below the new
// score text as strings takes it; the lines from there down move one place lower with new
// prefixes and the tenth falls off. Ties stay above the new score; a damaged line ("»»»")
// compares above every score, so nothing is placed above it. Returns the new line's index, or
// nothing when the score does not enter the list (which is then unchanged).
std::optional<int> placeScore(HighScoreList& list, std::u16string_view newScoreText);

// Completes a placed line (prefix and points) with the name, a blank, middle dots up to the 33rd
// character, two blanks and the winner code "SP" or "PC": 37 characters for names of up to 24
// characters, 38 for 25.
std::u16string completeLine(std::u16string_view placedLine, std::u16string_view name,
                            std::u16string_view winner);

// The name field accepts a character only when its code is below 256 (German umlauts and ß
// included) and it is not "*": a code of 256 or more would, after the XOR with the key, need
// more than three digits, and the stored line would read back damaged.
bool nameCharAllowed(char16_t c);
// A name that the field can hold: at most 25 characters, each of them allowed.
bool nameAllowed(std::u16string_view name);
// The name as it goes into the list: refused characters left out, cut to 25 characters. The
// name field already keeps to this; the list must not depend on it.
std::u16string storableName(std::u16string_view name);

// The upper-case form of a character typed or pasted into the empty name field, when that form
// is itself allowed: Latin-1 letters have their capitals within Latin-1 except "ÿ" and
// "µ", whose capitals lie above 255 and would damage the stored line, so they, like "ß",
// stay as they are.
char16_t capital(char16_t c);
// What the name field holds after an edit turned `before` into `proposed`: refused characters
// left out, leading blanks removed, the first character a capital when the field was empty
// before, at most 25 characters. The same rule serves typing, pasting and dropping.
std::u16string nameFieldText(std::u16string_view before, std::u16string_view proposed);

// A list line that reads as damaged in the dialog: its 9th character is missing or a blank (a
// line completed with an empty name), or it holds the damaged-line text.
bool lineDamaged(std::u16string_view line);
// Whether the dialog opened from its button offers to delete the list: the tenth place is taken
// (its points are not "000") or any line is damaged.
bool offersDelete(const HighScoreList& lines);

// The colours of the ten list lines, from #66FF22 (place 1) to #F00000 (place 10), each channel
// start + (end - start) * i / 9 rounded.
Rgb listLineColour(int line);

// The high-score dialog's status line when the score is not placed:
// " 0  wird nicht eingetragen. " or " 42  reicht nicht für die Liste. ".
std::u16string notPlacedText(std::uint16_t points);
inline constexpr std::u16string_view kEnterNameText = u"Bitte geben Sie Ihren Namen ein!";

// Label11 with the delay setting off: the leader's points plus one and the rest of the sentence.
std::u16string label11Text(std::uint16_t playerPoints, std::uint16_t computerPoints);

} // namespace quadrolix
