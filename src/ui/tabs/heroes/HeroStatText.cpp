/*
 * Formats hero stats as short display strings; numbers that are not finite are replaced by zero
 * before formatting, so they never reach the label.
 */
#include "ui/tabs/heroes/HeroStatText.h"

#include <cmath>

#include "data/HeroDataConfig.h"
#include "host/log/Log.h"
#include "host/text/FloatText.h"

namespace quintet {

std::string AttackSpeedText(float speed, const HeroDataConfig* hero) {
    // Written as a negated test so that NaN, infinity, zero and negatives all land here; the log
    // line runs before the reset and so shows the bad value.
    if (!(std::isfinite(speed) && speed > 0.0f)) {
        host::Log::Warning("Hero screens: hero " + (hero != nullptr ? hero->name : std::string("?")) +
                           " has no attack speed (" + host::ShortestFloatText(speed) + ")");
        speed = 0.0f;
    }
    return host::FixedTwoDecimals(speed) + "/s";
}

std::string AttackSpeedSplitText(float base, float bonus) {
    if (!std::isfinite(base)) base = 0.0f;
    if (!std::isfinite(bonus)) bonus = 0.0f;
    return "(" + host::ShortestFloatText(base) + " + " + host::FixedTwoDecimals(bonus) + "/s)";
}

std::string SplitText(const std::string& base, const std::string& bonus) { return "(" + base + " + " + bonus + ")"; }

}  // namespace quintet
