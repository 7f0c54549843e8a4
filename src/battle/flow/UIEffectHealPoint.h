#pragma once

#include "core/BigNumber.h"
#include "host/object/Component.h"

namespace host {
class WorldText;
}

namespace quintet {

// The floating heal number ("Effect_HealPoint").
class UIEffectHealPoint : public host::Component {
public:
    // "+" and the amount's full short form.
    void SetHealPoint(BigNumber healPoint);
    // The end of its animation: back to its pool.
    void OnEffectDone();

    host::WorldText* m_TextHealPoint = nullptr;
};

}  // namespace quintet
