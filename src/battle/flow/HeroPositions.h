#pragma once

#include <map>
#include <vector>

#include "data/Platform.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

// The hero formation: a ground and a flying position per line-up slot (1-based), read from the
// scene's markers and shifted a screen at a time.
class HeroPositions : public host::Component {
public:
    void Awake() override { ResetHeroPosition(); }

    void ResetHeroPosition();
    // A slot without a marker has no position: the origin, logged once per call.
    host::Vector3 GetFreePosition(int slotID, Platform platform) const;
    void SetupNextRoundPosition();
    void SetupPreviousRoundPosition();

    std::vector<host::Transform*> m_HeroGroundPositions;
    std::vector<host::Transform*> m_HeroFlyPositions;
    std::map<int, host::Vector3> m_GroundPosDic;
    std::map<int, host::Vector3> m_FlyPosDic;

private:
    void Shift(float dx);
};

}  // namespace quintet
