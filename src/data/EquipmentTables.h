#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/ChanceTable.h"
#include "core/Enums.h"
#include "data/ArmorItemConfigData.h"
#include "data/BoostItemConfigData.h"
#include "data/DataText.h"
#include "data/FuseCost.h"
#include "data/FuseDataConfig.h"
#include "data/GameTextSource.h"
#include "data/HelmetItemConfigData.h"
#include "data/MissingKeyLog.h"
#include "data/UpgradeItemCost.h"
#include "data/WeaponItemConfigData.h"

namespace quintet {

class TableRow;

// The equipment rows, their rarity pools, and what upgrading and fusing an item costs
// and gives. The pools point into the four item dictionaries; both are rebuilt together.
class EquipmentTables {
public:
    EquipmentTables() = default;
    // The pools point into this object's own dictionaries.
    EquipmentTables(const EquipmentTables&) = delete;
    EquipmentTables& operator=(const EquipmentTables&) = delete;

    void LoadFuseCost(const DataText& data);
    void LoadFuseValue(const DataText& data);
    // `texts` serves the rarity and equipment names and must outlive these tables.
    void LoadEquipItem(const DataText& data, const GameTextSource& texts);
    void LoadUpgradeItemPrice(const DataText& data);

    const WeaponItemConfigData* GetWeaponItemConfigData(int id) const;
    const HelmetItemConfigData* GetHelmetItemConfigData(int id) const;
    const ArmorItemConfigData* GetArmorItemConfigData(int id) const;
    const BoostItemConfigData* GetBoostItemConfigData(int id) const;
    // nullptr for an absent id or a type (or reward kind) that is not equipment.
    const EquipItemConfigData* GetEquipItemConfigData(int id, EquipmentType type) const;
    const EquipItemConfigData* GetEquipItemConfigData(int id, Item kind) const;

    // Empty (and logged) when no row has that rarity.
    const std::vector<const EquipItemConfigData*>& GetEquipItemPool(Rarity rarity) const;
    // A uniformly random row of the rarity; a rarity without rows draws from the nearest
    // rarity that has some (the lower one on a tie). nullptr only when no item loaded.
    const EquipItemConfigData* GetRandomItemByRarity(Rarity rarity) const;

    std::string GetRarityName(Rarity rarity) const;
    std::string GetEquipmentName(EquipmentType type) const;

    // Asked with the level the item would reach. A level past the last row prices as the
    // last row; zero only when the table is empty.
    BigNumber GetUpgradeItemGoldCost(int level, Rarity rarity) const;
    BigNumber GetUpgradeEquipItemEssence(int level) const;
    static int GetUpgradeEquipItemChance(int level);
    static int GetDowngradeEquipItemChance(int level);
    // The outcomes 1 (up), 0 (no change) and -1 (down) of one try. A lucky stone adds 15
    // to the up weight only; the down weight stays, as the upgrade screen's roll expects.
    static ChanceTable<int> GetUpgradeItemChanceTable(int level, bool useLuckyStone);
    static int GetUpgradeLuckyStonePrice(int level);
    static float GetBonusItemByRank(int rank);
    static float GetUpgradeItemGoldFactor(Rarity rarity);

    int GetFuseCost(Rarity rarity, int rank) const;
    int GetFuseValue(Rarity rarity, int rank, int level) const;

    std::map<int, WeaponItemConfigData> m_WeaponItemConfigDatas;
    std::map<int, HelmetItemConfigData> m_HelmetItemConfigDatas;
    std::map<int, ArmorItemConfigData> m_ArmorItemConfigDatas;
    std::map<int, BoostItemConfigData> m_BoostItemConfigDatas;
    std::map<Rarity, std::vector<const EquipItemConfigData*>> m_AllEquipItemPools;
    std::map<int, UpgradeItemCost> m_UpgradeItemPrices;
    std::vector<FuseCost> m_FuseCosts;
    std::vector<FuseDataConfig> m_FuseDataConfigs;

private:
    template <class Config>
    void LoadItemTable(const DataText& data, const char* tableName, EquipmentType type,
                       std::map<int, Config>& rows);
    static EquipItemConfigData ReadItemRow(const TableRow& row, EquipmentType type);

    const GameTextSource* m_Texts = nullptr;
    MissingKeyLog m_MissingUpgradeLevels{"UpgradeItemPrice"};
};

}  // namespace quintet
