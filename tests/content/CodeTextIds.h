#pragma once

#include <array>

namespace quintet::content {

// Game text ids the code asks for by number (class, race, rarity and equipment names,
// screen titles and messages, daily-quest texts): every language must hold them.
inline constexpr std::array<int, 57> kCodeTextIds = {
    7,   8,   9,   10,  14,  69,  78,  118, 121, 127, 142, 143, 158, 161, 163, 164, 166, 167, 168,
    170, 171, 175, 182, 195, 199, 203, 206, 208, 232, 237, 246, 247, 248, 249, 250, 253, 254, 255,
    256, 257, 259, 260, 261, 270, 292, 322, 326, 327, 328, 329, 334, 337, 339, 340, 342, 343, 344};

}  // namespace quintet::content

