/*
 * Hands lifetimes to head markers and ignores a null marker, so callers can pass on
 * PutHeadEffect's result directly.
 */
#include "battle/units/TimedBuff.h"

#include "battle/units/Effect.h"

namespace quintet {

void TimedBuff::Show(Effect* marker, float lifeTime) {
    if (marker != nullptr) marker->Setup(lifeTime);
}

void TimedBuff::ShowControlMarker(std::string_view name) {
    Effect* marker = PutHeadEffect(name);
    Show(marker, m_AffectedTime + 0.5f);
    Show(marker, m_AffectedTime);
}

}  // namespace quintet
