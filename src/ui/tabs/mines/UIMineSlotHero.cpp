#include "ui/tabs/mines/UIMineSlotHero.h"

#include "host/ui/Button.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIMineSlotHero::Awake() {
    if (m_ButtonRemove != nullptr) GUIManager::AddClickEvent(*m_ButtonRemove, [this] { OnClear(); });
}

void UIMineSlotHero::UpdateHero() {
    const bool filled = m_CharacterID > 0;
    if (m_ButtonRemove != nullptr) m_ButtonRemove->gameObject().SetActive(filled);
    if (m_UIHeroIcon != nullptr) {
        m_UIHeroIcon->gameObject().SetActive(filled);
        if (filled) m_UIHeroIcon->Setup(m_CharacterID, m_ClassType, m_Race, m_Level, m_Rank, true);
    }
}

void UIMineSlotHero::AddHero(int cid, Class classType, Race race, int level, int rank) {
    m_CharacterID = cid;
    m_ClassType = classType;
    m_Race = race;
    m_Level = level;
    m_Rank = rank;
    UpdateHero();
}

void UIMineSlotHero::Clear() {
    m_ClassType = Class::NONE;
    m_CharacterID = 0;
    m_Level = 0;
    UpdateHero();
}

void UIMineSlotHero::OnClear() {
    // A second tap on a slot already emptied must not clear another hero's card.
    if (IsFree()) return;
    Clear();
    if (m_OnClearCallback) m_OnClearCallback(m_SlotID);
}

}  // namespace quintet
