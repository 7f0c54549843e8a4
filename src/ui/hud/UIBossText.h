#pragma once

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

// The HUD's boss title: it hides itself when its animation ends.
class UIBossText : public host::Component {
public:
    void OnEnd() { gameObject().SetActive(false); }
};

}  // namespace quintet
