/*
 * Reads and advances the cursor over a list of ad unit ids.
 */
#include "services/ads/mediation/AdScheduleUnitID.h"

namespace quintet {

std::string AdScheduleUnitID::ID() {
    if (!IsActive()) return {};
    if (CurrentID < 0 || CurrentID >= static_cast<int>(AndroidID->size())) CurrentID = 0;
    return (*AndroidID)[static_cast<std::size_t>(CurrentID)];
}

void AdScheduleUnitID::ChangeID() {
    const int count = AndroidID ? static_cast<int>(AndroidID->size()) : 0;
    ++CurrentID;
    // Wraps at the end: with three ids the cursor goes 0, 1, 2, 0. A missing list leaves it at 0.
    if (CurrentID >= count || CurrentID < 0) CurrentID = 0;
}

}  // namespace quintet
