#pragma once

#include "data/Platform.h"
#include "host/math/Vector.h"

namespace quintet {

// Where a line-up slot stands on the field now, asked by heroes going back to their slot;
// reached through host::Seam<LineUpPositions> (the hero manager registers itself).
class LineUpPositions {
public:
    virtual ~LineUpPositions() = default;
    virtual host::Vector3 GetFreePosition(int slotID, Platform platform) = 0;
};

}  // namespace quintet
