#pragma once

#include <string_view>

#include "host/object/Component.h"

namespace host {
class Image;
}

namespace quintet {

// A bare hero portrait.
class UIMiniHeroIcon : public host::Component {
public:
    void Setup(std::string_view sprite);

    host::Image* m_ImageHero = nullptr;
};

}  // namespace quintet
