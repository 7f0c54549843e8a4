/*
 * Shows one slot in one of three states, hero, free or locked, and passes clicks and drags to
 * whoever set its callbacks; it doesn't change the profile itself. TakeEntry comes first: it
 * clears old callbacks and handles a locked entry, after which the caller chooses Setup or
 * FreeSlot and installs new ones. m_CharacterID and IsUnlock record the state, and the line-up
 * popup reads them to count heroes and accept drops.
 */
#include "ui/tabs/lineup/UIHeroLineUpSlot.h"

#include <string>

#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "host/media/ParticleSystem.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "profile/heroes/LineUpHero.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIHeroLineUpSlot::Awake() {
    if (m_ButtonChange != nullptr) GUIManager::AddClickEvent(*m_ButtonChange, [this] { OnChange(); }, false);
    if (m_ButtonFreeSlot != nullptr) GUIManager::AddClickEvent(*m_ButtonFreeSlot, [this] { OnFreeSlot(); }, false);
}

// The icon's home is recorded once; until then m_IconPosRecorded keeps a reset from sending the
// icon to 0, 0, 0.
void UIHeroLineUpSlot::Start() {
    if (m_UIHeroIcon != nullptr && !m_IconPosRecorded) {
        m_UIHeroIconPos = m_UIHeroIcon->transform().localPosition();
        m_IconPosRecorded = true;
    }
}

void UIHeroLineUpSlot::Setup(int cid, Class classType, Race race, int level, int rank, SlotAction onStartDrag,
                             SlotAction onEndDrag) {
    m_CharacterID = cid;
    m_ClassType = classType;
    m_Level = level;
    m_Rank = rank;
    IsUnlock = false;
    // Back to true on each Setup, so an owner that hides the button for the last hero must call
    // ShowRemoveButton afterwards.
    IsShowRemoveButton = true;
    if (cid > 0) {
        if (m_UIHeroIcon != nullptr) {
            m_UIHeroIcon->gameObject().SetActive(true);
            m_UIHeroIcon->Setup(cid, classType, race, level, rank, true);
            // The icon calls back into the slot, which reads its own callback only when a drag
            // happens; that is why onStartDrag and onEndDrag can be stored further down.
            m_UIHeroIcon->m_OnStartDragCallback = [this] { OnStartDrag(); };
            m_UIHeroIcon->m_OnEndDragCallback = [this](UIHeroIcon& icon) { OnEndDrag(icon); };
        }
        SetShown(m_PanelFreeSlot, false);
        SetShown(m_PanelLock, false);
        SetShown(m_UIRace, true);
        IsUnlock = true;
    } else {
        SetShown(m_UIRace, false);
    }
    if (const SpriteManager* sprites = SpriteManager::Instance()) SetSprite(m_ImageRaceIcon, sprites->GetRaceSprite(race).name());
    UpdateRemoveButton();
    m_OnStartDragCallback = std::move(onStartDrag);
    m_OnEndDragCallback = std::move(onEndDrag);
}

bool UIHeroLineUpSlot::TakeEntry(const LineUpHero& entry, const std::map<int, HeroProfileData*>& table,
                                 const HeroProfileData*& hero) {
    // OnChange prefers the change callback, so one left from an earlier hero would take the wrong
    // path once the slot is free.
    m_OnChangeHeroCallback = nullptr;
    m_OnSetHeroToFreeSlot = nullptr;
    m_OnRemoveCallback = nullptr;
    hero = nullptr;
    if (!entry.IsUnlocked()) {
        Lock();
        return false;
    }
    const auto held = table.find(entry.sid);
    // Both must hold: an entry with cid 0, or one whose sid the table lacks, leaves hero null.
    if (entry.cid > 0 && held != table.end()) hero = held->second;
    return true;
}

void UIHeroLineUpSlot::FreeSlot() {
    SetShown(m_PanelFreeSlot, true);
    SetShown(m_PanelLock, false);
    if (m_UIHeroIcon != nullptr) m_UIHeroIcon->gameObject().SetActive(false);
    if (m_ButtonFreeSlot != nullptr) m_ButtonFreeSlot->gameObject().SetActive(false);
    SetShown(m_UIRace, false);
    m_CharacterID = 0;
    m_ClassType = Class::NONE;
    // Opens the empty slot to drops; Lock sets the flag to false, which makes the line-up popup
    // refuse them.
    IsUnlock = true;
}

void UIHeroLineUpSlot::Lock() {
    SetShown(m_PanelLock, true);
    SetShown(m_PanelFreeSlot, true);
    if (m_UIHeroIcon != nullptr) m_UIHeroIcon->gameObject().SetActive(false);
    SetShown(m_UIRace, false);
    // A locked slot holds no hero, so it shows no remove button either.
    m_CharacterID = 0;
    m_ClassType = Class::NONE;
    if (m_ButtonFreeSlot != nullptr) m_ButtonFreeSlot->gameObject().SetActive(false);
    // Depends on m_SlotID, which must be set before the slot is locked. Without game data the
    // label is just a space and the level.
    m_UnlockLevel = MissionTables::GetLineUpSlotRequireLevel(m_SlotID);
    const GameData* data = GameData::m_Instance;
    SetLabel(m_TextRequiredLevel, (data != nullptr ? data->GetGameTextByID(142) : std::string()) + " " +
                                      std::to_string(m_UnlockLevel));
    IsUnlock = false;
}

void UIHeroLineUpSlot::ShowRemoveButton(bool isShow) {
    IsShowRemoveButton = isShow;
    UpdateRemoveButton();
}

void UIHeroLineUpSlot::UpdateRemoveButton() {
    if (m_ButtonFreeSlot != nullptr) m_ButtonFreeSlot->gameObject().SetActive(m_CharacterID > 0 && IsShowRemoveButton);
}

void UIHeroLineUpSlot::ResetUIHeroIconPos() {
    if (m_UIHeroIcon != nullptr && m_IconPosRecorded) m_UIHeroIcon->transform().SetLocalPosition(m_UIHeroIconPos);
}

void UIHeroLineUpSlot::SetOrder(int sortingOrder) {
    if (m_UICanvas != nullptr) m_UICanvas->sortingOrder = sortingOrder;
}

void UIHeroLineUpSlot::PlaySummonEffect() {
    if (m_SummonEffect != nullptr) m_SummonEffect->Play();
}

void UIHeroLineUpSlot::OnChange() {
    if (m_OnChangeHeroCallback) m_OnChangeHeroCallback(m_SlotID, m_CharacterID, m_ClassType);
    else if (m_OnSetHeroToFreeSlot) m_OnSetHeroToFreeSlot(m_SlotID);
}

void UIHeroLineUpSlot::OnFreeSlot() {
    // A click bounced from a frame when the slot still showed the button may arrive after the
    // line-up changed: only a slot that holds a hero, beside another, is emptied.
    if (m_CharacterID <= 0 || !IsShowRemoveButton || !m_OnRemoveCallback) return;
    m_OnRemoveCallback(*this);
}

void UIHeroLineUpSlot::OnStartDrag() {
    if (m_OnStartDragCallback) m_OnStartDragCallback(*this);
}

// The owner gets the slot, not the icon, and runs first; the icon then goes home whether or not
// the drop was accepted.
void UIHeroLineUpSlot::OnEndDrag(UIHeroIcon& icon) {
    if (m_OnEndDragCallback) m_OnEndDragCallback(*this);
    if (m_IconPosRecorded) icon.transform().SetLocalPosition(m_UIHeroIconPos);
}

}  // namespace quintet
