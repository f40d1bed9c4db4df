/*
 * Scrambles a text by taking it apart into 16-bit units, XORing each with a key and encoding the
 * results again; a separate check tells whether a text can serve as one path segment. takeUnit()
 * and appendUnit() are the decoding and encoding halves, and scramble() alternates them until the
 * input is used up.
 */
#include "services/invite_code.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vaultmere::services {
namespace {

// UTF-8 carries six bits in each byte that follows a lead byte.
constexpr unsigned followMark = 0x80;
constexpr unsigned followBits = 0x3F;
constexpr unsigned leadOfTwo = 0xC0;
constexpr unsigned leadOfThree = 0xE0;
constexpr unsigned leadOfFour = 0xF0;
constexpr unsigned firstOfThree = 0x800;
constexpr unsigned unitBits = 0xFFFF;

/// Takes a character of one 16-bit unit off the front of a text.
std::optional<unsigned> takeUnit(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    // Leads from 0xF0 up are refused because their characters need more than one 16-bit unit, and
    // 0x80 to 0xBF because such a byte cannot begin a character.
    if (lead >= leadOfFour || (lead >= followMark && lead < leadOfTwo)) return std::nullopt;
    const std::size_t length = lead >= leadOfThree ? 3 : lead >= leadOfTwo ? 2 : 1;
    if (text.size() < length) return std::nullopt;
    // Keeps the low five bits, which suits both lengths: in a lead of 0xE0 to 0xEF the highest of
    // the five is zero, so 0xE2 gives 2.
    unsigned unit = length == 1 ? lead : lead & ~leadOfThree;
    for (const char byte : text.substr(1, length - 1))
        unit = unit << 6U | (static_cast<unsigned char>(byte) & followBits);
    text.remove_prefix(length);
    return unit;
}

void appendUnit(std::string& text, unsigned unit) {
    const auto append = [&](unsigned byte) { text += static_cast<char>(byte); };
    if (unit < followMark) {
        append(unit);
        return;
    }
    if (unit < firstOfThree) {
        append(leadOfTwo | unit >> 6U);
    } else {
        append(leadOfThree | unit >> 12U);
        append(followMark | (unit >> 6U & followBits));
    }
    append(followMark | (unit & followBits));
}

}  // namespace

std::string scramble(std::string_view text, int key) {
    std::string scrambled;
    while (!text.empty()) {
        const auto unit = takeUnit(text);
        if (!unit) return {};
        // With key 5, "A" (0x41) becomes 0x44, "D", and a second pass gives 0x41 back. The mask
        // keeps the result within one unit even for a negative key.
        appendUnit(scrambled, (*unit ^ static_cast<unsigned>(key)) & unitBits);
    }
    return scrambled;
}

bool isPathSegment(std::string_view text) {
    return !text.empty() && text.find_first_of("/.#$[]") == std::string_view::npos &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::iscntrl(c) != 0; });
}

}  // namespace vaultmere::services
