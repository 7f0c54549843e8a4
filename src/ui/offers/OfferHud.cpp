/*
 * Finds the HUD's offer widgets and starts the gold flights that end at its gold counter. Each
 * call looks the HUD up afresh through the GUI manager and stores nothing, so the lookups give
 * null, and no flight starts, while the manager or the HUD panel is absent.
 */
#include "ui/offers/OfferHud.h"

#include <string>

#include "battle/flow/GameManager.h"
#include "core/Messages.h"
#include "core/SpriteManager.h"
#include "core/Enums.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"
#include "ui/offers/UIVideoBoxSpider.h"
#include "ui/offers/UIWinBonusBox.h"

namespace quintet {

namespace {

PanelIngame* OffersHud() {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? manager->GetPanelIngame() : nullptr;
}

}  // namespace

UIVideoBoxSpider* OfferHud::Spider() {
    PanelIngame* hud = OffersHud();
    return hud != nullptr && hud->m_UIVideoBoxSpider != nullptr ? hud->m_UIVideoBoxSpider->GetComponent<UIVideoBoxSpider>()
                                                                 : nullptr;
}

UIWinBonusBox* OfferHud::WinBonusBox() {
    PanelIngame* hud = OffersHud();
    return hud != nullptr && hud->m_UIPanelWinBonusBox != nullptr ? hud->m_UIPanelWinBonusBox->GetComponent<UIWinBonusBox>()
                                                                   : nullptr;
}

void OfferHud::FlyGold(const host::GameObject& from) {
    PanelIngame* hud = OffersHud();
    GameManager* game = GameManager::Instance();
    // Callers credit the gold to the profile themselves, so giving up here loses only the flight,
    // not the payment.
    if (hud == nullptr || game == nullptr || hud->GoldIconPos() == nullptr) return;
    const SpriteManager* sprites = SpriteManager::Instance();
    // With no sprite manager the flight still starts, with a default sprite, so its gold update
    // messages are still asked for.
    const host::Sprite icon = sprites != nullptr ? sprites->GetItemSprite(Item::GOLD) : host::Sprite();
    game->BlowReward(icon, kGoldIcons, from.transform().position(), hud->GoldIconPos()->position(),
                     std::string(Messages::UpdateGold));
}

}  // namespace quintet
