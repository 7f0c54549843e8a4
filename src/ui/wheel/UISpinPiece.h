#pragma once

#include <string>

#include "host/object/Component.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

// One face of the wheel: its prize's picture and amount, a highlighted back for the prizes worth
// pointing out, and a hero-piece marker.
class UISpinPiece : public host::Component {
public:
    // Hides the hero-piece marker.
    void Setup(const std::string& sprite, const std::string& amount, bool isHighlighted);
    void ShowHeroPiece(bool shown);

    // Editor-set.
    host::GameObject* m_ImageBG = nullptr;
    host::Image* m_ImageItem = nullptr;
    host::GameObject* m_ImageHeroPiece = nullptr;
    host::Text* m_TextAmount = nullptr;
};

}  // namespace quintet
