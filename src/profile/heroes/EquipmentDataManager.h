#pragma once

#include "core/Enums.h"
#include "profile/heroes/ClassEquipmentGroup.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/faces/EquipmentLookup.h"

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

class HeroProfileData;

// The equipment inventory. `eq` owns every item, each on the heap so that no list's growth
// moves a live item; the kind lists and class groups hold the same items without ownership.
class EquipmentDataManager final : public EquipmentLookup {
public:
    std::vector<std::unique_ptr<EquipItemData>> eq;  // every owned item, in the order gained
    int nid = 0;                                      // last inventory id handed out

    EquipmentDataManager() = default;
    EquipmentDataManager(EquipmentDataManager&&) = default;
    EquipmentDataManager& operator=(EquipmentDataManager&&) = default;

    // Re-types every item read from the save by its kind and rebuilds the lists.
    void Load();

    // nullptr (logged) when the kind's table has no such row; nothing is added then.
    EquipItemData* AddNewWeaponItem(int configID, Race race);
    EquipItemData* AddNewHelmetItem(int configID, Race race);
    EquipItemData* AddNewArmorItem(int configID, Race race);
    EquipItemData* AddNewBootsItem(int configID, Race race);
    EquipItemData* AddNewItem(int configID, EquipmentType et, Race race);
    void RemoveEquipmentItem(int inventoryID, EquipmentType et);

    EquipItemData* GetItem(int inventoryID) const;
    EquipItemData* GetWeapon(int inventoryID) const override { return Find(m_WeaponData, inventoryID); }
    EquipItemData* GetHelmet(int inventoryID) const override { return Find(m_HelmetData, inventoryID); }
    EquipItemData* GetArmor(int inventoryID) const override { return Find(m_ArmorData, inventoryID); }
    EquipItemData* GetBoots(int inventoryID) const override { return Find(m_BootsData, inventoryID); }
    EquipItemData* GetItemOfKind(int inventoryID, EquipmentType et) const;

    // New lists; changing them changes no inventory list.
    std::vector<EquipItemData*> GetItems(EquipmentType et) const;
    std::vector<EquipItemData*> GetItems(Class classType, EquipmentType et) const;
    std::vector<EquipItemData*> GetUnUsingItems() const;
    std::vector<EquipItemData*> GetUnUsingItems(Class classType) const;
    std::vector<EquipItemData*> GetUnUsingWeapons(Class classType) const;
    std::vector<EquipItemData*> GetUnUsingHelmets(Class classType) const;
    std::vector<EquipItemData*> GetUnUsingArmors(Class classType) const;
    std::vector<EquipItemData*> GetUnUsingBoots(Class classType) const;

    // The best item of that kind for the hero among its class's free items and its own.
    EquipItemData* GetBestItem(EquipmentType et, const HeroProfileData& hero);

    // The hero wears `item` in the slot of the item's kind; its previous item there is freed.
    void EquipItem(EquipItemData& item, HeroProfileData& hero);
    void UnEquipItem(EquipmentType et, HeroProfileData& hero);
    // Weapon, helmet, armour, boots: the best of each is worn.
    void AutoEquipItems(HeroProfileData& hero);

private:
    static EquipItemData* Find(const std::vector<EquipItemData*>& list, int inventoryID);
    static std::unique_ptr<EquipItemData> MakeKind(EquipmentType et);
    std::vector<EquipItemData*>* KindList(EquipmentType et);
    const std::vector<EquipItemData*>* KindList(EquipmentType et) const;
    static std::vector<EquipItemData*>* GroupKindList(ClassEquipmentGroup& group, EquipmentType et);
    ClassEquipmentGroup* Group(Class classType);
    const ClassEquipmentGroup* Group(Class classType) const;
    void AddToLists(EquipItemData& item);
    static std::vector<EquipItemData*> UnUsing(const std::vector<EquipItemData*>& list);
    bool IsBetter(const EquipItemData& x, const EquipItemData& y) const;

    std::vector<EquipItemData*> m_WeaponData;
    std::vector<EquipItemData*> m_HelmetData;
    std::vector<EquipItemData*> m_ArmorData;
    std::vector<EquipItemData*> m_BootsData;
    ClassEquipmentGroup m_WarriorEquipItem;
    ClassEquipmentGroup m_RangerEquipItem;
    ClassEquipmentGroup m_MageEquipItem;
    ClassEquipmentGroup m_PriestEquipItem;
    Race m_SelectedBestRace = Race::NONE;
};

void to_json(nlohmann::ordered_json& out, const EquipmentDataManager& manager);
// Items are read as plain records; Load re-types them.
void from_json(const nlohmann::json& in, EquipmentDataManager& manager);

}  // namespace quintet
