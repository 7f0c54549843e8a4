#pragma once

#include "host/object/GameObject.h"
#include "host/ui/Button.h"

namespace quintet {

// A mission row's button: shown only in the state in which it acts, and tappable when shown.
inline void ShowRowButton(host::Button* button, bool shown) {
    if (button == nullptr) return;
    button->gameObject().SetActive(shown);
    if (shown) button->interactable = true;
}

}  // namespace quintet
