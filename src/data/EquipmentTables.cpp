/*
 * Loads the equipment, fuse and upgrade price tables and answers lookups, random draws and cost or
 * chance questions from them. LoadEquipItem fills four dictionaries, one per equipment type, and
 * the rarity pools that point into them; the draws use the pools, the id lookups the dictionaries.
 * Upgrade chances come from fixed arrays and need no loading. Pointers handed out stay good until
 * the next LoadEquipItem.
 */
#include "data/EquipmentTables.h"

#include <cstdlib>
#include <string>

#include "data/TableLoader.h"
#include "host/log/Log.h"
#include "host/random/Random.h"

namespace quintet {

namespace {

// Success and downgrade percent by target level 0..15; every other level (a negative
// one included, as the level is read unsigned) takes the last column.
constexpr int kUpgradeSuccess[] = {100, 100, 99, 95, 90, 80, 70, 60, 50, 35, 20, 15, 12, 10, 8, 5};
// What the two arrays leave of 100 is the share of no change: at level 8, 50 up and 25 down leave
// 25.
constexpr int kUpgradeDowngrade[] = {0, 0, 0, 0, 0, 0, 0, 0, 25, 25, 30, 30, 30, 30, 30, 35};
constexpr unsigned kLastChanceLevel = 15;

unsigned ChanceIndex(int level) {
    const auto index = static_cast<unsigned>(level);
    return index > kLastChanceLevel ? kLastChanceLevel : index;
}

template <class Config>
const Config* FindIn(const std::map<int, Config>& rows, int id) {
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

void EquipmentTables::LoadFuseCost(const DataText& data) {
    m_FuseCosts.clear();
    LoadTable(data, "FuseCost", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        // The id is read but not kept, as GetFuseCost finds rows by rarity and rank.
        row.Int("ID");
        FuseCost cost;
        cost.rarity = static_cast<Rarity>(row.Int("Rarity", 1));
        cost.rank = row.Int("Rank", 0);
        cost.cost = row.Int("Cost", 0);
        m_FuseCosts.push_back(cost);
    });
}

void EquipmentTables::LoadFuseValue(const DataText& data) {
    m_FuseDataConfigs.clear();
    LoadTable(data, "Fuse", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        row.Int("ID");
        FuseDataConfig fuse;
        fuse.rarity = static_cast<Rarity>(row.Int("Rarity", 1));
        fuse.rank = row.Int("Rank", 0);
        fuse.rarityValue = row.Int("RarityValue", 0);
        fuse.rankBonus = row.Int("RankBonus", 0);
        fuse.levelBonus = row.Int("LevelBonus", 0);
        m_FuseDataConfigs.push_back(fuse);
    });
}

EquipItemConfigData EquipmentTables::ReadItemRow(const TableRow& row, EquipmentType type) {
    EquipItemConfigData item;
    item.id = row.Int("ID");
    item.equipmentType = type;
    item.classType = static_cast<Class>(row.Int("Class", 0));
    item.rarity = static_cast<Rarity>(row.Int("Rarity", 1));
    const float value1 = row.Decimal("Value1");
    const float value2 = row.Decimal("Value2");
    item.statConfigs = {
        StatConfig{row.Stat("Stat1"), value1, value1 / 10.0f},
        StatConfig{row.Stat("Stat2"), value2, 0.0f},
    };
    return item;
}

// Loads one type's table into its dictionary and adds each accepted row to the pool of its rarity.
// The dictionary is emptied first, which would leave old pool entries pointing at destroyed rows,
// so the caller must have cleared the pools.
template <class Config>
void EquipmentTables::LoadItemTable(const DataText& data, const char* tableName, EquipmentType type,
                                    std::map<int, Config>& rows) {
    rows.clear();
    LoadTable(data, tableName, kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        Config config;
        // Only the shared base part is filled; whatever Config adds keeps its defaults.
        static_cast<EquipItemConfigData&>(config) = ReadItemRow(row, type);
        auto [it, added] = rows.emplace(config.id, std::move(config));
        // On a repeat, the iterator stands on the earlier row, which stays; the throw keeps the
        // pool from listing that row twice.
        if (!added) throw TableError("repeated ID " + std::to_string(it->first) + " in " + tableName);
        // Map elements keep their address, so the pointer holds through later inserts.
        m_AllEquipItemPools[it->second.rarity].push_back(&it->second);
    });
}

void EquipmentTables::LoadEquipItem(const DataText& data, const GameTextSource& texts) {
    m_Texts = &texts;
    // Cleared once, ahead of the four loads: the pools mix the types, so clearing them in between
    // would drop the items loaded so far.
    m_AllEquipItemPools.clear();
    LoadItemTable(data, "ItemWeapon", EquipmentType::WEAPON, m_WeaponItemConfigDatas);
    LoadItemTable(data, "ItemHelmet", EquipmentType::HELMET, m_HelmetItemConfigDatas);
    LoadItemTable(data, "ItemArmor", EquipmentType::ARMOR, m_ArmorItemConfigDatas);
    LoadItemTable(data, "ItemBoost", EquipmentType::BOOTS, m_BoostItemConfigDatas);
}

void EquipmentTables::LoadUpgradeItemPrice(const DataText& data) {
    m_UpgradeItemPrices.clear();
    m_MissingUpgradeLevels.Clear();
    LoadTable(data, "UpgradeItemPrice", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        UpgradeItemCost cost;
        cost.level = row.Int("Level");
        cost.gold = row.Amount("Gold", BigNumber(1));
        cost.essence = row.Amount("Essence", BigNumber(1));
        if (!m_UpgradeItemPrices.emplace(cost.level, cost).second)
            throw TableError("repeated Level " + std::to_string(cost.level));
    });
}

const WeaponItemConfigData* EquipmentTables::GetWeaponItemConfigData(int id) const {
    return FindIn(m_WeaponItemConfigDatas, id);
}

const HelmetItemConfigData* EquipmentTables::GetHelmetItemConfigData(int id) const {
    return FindIn(m_HelmetItemConfigDatas, id);
}

const ArmorItemConfigData* EquipmentTables::GetArmorItemConfigData(int id) const {
    return FindIn(m_ArmorItemConfigDatas, id);
}

const BoostItemConfigData* EquipmentTables::GetBoostItemConfigData(int id) const {
    return FindIn(m_BoostItemConfigDatas, id);
}

// The type picks the dictionary, as one id can exist in several of them.
const EquipItemConfigData* EquipmentTables::GetEquipItemConfigData(int id, EquipmentType type) const {
    switch (type) {
        case EquipmentType::HELMET: return GetHelmetItemConfigData(id);
        case EquipmentType::ARMOR: return GetArmorItemConfigData(id);
        case EquipmentType::BOOTS: return GetBoostItemConfigData(id);
        case EquipmentType::WEAPON: return GetWeaponItemConfigData(id);
        default: return nullptr;
    }
}

const EquipItemConfigData* EquipmentTables::GetEquipItemConfigData(int id, Item kind) const {
    switch (kind) {
        case Item::WEAPON_ITEM: return GetWeaponItemConfigData(id);
        case Item::HELMET_ITEM: return GetHelmetItemConfigData(id);
        case Item::ARMOR_ITEM: return GetArmorItemConfigData(id);
        case Item::BOOTS_ITEM: return GetBoostItemConfigData(id);
        default: return nullptr;
    }
}

const std::vector<const EquipItemConfigData*>& EquipmentTables::GetEquipItemPool(Rarity rarity) const {
    // Static, because the function returns a reference, which must outlive the call.
    static const std::vector<const EquipItemConfigData*> kNoItems;
    auto it = m_AllEquipItemPools.find(rarity);
    if (it != m_AllEquipItemPools.end()) return it->second;
    host::Log::Error("No equipment of rarity " + std::to_string(static_cast<int>(rarity)));
    return kNoItems;
}

// Finds the pool whose rarity value is nearest and draws from it. With pools 2 and 4 and a wish
// for 3, both are 1 away; 2 comes first and 4 is not strictly nearer, so 2 is used. An exact match
// has distance 0 and wins.
const EquipItemConfigData* EquipmentTables::GetRandomItemByRarity(Rarity rarity) const {
    const std::vector<const EquipItemConfigData*>* pool = nullptr;
    int bestDistance = 0;
    for (const auto& [poolRarity, items] : m_AllEquipItemPools) {
        if (items.empty()) continue;
        const int distance = std::abs(static_cast<int>(poolRarity) - static_cast<int>(rarity));
        // Pools are visited in rising rarity, so a tie keeps the lower one.
        if (pool == nullptr || distance < bestDistance) {
            pool = &items;
            bestDistance = distance;
        }
    }
    if (pool == nullptr) {
        host::Log::Error("No equipment to draw from");
        return nullptr;
    }
    if (bestDistance != 0)
        host::Log::Warning("No equipment of rarity " + std::to_string(static_cast<int>(rarity)) +
                           "; drawing from rarity " +
                           std::to_string(static_cast<int>(pool->front()->rarity)));
    // The size is passed as the upper bound, so this relies on Range leaving that bound out.
    return (*pool)[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(pool->size())))];
}

// Values from UNCOMMON to LEGEND pick consecutive texts, value 3 for example text 255; the others
// share text 253. The name is empty until LoadEquipItem has set m_Texts.
std::string EquipmentTables::GetRarityName(Rarity rarity) const {
    if (m_Texts == nullptr) return "";
    const int value = static_cast<int>(rarity);
    if (rarity >= Rarity::UNCOMMON && rarity <= Rarity::LEGEND) return m_Texts->GameText(252 + value);
    return m_Texts->GameText(253);
}

std::string EquipmentTables::GetEquipmentName(EquipmentType type) const {
    if (m_Texts == nullptr) return "";
    switch (type) {
        case EquipmentType::HELMET: return m_Texts->GameText(327);
        case EquipmentType::ARMOR: return m_Texts->GameText(328);
        case EquipmentType::BOOTS: return m_Texts->GameText(329);
        case EquipmentType::WEAPON: return m_Texts->GameText(326);
        default: return "";
    }
}

float EquipmentTables::GetUpgradeItemGoldFactor(Rarity rarity) {
    switch (rarity) {
        case Rarity::UNCOMMON: return 1.2f;
        case Rarity::RARE: return 1.5f;
        case Rarity::EPIC: return 1.8f;
        case Rarity::LEGEND: return 2.0f;
        default: return 1.0f;
    }
}

// Scales the level's gold by rarity: a row of 200 costs an EPIC item about 360.
BigNumber EquipmentTables::GetUpgradeItemGoldCost(int level, Rarity rarity) const {
    const UpgradeItemCost* cost = m_MissingUpgradeLevels.Find(m_UpgradeItemPrices, level);
    if (cost == nullptr) return BigNumber(0);
    return cost->gold * BigNumber(GetUpgradeItemGoldFactor(rarity));
}

// Rarity plays no part in the essence, unlike in the gold.
BigNumber EquipmentTables::GetUpgradeEquipItemEssence(int level) const {
    const UpgradeItemCost* cost = m_MissingUpgradeLevels.Find(m_UpgradeItemPrices, level);
    return cost == nullptr ? BigNumber(0) : cost->essence;
}

int EquipmentTables::GetUpgradeEquipItemChance(int level) {
    return kUpgradeSuccess[ChanceIndex(level)];
}

int EquipmentTables::GetDowngradeEquipItemChance(int level) {
    return kUpgradeDowngrade[ChanceIndex(level)];
}

// The outcome 0 takes the remainder. At level 10 the weights are 20 up, 50 unchanged and 30 down;
// with a lucky stone they are 35, 35 and 30, so the stone's 15 come out of the unchanged share.
ChanceTable<int> EquipmentTables::GetUpgradeItemChanceTable(int level, bool useLuckyStone) {
    const int success = GetUpgradeEquipItemChance(level) + (useLuckyStone ? 15 : 0);
    const int down = GetDowngradeEquipItemChance(level);
    ChanceTable<int> table;
    table.AddItem(1, success);
    table.AddItem(0, 100 - down - success);
    table.AddItem(-1, down);
    return table;
}

// The price is 1 from level 0 to 10 and 2 outside that range, below 0 included.
int EquipmentTables::GetUpgradeLuckyStonePrice(int level) {
    return level >= 0 && level <= 10 ? 1 : 2;
}

// From rank 2 to 5 the bonus is five times the rank; rank 1 and ranks past 5 get none.
float EquipmentTables::GetBonusItemByRank(int rank) {
    switch (rank) {
        case 2: return 10.0f;
        case 3: return 15.0f;
        case 4: return 20.0f;
        case 5: return 25.0f;
        default: return 0.0f;
    }
}

// The loader accepts repeated pairs of rarity and rank, and this scan then returns the first. An
// unlisted pair gives 0, which a caller cannot tell from a listed cost of 0.
int EquipmentTables::GetFuseCost(Rarity rarity, int rank) const {
    for (const FuseCost& cost : m_FuseCosts)
        if (cost.rarity == rarity && cost.rank == rank) return cost.cost;
    return 0;
}

// Picks the row as GetFuseCost does and lets it work out the value for the level.
int EquipmentTables::GetFuseValue(Rarity rarity, int rank, int level) const {
    for (const FuseDataConfig& fuse : m_FuseDataConfigs)
        if (fuse.rarity == rarity && fuse.rank == rank) return fuse.GetFuseValue(level);
    return 0;
}

}  // namespace quintet
