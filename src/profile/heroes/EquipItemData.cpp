/*
 * Keeps one item's saved numbers and works out its two stat lines from them and the config row
 * found by (id, et). A change of level or rank ends in UpdateOwnerStat, which makes the wearing
 * hero rebuild its equipment sums and then announces the change. An item without an owner changes
 * silently.
 */
#include "profile/heroes/EquipItemData.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

void EquipItemData::Init(int inventoryID, int configID, EquipmentType type, Race race, int level, int rank) {
    iv = inventoryID;
    id = configID;
    et = type;
    rc = race;
    l = level;
    r = rank;
    p = 0;
    Load();
}

void EquipItemData::Load() { m_ConfigData = ProfileTables().GetEquipItemConfigData(id, et); }

void EquipItemData::LevelUp() {
    ++l;
    UpdateOwnerStat();
}

void EquipItemData::LevelDown() {
    --l;
    UpdateOwnerStat();
}

// The cost is looked up once, so the steps of one call share it. With cost 10, rank 2 and 35
// points the item reaches rank 5 and keeps 5.
void EquipItemData::RankUp(int points) {
    const int cost = ProfileTables().GetFuseCost(GetRarity(), r + 1);
    // A missing cost row reads as 0; it must not hand out free ranks.
    if (cost > 0) {
        while (points >= cost && r < kMaxRank) {
            points -= cost;
            ++r;
        }
    }
    // Replaces p instead of adding to it, because `points` already holds the carried ones.
    p = points;
    UpdateOwnerStat();
}

void EquipItemData::UpdateOwnerStat() {
    if (m_Owner == nullptr) return;
    m_Owner->UpdateEquipItemStatBonus();
    EventManager::TriggerEvent(Messages::UpdateHero);
}

StatConfig EquipItemData::Line(std::size_t index) const {
    const EquipItemConfigData* config = GetEquipItemConfigData();
    if (config == nullptr || index >= config->statConfigs.size()) return {};
    return config->statConfigs[index];
}

// The level and race percentages add up and apply to the grown value, the rank percentage to the
// ungrown line value. Grown 150, line value 100, level 10, matching race and a rank sum of 20 give
// 150 + 90 + 20 = 260.
float EquipItemData::LineValue(std::size_t index, int level, int rank, Race race) const {
    const StatConfig line = Line(index);
    const float grown = line.GetValue(level);
    float levelBonus = 0.0f;
    // The tiers replace each other: level 15 gives 60, not 10 + 30 + 60.
    if (level >= 15) levelBonus = 60.0f;
    else if (level >= 10) levelBonus = 30.0f;
    else if (level >= 5) levelBonus = 10.0f;
    const float raceBonus = race == rc ? 30.0f : 0.0f;
    float rankBonus = 0.0f;
    for (int k = 1; k <= rank; ++k) rankBonus += EquipmentTables::GetBonusItemByRank(k);
    return grown + grown * (levelBonus + raceBonus) / 100.0f + line.value * rankBonus / 100.0f;
}

StatType EquipItemData::GetStatType1() const { return Line(0).statType; }
StatType EquipItemData::GetStatType2() const { return Line(1).statType; }
float EquipItemData::GetValue1(int level, int rank, Race race) const { return LineValue(0, level, rank, race); }
float EquipItemData::GetValue2(int level, int rank, Race race) const { return LineValue(1, level, rank, race); }

Rarity EquipItemData::GetRarity() const {
    const EquipItemConfigData* config = GetEquipItemConfigData();
    return config != nullptr ? config->rarity : Rarity::NONE;
}

Class EquipItemData::GetClass() const {
    const EquipItemConfigData* config = GetEquipItemConfigData();
    return config != nullptr ? config->classType : Class::NONE;
}

const EquipItemConfigData* EquipItemData::GetEquipItemConfigData() const {
    // A failed lookup leaves the pointer null, so the next call tries again.
    if (m_ConfigData == nullptr) m_ConfigData = ProfileTables().GetEquipItemConfigData(id, et);
    return m_ConfigData;
}

// Sets just the item's side of the link; the hero's slot id is stored by
// HeroProfileData::EquipItem.
void EquipItemData::Use(HeroProfileData* hero) {
    m_Owner = hero;
    m_IsUsing = true;
}

void EquipItemData::UnUse() {
    m_Owner = nullptr;
    m_IsUsing = false;
}

namespace {

using E = EquipItemData;

// The owner link and the in-use flag are not saved; a hero sets them again when it rebuilds its
// equipment sums.
constexpr SaveKey<EquipItemData> kItemKeys[] = {
    Key<&E::iv>("iv", SaveKind::Number), Key<&E::id>("id", SaveKind::Number), Key<&E::l>("l", SaveKind::Number),
    Key<&E::r>("r", SaveKind::Number),   Key<&E::p>("p", SaveKind::Number),   Key<&E::rc>("rc", SaveKind::Number),
    Key<&E::et>("et", SaveKind::Number),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const EquipItemData& item) { out = WriteKeys(item, SaveKeys<E>(kItemKeys)); }

void from_json(const nlohmann::json& in, EquipItemData& item) { ReadKeys(in, item, SaveKeys<E>(kItemKeys)); }

}  // namespace quintet
