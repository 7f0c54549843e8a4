/*
 * Fills a stone card from a stone id and amount, and passes taps and drags on to callbacks held by
 * the card. A tap hands over the card itself, a drag only the stone id stored by Setup. An unset
 * callback makes its event do nothing.
 */
#include "ui/tabs/stones/UIStone.h"

#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "data/StoneConfig.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIStone::Setup(int stoneID, int amount) {
    m_StoneID = stoneID;
    m_Amount = amount;
    const GameData* data = GameData::m_Instance;
    m_StoneConfig = data != nullptr ? data->GetStoneConfig(stoneID) : nullptr;
    SetLabel(m_TextAmount, std::to_string(amount));
    // An id with no config counts as level 0, so the stars and the rarity lookup still get a
    // value.
    const int level = m_StoneConfig != nullptr ? m_StoneConfig->level : 0;
    if (m_UIStars != nullptr) m_UIStars->SetStar(level);
    const SpriteManager* sprites = SpriteManager::Instance();
    if (sprites == nullptr) return;
    SetSprite(m_ImageStone, sprites->GetStoneSprite(stoneID).name());
    const Rarity rarity = StoneTables::GetStoneRarity(level);
    SetSprite(m_ImageBorder, sprites->GetBorderSprite(rarity).name());
    SetSprite(m_ImageBG, sprites->GetItemCenterSprite(rarity).name());
}

void UIStone::SetText(std::string_view text) { SetLabel(m_TextAmount, text); }

// The quintet:: prefix is needed: inside the class the plain name finds this member, not the free
// function.
void UIStone::SetTextColor(host::Color color) { quintet::SetTextColor(m_TextAmount, color); }

void UIStone::ShowTextAmount(bool shown) { SetShown(m_TextAmount, shown); }

void UIStone::ActiveNewTitle(bool shown) { SetShown(m_NewTitle, shown); }

void UIStone::OnClick() {
    if (m_OnClick) m_OnClick(*this);
}

void UIStone::OnBeginDrag() {
    if (m_OnStartDrag) m_OnStartDrag(m_StoneID);
}

void UIStone::OnEndDrag() {
    if (m_OnEndDrag) m_OnEndDrag(m_StoneID);
}

}  // namespace quintet
