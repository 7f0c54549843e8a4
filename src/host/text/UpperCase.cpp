/*
 * Uppercases UTF-8 text without consulting a locale, by looking up one code point at a time in a
 * constant table. The text overload decodes a sequence, maps it through the code point overload
 * and encodes the result, while bytes that form no valid sequence are copied as they are. Each
 * code point maps to a single one, so no letter expands into several.
 */
#include "host/text/UpperCase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace host {
namespace {

struct CasePair {
    std::uint32_t from;
    std::uint32_t to;
};

// Must stay sorted by `from` in ascending order, because the lookup is a binary search and would
// miss entries otherwise.
constexpr CasePair kUpper[] = {
#include "host/text/UpperCaseTable.inc"
};

// The code point at text[i] and its length in bytes; length 0 for a byte that starts no valid
// sequence.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, length};
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

char32_t ToUpperInvariant(char32_t codePoint) {
    const auto found = std::lower_bound(std::begin(kUpper), std::end(kUpper), codePoint,
                                        [](const CasePair& pair, char32_t cp) { return pair.from < cp; });
    // The search stops at the first entry not below the code point, which may be a larger one, so
    // equality is checked.
    return found != std::end(kUpper) && found->from == codePoint ? static_cast<char32_t>(found->to) : codePoint;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, length] = Decode(text, i);
        // Stepping a single byte lets decoding resume at the next one; adding the zero length
        // would loop forever.
        if (length == 0) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        Encode(ToUpperInvariant(cp), out);
        i += length;
    }
    return out;
}

}  // namespace host
