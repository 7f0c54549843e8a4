#pragma once

#include "host/object/Component.h"

namespace quintet {

// The level-up mark over a hero ("Effect_LevelUp"); it shows no text.
class UIEffectLevelUp : public host::Component {
public:
    // The end of its animation: back to its pool.
    void OnEffectDone();
};

}  // namespace quintet
