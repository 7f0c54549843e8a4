#pragma once

#include <string>

namespace quintet {

class HeroDataConfig;

// "1.25/s". A speed of zero or worse is a data error: it reads "0.00/s" and is logged.
std::string AttackSpeedText(float speed, const HeroDataConfig* hero);
// "(1.2 + 0.30/s)": the base as the shortest number, the bonus with two decimals.
std::string AttackSpeedSplitText(float base, float bonus);
// "(base + bonus)".
std::string SplitText(const std::string& base, const std::string& bonus);

}  // namespace quintet
