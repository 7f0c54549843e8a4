#pragma once

#include <string_view>

namespace host {

// JSON read from outside the program (saves, remote configuration, templates, tables) nests at
// most this deep. The game's own files nest under 10; a text nested far deeper is damage or an
// attack, and would overflow the stack of any walk that recurses over it.
inline constexpr int kJsonDepthLimit = 64;

// True when the arrays and objects of `text` nest deeper than `limit`. Brackets inside strings do
// not count; a text that is not JSON is left for its parser to refuse. One pass, no allocation.
bool JsonNestsDeeper(std::string_view text, int limit = kJsonDepthLimit);

}  // namespace host
