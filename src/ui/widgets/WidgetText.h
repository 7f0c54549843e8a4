#pragma once

#include <string>
#include <string_view>

#include "host/object/GameObject.h"
#include "host/ui/Graphic.h"

namespace quintet {

// Sets a label only when its text changes: polled labels run every frame.
inline void SetLabel(host::Text* label, std::string_view text) {
    if (label != nullptr && label->text != text) label->text = std::string(text);
}

// Shows or hides an optional part of a widget.
inline void SetShown(host::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
inline void SetShown(host::Component* part, bool shown) {
    if (part != nullptr) part->gameObject().SetActive(shown);
}

inline void SetTextColor(host::Text* text, host::Color color) {
    if (text != nullptr) text->color = color;
}

inline void SetSprite(host::Image* image, std::string_view sprite) {
    if (image != nullptr && image->sprite != sprite) image->sprite = std::string(sprite);
}

}  // namespace quintet
