#pragma once

#include <functional>

namespace quintet {

// A developer panel's button: the host has no interface widgets, so a click is a call.
struct PanelButton {
    std::function<void()> onClick;
    void Click() const {
        if (onClick) onClick();
    }
};

}  // namespace quintet
