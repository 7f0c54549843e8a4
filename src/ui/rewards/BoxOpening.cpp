/*
 * Passes a box opening to the shared box popup when that is free, and paints gem prices by whether
 * the player can pay. No gems are taken here: the amount to consume is handed on to the popup, and
 * ShowGemPrice only asks the profile.
 */
#include "ui/rewards/BoxOpening.h"

#include <string>

#include "host/math/Color.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/PopupOpenBox.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr host::Color kUnpayable{1.0f, 0.25f, 0.25f, 1.0f};

// Null without a manager, or when the canvas under this id is of another type.
PopupOpenBox* BoxPopup() {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? dynamic_cast<PopupOpenBox*>(manager->GetUICanvasByID(UIID::POPUP_OPEN_BOX)) : nullptr;
}

}  // namespace

bool BoxOpening::IsOpenable(BoxType type) {
    return type == BoxType::NORMAL || type == BoxType::EPIC || type == BoxType::HERO || type == BoxType::EQUIPMENT;
}

bool BoxOpening::CanOpen() {
    const PopupOpenBox* popup = BoxPopup();
    // A closing popup counts as free although its object is still active.
    return popup != nullptr && (!popup->gameObject().activeSelf() || popup->IsClosing);
}

bool BoxOpening::Open(BoxType type, int amount, int consumeAmount, bool isConsume) {
    if (!CanOpen()) return false;
    // CanOpen has just found both manager and popup, so neither is tested again.
    PopupOpenBox* popup = BoxPopup();
    popup->Setup(type, amount, consumeAmount, isConsume, nullptr);
    GUIManager::Instance()->ShowUIPopup(popup, false);
    return true;
}

void BoxOpening::ShowGemPrice(host::Button* button, host::Text* price, int gems, const PlayerProfile& profile) {
    const bool payable = profile.IsEnoughGem(gems);
    if (button != nullptr) button->interactable = payable;
    if (price != nullptr) {
        SetLabel(price, std::to_string(gems));
        price->color = payable ? host::Color::White() : kUnpayable;
    }
}

}  // namespace quintet
