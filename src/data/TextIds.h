#pragma once

namespace quintet {

// Game text ids the code asks for by number, by what they name. Every language holds them.
namespace TextIds {

inline constexpr int kClassWarrior = 7;
inline constexpr int kClassRanger = 8;
inline constexpr int kClassMage = 9;
inline constexpr int kClassPriest = 10;

inline constexpr int kRaceHuman = 247;
inline constexpr int kRaceDemon = 248;
inline constexpr int kRaceElf = 249;
inline constexpr int kRaceOrc = 250;

}  // namespace TextIds

}  // namespace quintet
