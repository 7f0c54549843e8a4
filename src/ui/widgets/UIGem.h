#pragma once

#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

// The player's gems, read every frame.
class UIGem : public host::Component {
public:
    void Update() override;

    host::Text* m_TextGem = nullptr;
};

}  // namespace quintet
