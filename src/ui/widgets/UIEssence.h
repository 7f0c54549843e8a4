#pragma once

#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

// The player's essence in its short form, read every frame.
class UIEssence : public host::Component {
public:
    void Update() override;

    host::Text* m_TextEssence = nullptr;
};

}  // namespace quintet
