/*
 * Loads the drop, box and spin tables into members and hands out pointers to their rows, next to a
 * few fixed price and reward lists written in code. Each load first clears its own container, so a
 * reload replaces the rows instead of adding to them. That also ends the life of every pointer
 * handed out before, so callers must fetch them again after a reload. The static getters need no
 * load.
 */
#include "data/DropTables.h"

#include <string>
#include <utility>

#include "data/TableLoader.h"

namespace quintet {

namespace {

// Builds a list of pointers to the stored rows without copying them, in table order. They stay
// valid only until the vector is cleared or grows.
template <class Row>
std::vector<const Row*> Shared(const std::vector<Row>& rows) {
    std::vector<const Row*> list;
    list.reserve(rows.size());
    for (const Row& row : rows) list.push_back(&row);
    return list;
}

}  // namespace

// Reads one row per tier into a map, with one weight per rarity; the campaign and boss tables
// share this form.
void DropTables::LoadDropRate(const DataText& data, const char* tableName, std::map<int, ItemDropRate>& rows) {
    rows.clear();
    LoadTable(data, tableName, kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        static constexpr std::pair<const char*, Rarity> kColumns[] = {
            {"Common", Rarity::COMMON}, {"Uncommon", Rarity::UNCOMMON}, {"Rare", Rarity::RARE},
            {"Epic", Rarity::EPIC},     {"Legendary", Rarity::LEGEND},
        };
        const int tier = row.Int("Level");
        ItemDropRate rate;
        // A column the row lacks adds no entry at all for that rarity, rather than an entry with
        // some default weight.
        for (const auto& [column, rarity] : kColumns)
            if (row.Has(column)) rate.chanceTable.AddItem(rarity, row.Int(column));
        // emplace keeps the first row of a tier, so a repeated Level is refused by the throw and
        // does not overwrite it.
        if (!rows.emplace(tier, std::move(rate)).second)
            throw TableError("repeated Level " + std::to_string(tier) + " in " + tableName);
    });
}

void DropTables::LoadCampaignDropRate(const DataText& data) {
    // Reset together with the rows, because GetCampaignDropRate looks tiers up through this object
    // and must not answer from the previous load.
    m_MissingCampaignTiers.Clear();
    LoadDropRate(data, "CampaignDropRate", m_CampaignDropRates);
}

void DropTables::LoadBossDropRate(const DataText& data) {
    m_MissingBossTiers.Clear();
    LoadDropRate(data, "BossDropRate", m_BossDropRates);
}

// Shared by the six box tables, each with its own vector, so loading one leaves the other five
// untouched.
void DropTables::LoadBoxRewardPackages(const DataText& data, const char* tableName,
                                       std::vector<BoxRewardPackage>& rows) {
    rows.clear();
    LoadTable(data, tableName, kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        BoxRewardPackage box;
        box.id = row.Int("ID");
        const auto kind = static_cast<Item>(row.Int("Item_ID", 0));
        const int amount = row.Int("Amount", 0);
        box.chance = row.Int("Chance", 0);
        box.value = row.Int("Value", 0);
        box.itemPack = ItemPackage(kind, amount);
        // Must follow the assignment above, which replaces the whole package and would wipe an i2
        // set earlier.
        box.itemPack.i2 = box.value;
        rows.push_back(std::move(box));
    });
}

void DropTables::LoadBoxChance(const DataText& data) {
    LoadBoxRewardPackages(data, "NormalBox", m_NormalBoxRewardPackages);
    LoadBoxRewardPackages(data, "RareBox", m_RareBoxRewardPackages);
    LoadBoxRewardPackages(data, "EpicBox", m_EpicBoxRewardPackages);
    LoadBoxRewardPackages(data, "GoldNormalBox", m_NormalBoxGoldRewardPackages);
    LoadBoxRewardPackages(data, "GoldRareBox", m_RareBoxGoldRewardPackages);
    LoadBoxRewardPackages(data, "GoldEpicBox", m_EpicBoxGoldRewardPackages);
}

void DropTables::LoadSpinPackage(const DataText& data) {
    m_SpinPackages.clear();
    LoadTable(data, "SpinChance", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        SpinPackage slot;
        slot.id = row.Int("ID");
        const auto kind = static_cast<Item>(row.Int("Item_ID", 0));
        const int amount = row.Int("Amount", 0);
        // The table holds whole numbers while the slot keeps its chance as a float, hence the
        // cast.
        slot.chance = static_cast<float>(row.Int("Chance", 0));
        slot.spriteName = row.Text("SpriteName");
        slot.item = ItemPackage(kind, amount);
        m_SpinPackages.push_back(std::move(slot));
    });
}

const ItemDropRate* DropTables::GetCampaignDropRate(int tier) const {
    return m_MissingCampaignTiers.Find(m_CampaignDropRates, tier);
}

const ItemDropRate* DropTables::GetBossDropRate(int tier) const {
    return m_MissingBossTiers.Find(m_BossDropRates, tier);
}

std::vector<const BoxRewardPackage*> DropTables::GetCommonBoxRewards() const {
    return Shared(m_NormalBoxRewardPackages);
}

std::vector<const BoxRewardPackage*> DropTables::GetRareBoxRewards() const {
    return Shared(m_RareBoxRewardPackages);
}

std::vector<const BoxRewardPackage*> DropTables::GetEpicBoxRewards() const {
    return Shared(m_EpicBoxRewardPackages);
}

std::vector<const BoxRewardPackage*> DropTables::GetGoldCommonBoxRewards() const {
    return Shared(m_NormalBoxGoldRewardPackages);
}

std::vector<const BoxRewardPackage*> DropTables::GetGoldRareBoxRewards() const {
    return Shared(m_RareBoxGoldRewardPackages);
}

std::vector<const BoxRewardPackage*> DropTables::GetGoldEpicBoxRewards() const {
    return Shared(m_EpicBoxGoldRewardPackages);
}

std::vector<const SpinPackage*> DropTables::GetSpinePackages() const {
    return Shared(m_SpinPackages);
}

// RARE, EPIC and WATCH_ADS all take the default of 300.
int DropTables::GetBoxGemPrice(BoxType type) {
    switch (type) {
        case BoxType::NORMAL: return 50;
        case BoxType::HERO:
        case BoxType::EQUIPMENT: return 400;
        default: return 300;
    }
}

// Each price is nine times the single one: 50 becomes 450, 400 becomes 3600 and 300 becomes 2700.
// The numbers are written out separately, so a change to one method has to be carried over to the
// other.
int DropTables::GetBoxGemPriceX10(BoxType type) {
    switch (type) {
        case BoxType::NORMAL: return 450;
        case BoxType::HERO:
        case BoxType::EQUIPMENT: return 3600;
        default: return 2700;
    }
}

// The weights add up to 100, so each also reads as a percentage. LEGEND has no entry and cannot
// come out of this table.
ChanceTable<Rarity> DropTables::GetEquipBoxRarityChance() {
    ChanceTable<Rarity> table;
    table.AddItem(Rarity::COMMON, 20);
    table.AddItem(Rarity::UNCOMMON, 58);
    table.AddItem(Rarity::RARE, 20);
    table.AddItem(Rarity::EPIC, 2);
    return table;
}

// Returns the three amounts of a stage, counted from 1. Stage 3 reads row 2 and gives 80'000,
// 120'000 and 200'000; stage 12 is held at 8 and gives the last row.
std::vector<int> DropTables::GetAdsGoldList(int stage) {
    static constexpr int kLastStage = 8;
    static constexpr int kGold[kLastStage][3] = {
        {30'000, 60'000, 100'000},  {50'000, 100'000, 150'000}, {80'000, 120'000, 200'000},
        {120'000, 180'000, 250'000}, {150'000, 220'000, 300'000}, {180'000, 260'000, 350'000},
        {220'000, 300'000, 400'000}, {280'000, 360'000, 500'000},
    };
    // Keeps the index below from going negative; callers get an empty list for stage 0 and must
    // allow for that.
    if (stage < 1) return {};
    const auto& amounts = kGold[(stage > kLastStage ? kLastStage : stage) - 1];
    return {amounts[0], amounts[1], amounts[2]};
}

// Three entries, as many as a filled gold list has, but without a stage.
std::vector<int> DropTables::GetAdsEssenceList() {
    return {1'000, 1'000, 1'000};
}

std::vector<int> DropTables::GetAdsSpinList() {
    return {1, 1, 1};
}

// AUTO_TAP has no bonus value and falls to the default 0.
int DropTables::GetBoosterBonusValue(BoosterType type) {
    switch (type) {
        case BoosterType::DOUBLE_GOLD: return 100;
        case BoosterType::ATTACK:
        case BoosterType::ARMOR: return 25;
        default: return 0;
    }
}

}  // namespace quintet
