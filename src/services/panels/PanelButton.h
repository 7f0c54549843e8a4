#pragma once

#include <functional>

namespace quintet {

// A developer panel's button, a plain call: the panels are made in code by a developer scene,
// not from a screen template, so they need no widget.
struct PanelButton {
    std::function<void()> onClick;
    void Click() const {
        if (onClick) onClick();
    }
};

}  // namespace quintet
