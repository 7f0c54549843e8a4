/*
 * Lets the player choose a floor's heroes and writes the choice to the profile on confirm. While
 * the popup is open a choice is held twice, in a slot and as the selected state of the hero's
 * card, and the slot id joins the two. Card clicks and slot removals keep both sides in step, then
 * refresh the bonus and after it the rewards that depend on it. OnConfirm reads the slots alone.
 */
#include "ui/tabs/mines/PopupAddHeroToMine.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "data/MineEssenceConfig.h"
#include "data/MineTables.h"
#include "data/TextFormat.h"
#include "host/log/Log.h"
#include "host/ui/Button.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/mines/MineData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/tabs/mines/MineTexts.h"
#include "ui/tabs/mines/UIMineSlotHero.h"
#include "ui/widgets/PoolRows.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kBonusText = 195;

}  // namespace

void PopupAddHeroToMine::Awake() { Init(false); }

void PopupAddHeroToMine::Setup(int mineID) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    m_MineID = mineID;
    const GameData* data = GameData::m_Instance;
    m_MineConfig = data != nullptr ? data->GetMineEssenceConfig(mineID) : nullptr;
    // Hours too: every floor digs for one to four of them.
    if (m_MineConfig != nullptr) SetLabel(m_TextTime, Utilss::GetTimeStringFromSecond(m_MineConfig->time));
    SetLabel(m_TextFloor, MineTexts::Floor(mineID));

    const std::vector<HeroProfileData*> heroes = profile->GetAllUnlockedHeroProfiles();
    // The row function holds heroes by reference and so must not outlive this call. The callbacks
    // stored on the cards capture only this.
    ShowPoolRows(m_UIMineHeroList, heroes.size(), m_UIMineHeroTemplate, m_UIMineHeroParent, "PopupAddHeroToMine",
                 [this, &heroes, profile](UIMineHero& card, std::size_t i) {
                     const HeroProfileData& hero = *heroes[i];
                     card.Setup(hero.cid, hero.clt, hero.GetRace(), hero.lv, hero.GetRank());
                     card.SetMine(profile->GetMineIDByHero(hero.cid, hero.clt));
                     // A pooled card may still be selected from an earlier opening, so it starts
                     // unselected, with -1 for no slot.
                     card.SetSelect(false, -1);
                     card.m_OnClickCallback = [this](int id, Class c, Race r, int level, int rank, bool selected, int slot) {
                         OnClickToMineHero(id, c, r, level, rank, selected, slot);
                     };
                     card.m_IsHasFreeSlot = [this] { return IsHasAnyFreeSlot(); };
                 });

    for (UIMineSlotHero* slot : m_UIMineSlotHero) {
        if (slot == nullptr) continue;
        // Drops the heroes of an earlier opening before this floor's workers are put in.
        slot->Clear();
        slot->m_OnClearCallback = [this](int slotID) { RemoveSelectedHeroFromHeroPool(slotID); };
    }
    if (const MineData* mine = profile->GetMineData(mineID)) {
        std::size_t next = 0;
        for (const MineHero& worker : mine->GetMineHeroes()) {
            if (next >= m_UIMineSlotHero.size()) break;
            const HeroProfileData* hero = profile->GetHeroProfile(worker.id, worker.cl);
            // next moves on even when the worker is skipped. If the second worker has no profile,
            // the third still goes to the third slot and the second stays empty.
            UIMineSlotHero* slot = m_UIMineSlotHero[next++];
            if (hero == nullptr || slot == nullptr) continue;
            slot->AddHero(worker.id, worker.cl, hero->GetRace(), hero->lv, hero->GetRank());
            if (UIMineHero* card = GetUIMineHero(worker.id, worker.cl)) card->SetSelect(true, slot->m_SlotID);
        }
    }
    if (m_ButtonConfirm != nullptr) m_ButtonConfirm->interactable = false;
    // Must come before UpdateRewards, which reads m_MineBonusPer. It also sets the confirm button
    // again, so a floor that already has its three heroes can be confirmed at once.
    UpdateBonusPercentage();
    UpdateRewards();
}

int PopupAddHeroToMine::FilledSlots() const {
    return static_cast<int>(std::count_if(m_UIMineSlotHero.begin(), m_UIMineSlotHero.end(),
                                          [](const UIMineSlotHero* slot) { return slot != nullptr && slot->CharacterID() > 0; }));
}

// Adds up the bonus of the filled slots: 5, 10 and 10 give 25. It also switches the confirm
// button, so it has to run after a change to the slots.
void PopupAddHeroToMine::UpdateBonusPercentage() {
    float sum = 0.0f;
    for (const UIMineSlotHero* slot : m_UIMineSlotHero)
        if (slot != nullptr && slot->CharacterID() > 0) sum += MineTables::GetBonusMinePercentage(slot->Level());
    m_MineBonusPer = sum;
    SetLabel(m_TextBonusFromHeroes, MineTexts::Upper(kBonusText) + " " + GeneralNumber(sum) + "%");
    if (m_ButtonConfirm != nullptr) m_ButtonConfirm->interactable = FilledSlots() == kHeroesAFloor;
}

void PopupAddHeroToMine::UpdateRewards() {
    std::vector<ItemPackage> rewards = m_MineConfig != nullptr ? m_MineConfig->GetBaseRewards() : std::vector<ItemPackage>{};
    for (ItemPackage& reward : rewards) {
        const BigNumber amount = reward.GetAmount();
        // The bonus is a percentage: at 25 a reward of 200 becomes 200 + 200 * 0.25 = 250. The
        // base rewards are read anew on each call, so bonuses do not pile up.
        reward.SetAmount(amount + amount * BigNumber(m_MineBonusPer / 100.0f));
    }
    ShowPoolRows(m_UIItemRewards, rewards.size(), m_UIItemRewardTemplate, m_UIItemRewardParent, "PopupAddHeroToMine",
                 [&rewards](UIItem& card, std::size_t i) { card.Setup(rewards[i]); });
}

// A selected card gives up its slot, and an unselected one takes the first free slot. When no slot
// is free, the selection stays as it was.
void PopupAddHeroToMine::OnClickToMineHero(int heroID, Class classType, Race race, int level, int rank, bool isSelected,
                                           int slotID) {
    if (isSelected) {
        RemoveHeroFromSlot(slotID);
        if (UIMineHero* card = GetUIMineHero(heroID, classType)) card->SetSelect(false, -1);
    } else if (const UIMineSlotHero* slot = GetFreeSlot()) {
        AddHeroToSlot(slot->m_SlotID, heroID, classType, race, level, rank);
    }
    UpdateBonusPercentage();
    UpdateRewards();
}

void PopupAddHeroToMine::RemoveHeroFromSlot(int slotID) {
    for (UIMineSlotHero* slot : m_UIMineSlotHero)
        if (slot != nullptr && slot->m_SlotID == slotID) slot->Clear();
}

UIMineHero* PopupAddHeroToMine::GetUIMineHero(int heroID, Class classType) const {
    // Inactive cards are skipped, so a hidden one that still holds an earlier hero is not
    // returned.
    for (UIMineHero* card : m_UIMineHeroList)
        if (card->gameObject().activeSelf() && card->HeroID() == heroID && card->ClassType() == classType) return card;
    return nullptr;
}

UIMineSlotHero* PopupAddHeroToMine::GetFreeSlot() const {
    for (UIMineSlotHero* slot : m_UIMineSlotHero)
        if (slot != nullptr && slot->IsFree()) return slot;
    return nullptr;
}

void PopupAddHeroToMine::AddHeroToSlot(int slotID, int heroID, Class classType, Race race, int level, int rank) {
    // Slot ids start at 1, so id 3 is entry 2 of the list. An id of 0 or one above the size is
    // ignored.
    if (slotID < 1 || slotID > static_cast<int>(m_UIMineSlotHero.size())) return;
    UIMineSlotHero* slot = m_UIMineSlotHero[static_cast<std::size_t>(slotID - 1)];
    if (slot == nullptr) return;
    slot->AddHero(heroID, classType, race, level, rank);
    if (UIMineHero* card = GetUIMineHero(heroID, classType)) card->SetSelect(true, slotID);
}

// Setup hands this to the slots as m_OnClearCallback. It changes the cards and totals but not the
// slot, and finds the card by the slot id stored in it.
void PopupAddHeroToMine::RemoveSelectedHeroFromHeroPool(int slotID) {
    for (UIMineHero* card : m_UIMineHeroList)
        if (card->IsSelected && card->SlotID() == slotID) card->SetSelect(false, -1);
    UpdateBonusPercentage();
    UpdateRewards();
}

void PopupAddHeroToMine::OnConfirm() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (IsClosing || profile == nullptr || FilledSlots() != kHeroesAFloor) return;
    // The whole choice is checked before the first write, so a refusal leaves the profile as it
    // was. A hero already on this floor passes, and so does one whose floor is 0.
    for (const UIMineSlotHero* slot : m_UIMineSlotHero) {
        if (slot == nullptr || slot->CharacterID() <= 0) continue;
        const int floor = profile->GetMineIDByHero(slot->CharacterID(), slot->ClassType());
        if (floor != 0 && floor != m_MineID) {
            host::Log::Warning("Mine floor " + std::to_string(m_MineID) + ": hero " + std::to_string(slot->CharacterID()) +
                               " digs on floor " + std::to_string(floor) + "; the choice is not written");
            return;
        }
    }
    // Cleared first, so a worker the player took out does not stay on the floor.
    profile->ClearAllHeroFromMine(m_MineID);
    for (const UIMineSlotHero* slot : m_UIMineSlotHero)
        if (slot != nullptr && slot->CharacterID() > 0) profile->AddHeroToMine(m_MineID, slot->CharacterID(), slot->ClassType());
    // Sent after the writes, so listeners that read the profile find the new team.
    EventManager::TriggerEvent(Messages::UpdateMine);
    OnClose();
}

}  // namespace quintet
