#pragma once

#include "host/object/Component.h"

namespace host {
class Image;
}

namespace quintet {

// An item of the open class list: it shows the class icon of its place in the list (the list's
// first child is the item template, so the second item is class 0).
class UIClassDropdownOpt : public host::Component {
public:
    void Update() override;

    host::Image* m_ImageClass = nullptr;
};

}  // namespace quintet
