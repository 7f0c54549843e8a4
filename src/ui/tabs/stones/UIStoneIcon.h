#pragma once

#include "host/object/Component.h"

namespace host {
class Image;
}

namespace quintet {

// A bare stone picture.
class UIStoneIcon : public host::Component {
public:
    // Looks the picture up; showing it is left to the caller.
    void Setup(int stoneID);

    // Editor-set.
    host::Image* m_ImageStone = nullptr;
};

}  // namespace quintet
