#pragma once

#include <string>
#include <string_view>

#include "ui/framework/UICanvas.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

// Shown over the hero details when a skill gets its first point.
class PopupUnlockNewSkill : public UICanvas {
public:
    PopupUnlockNewSkill() : UICanvas(UIID::POPUP_UNLOCK_NEW_SKILL) {
        IsOpenPrevious = true;
        IsUsingFading = true;
    }

    void Awake() override { Init(false); }
    void Setup(const std::string& description, std::string_view sprite);

    host::Image* m_ImageSkill = nullptr;
    host::Text* m_TextDescription = nullptr;
};

}  // namespace quintet
