#pragma once

#include "core/BigNumber.h"
#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

// The floating "+gold" label of the battle; its animation hands it back to the pool.
class UIGoldEffect : public host::Component {
public:
    void SetGold(BigNumber gold);
    void OnEffectDone();

    host::Text* m_TextGoldEarn = nullptr;
};

}  // namespace quintet
