/*
 * Stores the player's equipment and decides which hero wears what. An item enters through
 * AddNewItem or, after a save is read, through Load; both file it with AddToLists under its kind
 * and under the class its config names, and the lookups and selections mostly read those lists.
 * Wearing is recorded twice, as the item's owner link and as the inventory id in the hero's slot,
 * so equipping goes through this class to change both. Inventory id 0 stands for an empty slot
 * throughout.
 */
#include "profile/heroes/EquipmentDataManager.h"

#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "host/log/Log.h"
#include "profile/heroes/ArmorData.h"
#include "profile/heroes/BootsData.h"
#include "profile/heroes/HelmetData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/tables/ProfileTables.h"
#include "profile/heroes/WeaponData.h"

#include <algorithm>

namespace quintet {

// Null marks a kind that cannot be stored: AddNewItem refuses it and Load leaves its record
// untyped.
std::unique_ptr<EquipItemData> EquipmentDataManager::MakeKind(EquipmentType et) {
    switch (et) {
        case EquipmentType::HELMET: return std::make_unique<HelmetData>();
        case EquipmentType::ARMOR: return std::make_unique<ArmorData>();
        case EquipmentType::BOOTS: return std::make_unique<BootsData>();
        case EquipmentType::WEAPON: return std::make_unique<WeaponData>();
        default: return nullptr;
    }
}

std::vector<EquipItemData*>* EquipmentDataManager::KindList(EquipmentType et) {
    switch (et) {
        case EquipmentType::HELMET: return &m_HelmetData;
        case EquipmentType::ARMOR: return &m_ArmorData;
        case EquipmentType::BOOTS: return &m_BootsData;
        case EquipmentType::WEAPON: return &m_WeaponData;
        default: return nullptr;
    }
}

const std::vector<EquipItemData*>* EquipmentDataManager::KindList(EquipmentType et) const {
    // The other overload just picks a member's address and changes nothing, so casting const away
    // here modifies no state.
    return const_cast<EquipmentDataManager*>(this)->KindList(et);
}

std::vector<EquipItemData*>* EquipmentDataManager::GroupKindList(ClassEquipmentGroup& group, EquipmentType et) {
    switch (et) {
        case EquipmentType::HELMET: return &group.helmetDatas;
        case EquipmentType::ARMOR: return &group.armorDatas;
        case EquipmentType::BOOTS: return &group.bootsDatas;
        case EquipmentType::WEAPON: return &group.weaponDatas;
        default: return nullptr;
    }
}

ClassEquipmentGroup* EquipmentDataManager::Group(Class classType) {
    switch (classType) {
        case Class::WARRIOR: return &m_WarriorEquipItem;
        case Class::RANGER: return &m_RangerEquipItem;
        case Class::MAGE: return &m_MageEquipItem;
        case Class::PRIEST: return &m_PriestEquipItem;
        default: return nullptr;
    }
}

const ClassEquipmentGroup* EquipmentDataManager::Group(Class classType) const {
    return const_cast<EquipmentDataManager*>(this)->Group(classType);
}

// The class comes from the config, so `et` and `id` must be set before this call. An item whose
// class has no group, such as one without a config row, still joins its kind list.
void EquipmentDataManager::AddToLists(EquipItemData& item) {
    std::vector<EquipItemData*>* kind = KindList(item.et);
    if (kind == nullptr) return;
    kind->push_back(&item);
    if (ClassEquipmentGroup* group = Group(item.GetClass())) {
        group->items.push_back(&item);
        GroupKindList(*group, item.et)->push_back(&item);
    }
}

// Run this before the heroes' own Load. The typed copies start without an owner, and the heroes
// find them through the kind lists filled here and mark them as worn.
void EquipmentDataManager::Load() {
    // The lists point into `eq`, whose records are replaced below, so old entries would dangle.
    m_WeaponData.clear();
    m_HelmetData.clear();
    m_ArmorData.clear();
    m_BootsData.clear();
    for (ClassEquipmentGroup* group : {&m_WarriorEquipItem, &m_RangerEquipItem, &m_MageEquipItem, &m_PriestEquipItem})
        *group = ClassEquipmentGroup{};
    for (std::unique_ptr<EquipItemData>& slot : eq) {
        if (slot == nullptr) continue;
        // A broken save must not make the next new item reuse an id it holds.
        nid = std::max(nid, slot->iv);
        std::unique_ptr<EquipItemData> typed = MakeKind(slot->et);
        if (typed == nullptr) continue;  // an unknown kind stays as read and joins no list
        // The saved fields pass through the item's own key list.
        from_json(nlohmann::json(nlohmann::ordered_json(*slot)), *typed);
        // The config is bound from the copied id and kind before AddToLists asks for the class.
        typed->Load();
        // The move destroys the plain record, so the lists must take the address from the slot
        // after it, not before.
        slot = std::move(typed);
        AddToLists(*slot);
    }
}

EquipItemData* EquipmentDataManager::AddNewItem(int configID, EquipmentType et, Race race) {
    const EquipItemConfigData* config = ProfileTables().GetEquipItemConfigData(configID, et);
    std::unique_ptr<EquipItemData> item = MakeKind(et);
    // Both checks come before the id is counted up, so a refused item uses none and leaves `eq`
    // unchanged.
    if (config == nullptr || item == nullptr) {
        host::Log::Error("No equipment " + std::to_string(configID) + " of type " +
                         std::to_string(static_cast<int>(et)) + "; nothing added");
        return nullptr;
    }
    // Counting before use makes 1 the first id of a fresh inventory and keeps 0 free for the empty
    // slot.
    ++nid;
    // A new item starts at level 0 and rank 1.
    item->Init(nid, config->id, et, race, 0, 1);
    EquipItemData& added = *eq.emplace_back(std::move(item));
    AddToLists(added);
    return &added;
}

EquipItemData* EquipmentDataManager::AddNewWeaponItem(int configID, Race race) {
    return AddNewItem(configID, EquipmentType::WEAPON, race);
}
EquipItemData* EquipmentDataManager::AddNewHelmetItem(int configID, Race race) {
    return AddNewItem(configID, EquipmentType::HELMET, race);
}
EquipItemData* EquipmentDataManager::AddNewArmorItem(int configID, Race race) {
    return AddNewItem(configID, EquipmentType::ARMOR, race);
}
EquipItemData* EquipmentDataManager::AddNewBootsItem(int configID, Race race) {
    return AddNewItem(configID, EquipmentType::BOOTS, race);
}

// The pointers leave the lists first, while the item can still be asked for its class, and then
// `eq` destroys it.
void EquipmentDataManager::RemoveEquipmentItem(int inventoryID, EquipmentType et) {
    EquipItemData* item = GetItemOfKind(inventoryID, et);
    if (item == nullptr) return;
    const auto drop = [item](std::vector<EquipItemData*>& list) { std::erase(list, item); };
    // KindList cannot be null here, because the item was found through the list of this same kind;
    // the same holds for GroupKindList below.
    drop(*KindList(et));
    if (ClassEquipmentGroup* group = Group(item->GetClass())) {
        drop(group->items);
        drop(*GroupKindList(*group, et));
    }
    // The owner is read now because the erase below deletes the item.
    HeroProfileData* owner = item->GetOwner();
    const auto it = std::find_if(eq.begin(), eq.end(), [item](const auto& held) { return held.get() == item; });
    if (it != eq.end()) eq.erase(it);
    // The wearer's figures must not keep counting an item that is gone.
    if (owner != nullptr) owner->UpdateEquipItemStatBonus();
}

EquipItemData* EquipmentDataManager::Find(const std::vector<EquipItemData*>& list, int inventoryID) {
    // A hero's empty slot asks with 0, which must not match a record that carries 0 as its id.
    if (inventoryID == 0) return nullptr;
    const auto it = std::find_if(list.begin(), list.end(), [&](const EquipItemData* i) { return i->iv == inventoryID; });
    return it != list.end() ? *it : nullptr;
}

// Searches `eq` itself, so it also finds records of an unknown kind, which the kind lists leave
// out.
EquipItemData* EquipmentDataManager::GetItem(int inventoryID) const {
    if (inventoryID == 0) return nullptr;
    for (const auto& item : eq)
        if (item != nullptr && item->iv == inventoryID) return item.get();
    return nullptr;
}

EquipItemData* EquipmentDataManager::GetItemOfKind(int inventoryID, EquipmentType et) const {
    const std::vector<EquipItemData*>* list = KindList(et);
    return list != nullptr ? Find(*list, inventoryID) : nullptr;
}

std::vector<EquipItemData*> EquipmentDataManager::GetItems(EquipmentType et) const {
    const std::vector<EquipItemData*>* list = KindList(et);
    return list != nullptr ? *list : std::vector<EquipItemData*>{};
}

std::vector<EquipItemData*> EquipmentDataManager::GetItems(Class classType, EquipmentType et) const {
    // GroupKindList takes a changeable group, hence the cast; the list is copied out and the group
    // stays as it is.
    ClassEquipmentGroup* group = const_cast<EquipmentDataManager*>(this)->Group(classType);
    if (group == nullptr) return {};
    const std::vector<EquipItemData*>* list = GroupKindList(*group, et);
    return list != nullptr ? *list : std::vector<EquipItemData*>{};
}

std::vector<EquipItemData*> EquipmentDataManager::UnUsing(const std::vector<EquipItemData*>& list) {
    std::vector<EquipItemData*> free;
    for (EquipItemData* item : list)
        if (!item->IsUsing()) free.push_back(item);
    return free;
}

// Walks `eq` and not the lists, so records of an unknown kind are included.
std::vector<EquipItemData*> EquipmentDataManager::GetUnUsingItems() const {
    std::vector<EquipItemData*> free;
    for (const auto& item : eq)
        if (item != nullptr && !item->IsUsing()) free.push_back(item.get());
    return free;
}

std::vector<EquipItemData*> EquipmentDataManager::GetUnUsingItems(Class classType) const {
    const ClassEquipmentGroup* group = Group(classType);
    return group != nullptr ? UnUsing(group->items) : std::vector<EquipItemData*>{};
}

std::vector<EquipItemData*> EquipmentDataManager::GetUnUsingWeapons(Class classType) const {
    return UnUsing(GetItems(classType, EquipmentType::WEAPON));
}
std::vector<EquipItemData*> EquipmentDataManager::GetUnUsingHelmets(Class classType) const {
    return UnUsing(GetItems(classType, EquipmentType::HELMET));
}
std::vector<EquipItemData*> EquipmentDataManager::GetUnUsingArmors(Class classType) const {
    return UnUsing(GetItems(classType, EquipmentType::ARMOR));
}
std::vector<EquipItemData*> EquipmentDataManager::GetUnUsingBoots(Class classType) const {
    return UnUsing(GetItems(classType, EquipmentType::BOOTS));
}

// Compares race match, level, rarity and rank in that order, and a later one counts when the
// earlier ones tie. A level 1 item of the wanted race beats a level 9 item of another.
// m_SelectedBestRace must be set before the call. Two items equal in all of these give false both
// ways, as the standard algorithms require of an ordering.
bool EquipmentDataManager::IsBetter(const EquipItemData& x, const EquipItemData& y) const {
    const bool xRace = x.rc == m_SelectedBestRace;
    const bool yRace = y.rc == m_SelectedBestRace;
    if (xRace != yRace) return xRace;
    if (x.l != y.l) return x.l > y.l;
    if (x.GetRarity() != y.GetRarity()) return x.GetRarity() > y.GetRarity();
    if (x.r != y.r) return x.r > y.r;
    return x.rc > y.rc;
}

EquipItemData* EquipmentDataManager::GetBestItem(EquipmentType et, const HeroProfileData& hero) {
    if (KindList(et) == nullptr) return nullptr;
    // IsBetter reads this member, so it is set before the comparison below.
    m_SelectedBestRace = hero.GetRace();
    std::vector<EquipItemData*> candidates = UnUsing(GetItems(hero.clt, et));
    // UnUsing drops items in use, so the hero's own one is added back to compete with the free
    // ones.
    if (EquipItemData* worn = GetItemOfKind(hero.GetEquippedItemID(et), et)) candidates.push_back(worn);
    if (candidates.empty()) return nullptr;
    // With IsBetter as the "less than", the minimum is the best item; among equals the earliest
    // candidate wins.
    return *std::min_element(candidates.begin(), candidates.end(),
                             [this](const EquipItemData* x, const EquipItemData* y) { return IsBetter(*x, *y); });
}

void EquipmentDataManager::EquipItem(EquipItemData& item, HeroProfileData& hero) {
    // The previous item is freed before the new one is marked. When both are the same item, the
    // reverse order would leave it worn by the hero but flagged as free.
    if (EquipItemData* previous = GetItemOfKind(hero.GetEquippedItemID(item.et), item.et)) previous->UnUse();
    item.Use(&hero);
    // Comes last: it stores the id and rebuilds the hero's equipment sums.
    hero.EquipItem(item.iv, item.et);
}

void EquipmentDataManager::UnEquipItem(EquipmentType et, HeroProfileData& hero) {
    // The worn item has to be looked up while the hero's slot still holds its id.
    if (EquipItemData* worn = GetItemOfKind(hero.GetEquippedItemID(et), et)) worn->UnUse();
    hero.UnEquipItem(et);
}

void EquipmentDataManager::AutoEquipItems(HeroProfileData& hero) {
    for (EquipmentType et : {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR, EquipmentType::BOOTS})
        if (EquipItemData* best = GetBestItem(et, hero)) EquipItem(*best, hero);
}

namespace {

// The kind lists and class groups are not saved; Load builds them again from `eq`.
constexpr SaveKey<EquipmentDataManager> kEquipmentKeys[] = {
    Key<&EquipmentDataManager::eq>("eq", SaveKind::List),
    Key<&EquipmentDataManager::nid>("nid", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const EquipmentDataManager& manager) {
    out = WriteKeys(manager, SaveKeys<EquipmentDataManager>(kEquipmentKeys));
}

void from_json(const nlohmann::json& in, EquipmentDataManager& manager) {
    ReadKeys(in, manager, SaveKeys<EquipmentDataManager>(kEquipmentKeys));
}

}  // namespace quintet
