#pragma once

#include "core/BigNumber.h"
#include "host/object/Component.h"

namespace host {
class WorldText;
}

namespace quintet {

// The floating gold label of the battlefield ("Effect_Gold").
class UIGoldEffect : public host::Component {
public:
    // "+" and the amount's display text.
    void SetGold(BigNumber gold);
    // The end of its animation: back to its pool.
    void OnEffectDone();

    host::WorldText* m_TextGoldEarn = nullptr;
};

}  // namespace quintet
