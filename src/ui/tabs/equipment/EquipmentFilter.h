#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

// The class or race filter row of an equipment list: at most one value (1-based, 0 = none) is
// on, shown by the buttons' backgrounds ([0] off, [1] on).
struct EquipmentFilter {
    // Tapping the value that is on clears the filter; another value becomes the filter.
    static int Toggle(int selected, int tapped) { return selected == tapped ? 0 : tapped; }

    static void Paint(const std::vector<host::Button*>& buttons, const std::vector<std::string>& backgrounds,
                      int selected) {
        if (backgrounds.size() < 2) return;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i] == nullptr) continue;
            const bool on = static_cast<int>(i) + 1 == selected;
            SetSprite(buttons[i]->gameObject().GetComponent<host::Image>(), backgrounds[on ? 1 : 0]);
        }
    }
};

}  // namespace quintet
