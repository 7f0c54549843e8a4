#pragma once

#include "host/object/Component.h"

namespace quintet {

// Its instance is never set.
class AppReviewManager : public host::Component {
public:
    static AppReviewManager* Instance() { return nullptr; }
};

}  // namespace quintet
