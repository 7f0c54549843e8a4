#pragma once

#include <string>
#include <string_view>

namespace host {

// The UTF-8 text upper-cased by the invariant simple (one to one) case mapping: Latin with its
// diacritics (Vietnamese included), Greek and Cyrillic change; scripts without case and bytes
// that are not valid UTF-8 are kept as they are. Locale-independent ("i" becomes "I" in every
// language), and never changes the number of characters ("ß" stays).
std::string ToUpperInvariant(std::string_view text);
// One code point's mapping (itself when it has none).
char32_t ToUpperInvariant(char32_t codePoint);

}  // namespace host
