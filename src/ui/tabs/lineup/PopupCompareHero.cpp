/*
 * Lets the player compare a line-up hero, or an empty slot, with an owned hero and swap the new
 * one in. Setup and SetupFreeSlot open it for a slot; later taps arrive through the callbacks on
 * the slots and on the replace list. The state is m_SlotID, the slot to fill, and
 * m_SelectedNewHeroIcon, the candidate's icon, which also decides whether the replace button
 * works. OnConfirmReplace checks both against the profile, writes the line-up, announces it and
 * closes.
 */
#include "ui/tabs/lineup/PopupCompareHero.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/lineup/OwnedHeroList.h"
#include "ui/tabs/lineup/UIHeroCompareInfo.h"
#include "ui/tabs/lineup/UIHeroLineUpSlot.h"
#include "ui/tabs/lineup/UIHeroListToReplace.h"
#include "ui/widgets/UIHeroIcon.h"

namespace quintet {

void PopupCompareHero::Awake() {
    UICanvas::Awake();
    if (m_ButtonReplace != nullptr) GUIManager::AddClickEvent(*m_ButtonReplace, [this] { OnConfirmReplace(); }, false);
}

void PopupCompareHero::Update() {
    // Slot numbers start at 1, so slot 1 is element 0 and 0 means no slot. The markers are placed
    // again on each update, so they follow icons that move, for example when a list scrolls.
    if (m_SlotID > 0 && m_SelectLineUpHeroPoint != nullptr && m_SlotID <= static_cast<int>(m_HeroLineUps.size())) {
        const UIHeroLineUpSlot* slot = m_HeroLineUps[static_cast<std::size_t>(m_SlotID - 1)];
        if (slot->m_UIHeroIcon != nullptr)
            m_SelectLineUpHeroPoint->SetPosition(slot->m_UIHeroIcon->transform().position() + host::Vector3{0.0f, 0.05f, 0.0f});
    }
    if (m_SelectedNewHeroIcon != nullptr && m_SelectNewHeroPoint != nullptr)
        m_SelectNewHeroPoint->SetPosition(m_SelectedNewHeroIcon->transform().position());
}

void PopupCompareHero::Setup(int slotID, HeroProfileData* oldHero, HeroProfileData* newHero) {
    m_SlotID = slotID;
    SetupLineUp();
    // The list has to be filled before SetupNewHero, which looks for the candidate's icon in it.
    SetupReplaceList();
    SetupNewHero(newHero);
    SetupOldHero(oldHero);
}

void PopupCompareHero::SetupFreeSlot(int slotID) {
    m_SlotID = slotID;
    SetupLineUp();
    SetupReplaceList();
    SetupFreeSlotUI();
    // No candidate yet, so the new hero's panel is hidden and the replace button is off until one
    // is tapped.
    SetupNewHero(nullptr);
}

void PopupCompareHero::SetupLineUp() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const auto& table = profile->GetHeroLineUp();
    // Stops at the shorter of the two lists, so neither extra entries nor extra slot widgets are
    // read past the end.
    for (std::size_t i = 0; i < profile->lu.size() && i < m_HeroLineUps.size(); ++i) {
        const LineUpHero& entry = profile->lu[i];
        UIHeroLineUpSlot& slot = *m_HeroLineUps[i];
        const HeroProfileData* hero = nullptr;
        // TakeEntry also hands back the hero standing in the slot, null for an empty one. When it
        // returns false the slot is left as it is and gets no callback here.
        if (!slot.TakeEntry(entry, table, hero)) continue;
        if (hero != nullptr) {
            slot.Setup(hero->cid, hero->clt, Race::HUMAN, hero->lv, hero->GetRank(), nullptr, nullptr);
            slot.ActiveConfirmReplace(false);
            slot.ShowRemoveButton(false);
        } else {
            slot.FreeSlot();
        }
        slot.m_OnChangeHeroCallback = [this](int s, int cid, Class c) { OnChangeOldHero(s, cid, c); };
    }
}

void PopupCompareHero::SetupReplaceList() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_UIHeroListToReplace == nullptr) return;
    m_UIHeroListToReplace->Setup(OwnedHeroList::Of(*profile));
    m_UIHeroListToReplace->m_OnSelect = [this](int cid, Class c) { OnChangeNewHero(cid, c); };
}

// A hero counts as chosen only if the replace list has an icon for it. One already in the line-up
// is not listed there, so it is treated like null and its panel is hidden.
void PopupCompareHero::SetupNewHero(HeroProfileData* hero) {
    m_SelectedNewHeroIcon = hero != nullptr ? GetHeroIconFromReplaceList(hero->cid, hero->clt) : nullptr;
    const bool chosen = m_SelectedNewHeroIcon != nullptr;
    if (m_UINewHero != nullptr) {
        m_UINewHero->gameObject().SetActive(chosen);
        if (chosen) m_UINewHero->Setup(hero->cid, hero->clt);
    }
    if (m_SelectNewHeroPoint != nullptr) m_SelectNewHeroPoint->gameObject().SetActive(chosen);
    UpdateReplaceButton();
}

void PopupCompareHero::SetupOldHero(HeroProfileData* hero) {
    if (m_UIOldHero != nullptr) {
        m_UIOldHero->gameObject().SetActive(hero != nullptr);
        if (hero != nullptr) m_UIOldHero->Setup(hero->cid, hero->clt);
    }
    if (m_SelectLineUpHeroPoint != nullptr) m_SelectLineUpHeroPoint->gameObject().SetActive(hero != nullptr);
    UpdateReplaceButton();
}

// The old hero's side stays visible and shows the free slot view, and the marker stays on, since
// an empty slot is a valid target too.
void PopupCompareHero::SetupFreeSlotUI() {
    if (m_UIOldHero != nullptr) {
        m_UIOldHero->gameObject().SetActive(true);
        m_UIOldHero->SetupFreeSlot();
    }
    if (m_SelectLineUpHeroPoint != nullptr) m_SelectLineUpHeroPoint->gameObject().SetActive(true);
    UpdateReplaceButton();
}

// Reached when the player taps an empty slot while the popup is open.
void PopupCompareHero::ChangeToFreeSlot(int slotID) {
    m_SlotID = slotID;
    SetupLineUp();
    SetupReplaceList();
    SetupFreeSlotUI();
}

UIHeroIcon* PopupCompareHero::GetHeroIconFromReplaceList(int cid, Class classType) const {
    return m_UIHeroListToReplace != nullptr ? m_UIHeroListToReplace->GetHeroIcon(cid, classType) : nullptr;
}

// The hero's id and class from the callback are ignored; the profile's entry for the slot decides,
// so the panel follows the current line-up.
void PopupCompareHero::OnChangeOldHero(int slotID, int /*cid*/, Class /*classType*/) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const LineUpHero* entry = profile->GetLineUp(slotID);
    if (entry == nullptr || !entry->IsUnlocked()) return;
    // An id of 0 marks an open slot with no hero in it.
    if (entry->cid == 0) {
        ChangeToFreeSlot(slotID);
        return;
    }
    HeroProfileData* old = profile->GetHeroProfile(entry->cid, entry->clt);
    if (old == nullptr) return;
    m_SlotID = old->slotID;
    SetupOldHero(old);
}

void PopupCompareHero::OnChangeNewHero(int cid, Class classType) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr) SetupNewHero(profile->GetHeroProfile(cid, classType));
}

void PopupCompareHero::OnConfirmReplace() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_SelectedNewHeroIcon == nullptr) return;
    // Only the id and class are taken from the icon; the record itself is fetched again, so the
    // checks below see its present state.
    HeroProfileData* candidate = profile->GetHeroProfile(m_SelectedNewHeroIcon->m_CharacterID, m_SelectedNewHeroIcon->m_ClassType);
    const LineUpHero* target = profile->GetLineUp(m_SlotID);
    // A candidate that joined the line-up meanwhile, or a slot that is not open, changes nothing.
    if (candidate == nullptr || !candidate->IsUnlocked() || candidate->slotID > 0 || target == nullptr || !target->IsUnlocked())
        return;
    const auto held = profile->GetHeroLineUp().find(m_SlotID);
    // Releases the hero who held the slot, and must come before SetLineup, while the table can
    // still name that hero. With slotID 0 it passes the filter of OwnedHeroList and is offered
    // again.
    if (held != profile->GetHeroLineUp().end() && held->second != nullptr) held->second->slotID = 0;
    profile->SetLineup(m_SlotID, candidate->cid, candidate->clt, false);
    // The candidate now has a slot, so it is no longer a choice, and the button is switched off
    // with it.
    m_SelectedNewHeroIcon = nullptr;
    UpdateReplaceButton();
    // Sent after the line-up is written, so that listeners which rebuild from the profile, like
    // the hero page, find the new hero in place.
    EventManager::TriggerEvent(Messages::UpdateLineUp);
    OnClose();
}

void PopupCompareHero::UpdateReplaceButton() {
    if (m_ButtonReplace != nullptr) m_ButtonReplace->interactable = m_SelectedNewHeroIcon != nullptr;
}

}  // namespace quintet
