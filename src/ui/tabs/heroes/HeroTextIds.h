#pragma once

namespace quintet::HeroTextIds {

// Game texts the hero screens ask for by number.
inline constexpr int kRequiredLevel = 14;
inline constexpr int kFree = 69;
inline constexpr int kMaxLevel = 118;
inline constexpr int kAllClasses = 237;

}  // namespace quintet::HeroTextIds
