/*
 * Fills a range and tests whether a position lies in it; the bonus text and colour are left for
 * the caller to set.
 */
#include "ui/hud/roll/PowerRange.h"

#include "core/Utilss.h"

namespace quintet {

void PowerRange::Init(PowerType type, float value, float from, float to, std::string name) {
    powerType = type;
    power = value;
    point1 = from;
    point2 = to;
    powerName = std::move(name);
}

bool PowerRange::IsInsidePoint(float point) const { return Utilss::IsBetween(point, point1, point2); }

}  // namespace quintet
