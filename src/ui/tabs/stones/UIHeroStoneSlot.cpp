/*
 * Draws one of a hero's stone slots and passes taps on to its owner. Setup stores the stone and
 * the lock state, then redraws both picture and status; the profile is not touched here, so the
 * owner's callbacks must carry out a change.
 */
#include "ui/tabs/stones/UIHeroStoneSlot.h"

#include "data/GameData.h"
#include "data/StoneConfig.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/framework/GUIManager.h"
#include "core/SpriteManager.h"
#include "ui/widgets/UIStars.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIHeroStoneSlot::Awake() {
    if (m_ButtonClick != nullptr) GUIManager::AddClickEvent(*m_ButtonClick, [this] { OnClick(); });
    if (m_ButtonRemove != nullptr) GUIManager::AddClickEvent(*m_ButtonRemove, [this] { OnRemove(); });
}

void UIHeroStoneSlot::Setup(int stoneID, bool isUnlocked) {
    m_StoneID = stoneID;
    IsUnlocked = isUnlocked;
    UpdateStoneImage();
    UpdateStatus();
}

void UIHeroStoneSlot::UpdateStoneImage() {
    if (const SpriteManager* sprites = SpriteManager::Instance()) SetSprite(m_ImageStone, sprites->GetStoneSprite(m_StoneID).name());
}

void UIHeroStoneSlot::UpdateStatus() {
    SetShown(m_PanelLock, !IsUnlocked);
    SetShown(m_ImageAdd, IsUnlocked);
    // A locked slot shows no stone, stars or remove button, whatever id it was given.
    const bool holds = IsUnlocked && m_StoneID > 0;
    SetShown(m_ImageStone, holds);
    // Only a held stone can be taken out.
    SetShown(m_ButtonRemove, holds);
    if (!holds || m_UIStars == nullptr) return;
    const GameData* data = GameData::m_Instance;
    const StoneConfig* stone = data != nullptr ? data->GetStoneConfig(m_StoneID) : nullptr;
    m_UIStars->SetStar(stone != nullptr ? stone->level : 0);
}

void UIHeroStoneSlot::AddStone(int stoneID) {
    m_StoneID = stoneID;
    UpdateStoneImage();
}

void UIHeroStoneSlot::OnClick() {
    // An empty open slot reports 0, which is how the owner tells a request to add from a tap on a
    // held stone.
    if (IsUnlocked && m_OnClickCallback) m_OnClickCallback(m_StoneID);
}

void UIHeroStoneSlot::OnRemove() {
    if (m_StoneID <= 0) return;
    // Called while the slot still has its id, since the owner compares that id with the hero's own
    // data.
    if (m_OnRemoveCallback) m_OnRemoveCallback(m_SlotID, m_StoneID);
    m_StoneID = 0;
    UpdateStoneImage();
    UpdateStatus();
}

}  // namespace quintet
