#pragma once

#include "host/object/Component.h"

namespace host {
class Image;
}

namespace quintet {

// A win-streak reward marker; nothing sets it up yet, so its setup shows nothing.
class UISteakPoint : public host::Component {
public:
    void Setup(int /*item*/, int /*amount*/) {}

    host::Image* m_ImageReward = nullptr;
};

}  // namespace quintet
