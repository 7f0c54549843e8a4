#pragma once

#include "host/object/Component.h"

namespace quintet {

class ItemCoinTap;

// The trigger a coin flies from, naming the tap it flies to.
class ItemCoinTaker : public host::Component {
public:
    ItemCoinTap* ict = nullptr;
};

}  // namespace quintet
