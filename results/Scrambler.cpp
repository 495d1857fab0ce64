// Scrambling and unscrambling of stored high-score lines.
#include "Scrambler.h"

namespace quadrolix {

// Zero skips the loop and gives 0; 130 gives 1 + 3 + 0 = 4.
int quersumme(std::uint64_t v) {
    int sum = 0;
    for (; v > 0; v /= 10)
        sum += int(v % 10);
    return sum;
}

char16_t pruefziffer(std::u16string_view s) {
    // The length enters the sum as well as the characters: "042" starts at 4 * 5 = 20, then adds
    // 15 (digits of 96), 52 and 1 (digits of 100), so 88 gives check digit "8".
    std::uint64_t sum = (std::uint64_t(s.size()) + 1) * 5;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::uint64_t code = s[i];
        // Positions count from 1: index 0 is the first, odd position.
        sum += (i % 2 == 0) ? std::uint64_t(quersumme(2 * code)) : code;
    }
    return char16_t(u'0' + sum % 10);
}

bool pruefen(std::u16string_view s) {
    if (s.empty()) return false;
    return pruefziffer(s.substr(0, s.size() - 1)) == s.back();
}

std::u16string codieren(std::u16string_view text, std::u16string_view key) {
    std::u16string out;
    if (text.empty()) return out;
    out.reserve(text.size() * 3 + 1);
    std::size_t j = 0;
    for (const char16_t ch : text) {
        // The key must not be empty: it is indexed here and its size is the divisor below.
        const unsigned c = unsigned(ch ^ key[j]);
        std::u16string digits;
        for (unsigned v = c; v > 0; v /= 10)
            digits.insert(digits.begin(), char16_t(u'0' + v % 10));
        // decodieren cuts the digits into groups of three, so short codes are padded: "A" XOR "k"
        // is 42, stored as "042" and with its check digit "0428".
        while (digits.size() < 3)
            digits.insert(digits.begin(), u'0');
        out += digits;
        j = (j + 1) % key.size();
    }
    out += pruefziffer(out);
    return out;
}

std::u16string decodieren(std::u16string_view stored, std::u16string_view key) {
    if (stored.empty()) return {};
    if (!pruefen(stored)) return std::u16string(kDamagedLine);
    const std::u16string_view d = stored.substr(0, stored.size() - 1);
    // A lone "5" passes pruefen, since (0 + 1) * 5 ends in 5, and stands for empty text.
    if (d.empty()) return {};
    if (d.size() % 3 != 0) return std::u16string(kDamagedLine);
    std::u16string text;
    text.reserve(d.size() / 3);
    std::size_t j = 0;
    for (std::size_t g = 0; g < d.size(); g += 3) {
        unsigned code = 0;
        for (std::size_t k = g; k < g + 3; ++k) {
            // Only decimal digits: we never store anything else, and a sign or blank inside a
            // group means the value was tampered with.
            if (d[k] < u'0' || d[k] > u'9') return std::u16string(kDamagedLine);
            code = code * 10 + unsigned(d[k] - u'0');
        }
        // XOR with the same key character undoes codieren: 42 XOR 107 is 65, "A".
        text += char16_t(code ^ key[j]);
        j = (j + 1) % key.size();
    }
    return text;
}

} // namespace quadrolix
