/*
 * Handles the player's equipment, stones, boxes, spins and daily gift. Equipment work is passed to
 * edm and stone work to stones, after ids have been resolved to items or heroes where needed. Box
 * and spin counts are plain fields changed in place. Totals and best ranks are updated before
 * their mission target is notified, so the new value is already there. Only RankUpItem calls
 * SaveDataToLocal itself.
 */
#include "profile/record/PlayerProfile.h"

#include <algorithm>

#include "data/GameData.h"
#include "host/log/Log.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/tables/ProfileTables.h"
#include "profile/save/SaveFields.h"

namespace quintet {

void PlayerProfile::RemoveEquipmentItem(const EquipItemData& item) { edm.RemoveEquipmentItem(item.iv, item.et); }

EquipItemData* PlayerProfile::AddNewItem(int configID, EquipmentType et, Race race) {
    switch (et) {
        case EquipmentType::HELMET:
        case EquipmentType::ARMOR:
        case EquipmentType::BOOTS:
        case EquipmentType::WEAPON: return edm.AddNewItem(configID, et, race);
        // Kinds other than the four wearable ones create nothing, so callers must be ready for
        // null.
        default: return nullptr;
    }
}

EquipItemData* PlayerProfile::AddNewItem(int configID, Item kind, Race race) {
    switch (kind) {
        case Item::WEAPON_ITEM: return edm.AddNewWeaponItem(configID, race);
        case Item::HELMET_ITEM: return edm.AddNewHelmetItem(configID, race);
        case Item::ARMOR_ITEM: return edm.AddNewArmorItem(configID, race);
        case Item::BOOTS_ITEM: return edm.AddNewBootsItem(configID, race);
        default: return nullptr;
    }
}

void PlayerProfile::EquipItem(int inventoryID, EquipmentType et, HeroProfileData& hero) {
    // The inventory id is looked up within the given kind, so both must belong to the same item.
    EquipItemData* item = edm.GetItemOfKind(inventoryID, et);
    if (item == nullptr) {
        host::Log::Error("PlayerProfile: no item " + std::to_string(inventoryID) + " to equip");
        return;
    }
    edm.EquipItem(*item, hero);
}

void PlayerProfile::EquipItem(int inventoryID, EquipmentType et, int heroID, Class classType) {
    // An unknown hero is ignored silently, whereas an unknown item is logged by the overload
    // called here.
    if (HeroProfileData* hero = GetHeroProfile(heroID, classType)) EquipItem(inventoryID, et, *hero);
}

void PlayerProfile::UnEquipItem(EquipmentType et, HeroProfileData& hero) { edm.UnEquipItem(et, hero); }

void PlayerProfile::UnEquipItem(int heroID, Class classType, EquipmentType et) {
    if (HeroProfileData* hero = GetHeroProfile(heroID, classType)) UnEquipItem(et, *hero);
}

void PlayerProfile::RankUpItem(int inventoryID, EquipmentType et, int totalValue) {
    EquipItemData* item = edm.GetItemOfKind(inventoryID, et);
    if (item == nullptr) {
        host::Log::Error("PlayerProfile: no item " + std::to_string(inventoryID) + " to rank up");
        return;
    }
    item->RankUp(totalValue);
    // Stays null for a kind without a best-rank field. Such an item is still ranked up and saved,
    // but no record is kept and no mission is notified.
    int* highest = nullptr;
    MissionTargetID event = MissionTargetID::WEAPON_RANK;
    switch (et) {
        case EquipmentType::WEAPON: highest = &hwr; event = MissionTargetID::WEAPON_RANK; break;
        case EquipmentType::HELMET: highest = &hhr; event = MissionTargetID::HELMET_RANK; break;
        case EquipmentType::ARMOR: highest = &har; event = MissionTargetID::ARMOR_RANK; break;
        case EquipmentType::BOOTS: highest = &hbr; event = MissionTargetID::BOOTS_RANK; break;
        default: break;
    }
    // The best rank never drops: with a best of 7, an item reaching 5 leaves it at 7, yet the
    // mission is still notified.
    if (highest != nullptr) {
        *highest = std::max(*highest, item->r);
        Notify(static_cast<int>(event), "1");
    }
    SaveDataToLocal(false);
}

void PlayerProfile::AddStoneToInventory(int stoneID, int amount) { stones.AddStoneToInventory(stoneID, amount); }

void PlayerProfile::ConsumeStoneFromInventory(int stoneID, int amount) {
    stones.ConsumeStoneFromInventory(stoneID, amount);
}

int PlayerProfile::GetRemainingBox(BoxType type) const {
    switch (type) {
        case BoxType::NORMAL: return nb;
        case BoxType::EPIC: return eb;
        case BoxType::HERO: return hb;
        case BoxType::EQUIPMENT: return eib;
        default: return 0;
    }
}

// Subtracts without looking at the count, so callers must first compare the amount with
// GetRemainingBox.
void PlayerProfile::ConsumeBox(int amount, BoxType type) {
    switch (type) {
        case BoxType::NORMAL: nb -= amount; break;
        case BoxType::EPIC: eb -= amount; break;
        case BoxType::HERO: hb -= amount; break;
        case BoxType::EQUIPMENT: eib -= amount; break;
        default: break;
    }
}

void PlayerProfile::AddTotalOpennedNormalBox(int amount) {
    ton += amount;
    Notify(static_cast<int>(MissionTargetID::TOTAL_OPENNED_NORMAL_BOX), "1");
}

void PlayerProfile::AddTotalOpennedEpicBox(int amount) {
    toe += amount;
    Notify(static_cast<int>(MissionTargetID::TOTAL_OPENNED_EPIC_BOX), "1");
}

void PlayerProfile::ConsumeRemainingSpin(int amount) {
    // All or nothing: with 2 spins left, a request for 3 takes none, and the caller is not told.
    // The guard matters because the save key for rst treats a negative count as corrupt.
    if (rst >= amount) rst -= amount;
}

void PlayerProfile::AddTotalSpinnedTime(int amount) {
    ts += amount;
    Notify(static_cast<int>(MissionTargetID::TOTAL_SPIN_TIME), "1");
}

std::vector<ItemPackage> PlayerProfile::GetAllMisc() const {
    std::vector<ItemPackage> list;
    const std::pair<Item, int> counts[] = {{Item::SPIN_TICKET, rst}, {Item::NORMAL_BOX, nb}, {Item::EPIC_BOX, eb},
                                           {Item::HERO_BOX, hb},     {Item::ESSENCE, m_Essence.ToInt()}};
    // Kinds the player has none of are left out, so the list may be empty.
    for (const auto& [kind, amount] : counts)
        if (amount > 0) list.emplace_back(kind, amount);
    return list;
}

bool PlayerProfile::IsGoodToGetDailyGift() const {
    // dg is the day to claim next, so 1 means no gift has been claimed yet and there is no wait.
    if (dg == 1) return true;
    // The wait is a full 24 hours from the last claim, not until midnight: a claim at 20:00 opens
    // the next one at 20:00 the following day.
    return host::SecondsBetween(m_LastDailyGiftTime, host::Clock::Now()) >= 86400.0;
}

// Does not check the waiting time; callers ask IsGoodToGetDailyGift first.
void PlayerProfile::ClaimDailyGift() {
    // Days past the table wrap around it; the day counter keeps counting.
    if (const DailyGift* gift = ProfileTables().GetDailyGift(dg)) {
        Grant(gift->reward);
    } else {
        host::Log::Error("PlayerProfile: the daily gift table is empty; day " + std::to_string(dg) + " gives nothing");
    }
    // Advances only after the reward was looked up by the old day, and does so even when the table
    // gave nothing.
    ++dg;
    // The claim time is kept in two forms: this one is compared in IsGoodToGetDailyGift, and dgt
    // is the text that goes into the save.
    m_LastDailyGiftTime = host::Clock::Now();
    dgt = NowText();
}

}  // namespace quintet
