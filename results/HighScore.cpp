// High-score line layout, placement and completion.
#include "HighScore.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Scrambler.h"

namespace quadrolix {

// Builds, ranks and checks the text lines of a high-score list. A line has fixed columns: four
// characters of place, three of points, a blank, then the name, filler and winner code. Ranking,
// damage checks and the delete offer read the points and name by position, so a change to one
// column has to be made in all of them. A new score is first placed without a name, and
// completeLine adds the rest once the name is known.
std::u16string toU16(long long number) {
    const std::string s = std::to_string(number);
    return std::u16string(s.begin(), s.end());
}

namespace {
// The pieces one after the other. (Written as "text" + string, g++ 12 at -O3 warns of an
// overlapping copy that cannot happen, -Wrestrict's known false alarm on inlined string code.)
std::u16string joined(std::initializer_list<std::u16string_view> pieces) {
    std::u16string out;
    for (std::u16string_view piece : pieces)
        out += piece;
    return out;
}
} // namespace

std::u16string myformat2(int place) {
    // Both forms are four characters long, which puts the points at position 5 in every line.
    if (place >= 10) return u"10. ";
    return joined({u"\u00A0", toU16(place), u". "});
}

std::u16string emptyLine(int place) {
    return myformat2(place) + u"000 " + std::u16string(25, u'*') + u"  **";
}

std::u16string lineFromStored(std::u16string_view stored, int place) {
    std::u16string line = decodieren(stored);
    // Text that decodes to nothing becomes a 000 line, which any higher score can displace.
    return line.empty() ? emptyLine(place) : line;
}

std::u16string_view modeName(int status) {
    switch (status) {
    case 0:
        return u"Standard";
    case 1:
        return u"Zerstreut";
    default:
        return u"Exakt";
    }
}

std::u16string listSection(std::u16string_view mode, int boxCount) {
    return std::u16string(mode) + toU16(boxCount);
}

std::u16string listKey(int index) {
    return joined({u"L", toU16(index)});
}

std::u16string scoreText(std::uint16_t points) {
    std::u16string text = toU16(points);
    // Padding to three digits makes text comparison agree with numeric order: 7 becomes 007 and
    // sorts below 045.
    if (text.size() < 3) text.insert(0, 3 - text.size(), u'0');
    return text;
}

namespace {
// Characters from position `from` (counted from 1) to the end; empty when the text is shorter.
std::u16string_view fromPosition(std::u16string_view s, std::size_t from) {
    return s.size() >= from ? s.substr(from - 1) : std::u16string_view();
}
} // namespace

std::optional<int> placeScore(HighScoreList& list, std::u16string_view newScoreText) {
    for (int i = 0; i < kListLength; ++i) {
        const std::u16string_view points = fromPosition(list[i], 5).substr(0, 3);
        // Strictly greater, so a tie ranks below the older entry and 000 does not displace an
        // empty line.
        if (newScoreText > points) {
            // Runs from the bottom up so that each line is copied before it is overwritten; the
            // last one drops out, and the moved lines get new place numbers.
            for (int g = kListLength - 1; g > i; --g)
                list[g] = myformat2(g + 1) + std::u16string(fromPosition(list[g - 1], 5));
            list[i] = myformat2(i + 1) + std::u16string(newScoreText);
            return i;
        }
    }
    return std::nullopt;
}

std::u16string completeLine(std::u16string_view placedLine, std::u16string_view name,
                            std::u16string_view winner) {
    std::u16string line = std::u16string(placedLine) + u' ' + std::u16string(name);
    // Signed, because a long name can push the line past 32. With three-digit points and a
    // five-letter name the line has 13 characters and gets 19 dots, ending at 37 like an empty
    // line.
    const long long dots = 32 - static_cast<long long>(line.size());
    line += u' ';
    if (dots > 0) line.append(std::size_t(dots), u'\u00B7');
    line += u"  ";
    line += winner;
    return line;
}

bool nameCharAllowed(char16_t c) {
    return c < 256 && c != u'*';
}

bool nameAllowed(std::u16string_view name) {
    return name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), nameCharAllowed);
}

std::u16string storableName(std::u16string_view name) {
    std::u16string out;
    for (char16_t c : name)
        if (nameCharAllowed(c) && out.size() < kMaxNameLength) out += c;
    return out;
}

char16_t capital(char16_t c) {
    if (c >= u'a' && c <= u'z') return char16_t(c - 0x20);
    // Latin-1's lower-case letters U+00E0..U+00FE (without the division sign) sit 0x20 above
    // their capitals.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return char16_t(c - 0x20);
    return c;
}

std::u16string nameFieldText(std::u16string_view before, std::u16string_view proposed) {
    std::u16string out;
    for (char16_t c : proposed) {
        if (!nameCharAllowed(c)) continue;
        if (out.empty() && c == u' ') continue;
        out += c;
    }
    // Only the first input into an empty field is capitalised, so a later change to lower case
    // stays.
    if (before.empty() && !out.empty()) out[0] = capital(out[0]);
    if (out.size() > kMaxNameLength) out.resize(kMaxNameLength);
    return out;
}

bool lineDamaged(std::u16string_view line) {
    constexpr std::u16string_view kMark = kDamagedLine.substr(4); // without the leading blanks
    // Index 8 is the name's first character, after 4 + 3 + 1 others; a line completed with an
    // empty name has a blank there and counts as damaged.
    return line.size() < 9 || line[8] == u' ' || line.find(kMark) != std::u16string_view::npos;
}

bool offersDelete(const HighScoreList& lines) {
    // A last line with points other than 000 is enough, as is one damaged line anywhere.
    return fromPosition(lines[kListLength - 1], 5).substr(0, 3) != u"000" ||
           std::any_of(lines.begin(), lines.end(),
                       [](const std::u16string& l) { return lineDamaged(l); });
}

Rgb listLineColour(int line) {
    auto channel = [line](int from, int to) {
        return Rgb(std::lround(from + (to - from) * line / 9.0));
    };
    return channel(0x66, 0xF0) << 16 | channel(0xFF, 0x00) << 8 | channel(0x22, 0x00);
}

std::u16string notPlacedText(std::uint16_t points) {
    if (points == 0) return u" 0  wird nicht eingetragen. ";
    return joined({u" ", toU16(points), u"  reicht nicht f\u00FCr die Liste. "});
}

std::u16string label11Text(std::uint16_t playerPoints, std::uint16_t computerPoints) {
    // Widened to int so that adding one cannot wrap at 65535.
    const int leader = std::max<int>(playerPoints, computerPoints);
    return toU16(leader + 1) + u" kann vom Gegner nicht mehr erreicht werden.";
}

} // namespace quadrolix
