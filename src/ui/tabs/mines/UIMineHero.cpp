#include "ui/tabs/mines/UIMineHero.h"

#include "ui/tabs/mines/MineTexts.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIMineHero::Setup(int heroID, Class classType, Race race, int level, int rank) {
    m_HeroID = heroID;
    m_ClassType = classType;
    m_Race = race;
    m_HeroLevel = level;
    m_HeroRank = rank;
    if (m_UIHeroIcon != nullptr) m_UIHeroIcon->Setup(heroID, classType, race, level, rank, true);
    m_MineID = 0;
    SetShown(m_PanelLock, false);
    SetSelect(false, -1);
}

void UIMineHero::SetMine(int mineID) {
    m_MineID = mineID;
    SetShown(m_PanelLock, mineID > 0);
    if (mineID > 0) SetLabel(m_TextMine, MineTexts::Floor(mineID));
}

void UIMineHero::SetSelect(bool isSelected, int slotID) {
    IsSelected = isSelected;
    m_SlotID = slotID;
    SetShown(m_ImageTicked, isSelected);
}

void UIMineHero::OnClick() {
    if (m_MineID > 0 || !m_OnClickCallback) return;
    m_OnClickCallback(m_HeroID, m_ClassType, m_Race, m_HeroLevel, m_HeroRank, IsSelected, m_SlotID);
}

}  // namespace quintet
