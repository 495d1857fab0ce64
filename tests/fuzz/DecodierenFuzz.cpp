// Fuzz target: unscrambling stored high-score values, and placing scores into the lines that
// come out. Checks that a value that decodes scrambles back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HighScore.h"
#include "Scrambler.h"

using namespace quadrolix;

namespace {
// The first byte picks how the rest is read: as 8-bit characters (mostly digits, as the file
// holds them) or as raw 16-bit code units.
std::u16string textFrom(const std::uint8_t* data, std::size_t size) {
    std::u16string s;
    if (size == 0) return s;
    if (data[0] & 1) {
        for (std::size_t i = 1; i + 1 < size; i += 2) s += char16_t(data[i] | (data[i + 1] << 8));
    } else {
        for (std::size_t i = 1; i < size; ++i) s += char16_t(data[i]);
    }
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string stored = textFrom(data, size);
    const std::u16string line = decodieren(stored);
    if (!line.empty() && line != kDamagedLine) {
        // Every group was three digits, so scrambling the line gives the value back.
        if (codieren(line) != stored) __builtin_trap();
    }
    // Any text whose codes are below 256 survives a round trip.
    std::u16string narrow;
    for (char16_t c : stored) narrow += char16_t(c & 0xFF);
    if (decodieren(codieren(narrow)) != narrow) __builtin_trap();

    // Placement and completion on lines made of whatever decoded, cut where the input says.
    HighScoreList list;
    for (int i = 0; i < kListLength; ++i) {
        const std::size_t cut = std::min(line.size(), std::size_t(i) * 4);
        list[i] = i % 3 == 0 ? emptyLine(i + 1) : line.substr(0, cut);
    }
    const std::uint16_t points = size >= 2 ? std::uint16_t(data[size - 1] | data[size - 2] << 8) : 0;
    const std::u16string score = scoreText(points);
    if (auto at = placeScore(list, score)) {
        if (*at < 0 || *at >= kListLength) __builtin_trap();
        const std::u16string name = stored.substr(0, std::min<std::size_t>(stored.size(), 25));
        const std::u16string done = completeLine(list[*at], name, u"SP");
        if (done.size() < list[*at].size() + 4) __builtin_trap();
    }
    return 0;
}
