#pragma once

#include "core/Enums.h"
#include "data/EquipItemConfigData.h"
#include "data/StatConfig.h"

#include <nlohmann/json_fwd.hpp>

namespace quintet {

class HeroProfileData;

// One owned piece of equipment. The inventory (EquipmentDataManager) owns every item; a hero
// that equips one is linked here as its owner, without ownership. Heroes are never deleted
// while the inventory lives, so the owner link stays valid.
class EquipItemData {
public:
    EquipItemData() = default;
    virtual ~EquipItemData() = default;
    EquipItemData(const EquipItemData&) = default;
    EquipItemData& operator=(const EquipItemData&) = default;

    int iv = 0;  // inventory id, unique in the save
    int id = 0;  // config id within the table of its kind
    int l = 0;   // level
    int r = 1;   // rank (stars), 1 to 5
    int p = 0;   // fuse points carried over
    Race rc = Race::NONE;
    EquipmentType et = EquipmentType::NONE;

    static constexpr int kMaxRank = 5;

    void Init(int inventoryID, int configID, EquipmentType type, Race race, int level, int rank);
    // Binds the config from (id, et).
    void Load();

    // One level up or down, without bounds; the owner's figures follow.
    void LevelUp();
    void LevelDown();
    // Spends `points` (carried plus fused) on rank steps at the next rank's cost; the rest stays.
    void RankUp(int points);
    void UpdateOwnerStat();

    StatType GetStatType1() const;
    StatType GetStatType2() const;
    float GetValue1(int level, int rank, Race race) const;
    float GetValue2(int level, int rank, Race race) const;
    float GetValue1(Race race) const { return GetValue1(l, r, race); }
    float GetValue2(Race race) const { return GetValue2(l, r, race); }
    StatConfig GetStat1(Race race) const { return {GetStatType1(), GetValue1(race), 0.0f}; }
    StatConfig GetStat2(Race race) const { return {GetStatType2(), GetValue2(race), 0.0f}; }

    Rarity GetRarity() const;
    Class GetClass() const;
    // nullptr when the table of its kind has no such row.
    const EquipItemConfigData* GetEquipItemConfigData() const;

    void Use(HeroProfileData* hero);
    void UnUse();
    bool IsUsing() const { return m_IsUsing; }
    HeroProfileData* GetOwner() const { return m_Owner; }

private:
    StatConfig Line(std::size_t index) const;
    float LineValue(std::size_t index, int level, int rank, Race race) const;

    bool m_IsUsing = false;
    HeroProfileData* m_Owner = nullptr;
    mutable const EquipItemConfigData* m_ConfigData = nullptr;
};

void to_json(nlohmann::ordered_json& out, const EquipItemData& item);
void from_json(const nlohmann::json& in, EquipItemData& item);

}  // namespace quintet
