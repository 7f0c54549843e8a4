#pragma once

#include <map>
#include <vector>

#include "core/ChanceTable.h"
#include "core/Enums.h"
#include "data/BoosterType.h"
#include "data/BoxRewardPackage.h"
#include "data/BoxType.h"
#include "data/DataText.h"
#include "data/ItemDropRate.h"
#include "data/MissingKeyLog.h"
#include "data/SpinPackage.h"

namespace quintet {

// What random rewards contain: equipment drop rarities by tier, the six box tables,
// the lucky wheel, and the built-in box prices, ad-offer amounts and booster bonuses.
// The tables hold rows and weights only; their users make the rolls.
class DropTables {
public:
    void LoadCampaignDropRate(const DataText& data);
    void LoadBossDropRate(const DataText& data);
    // The six box tables, in the order "NormalBox", "RareBox", "EpicBox",
    // "GoldNormalBox", "GoldRareBox", "GoldEpicBox".
    void LoadBoxChance(const DataText& data);
    void LoadSpinPackage(const DataText& data);

    // A tier past the last row uses the last row, one below the first the first;
    // nullptr only when the table is empty.
    const ItemDropRate* GetCampaignDropRate(int tier) const;
    const ItemDropRate* GetBossDropRate(int tier) const;

    // New lists of the shared rows, in row order.
    std::vector<const BoxRewardPackage*> GetCommonBoxRewards() const;
    std::vector<const BoxRewardPackage*> GetRareBoxRewards() const;
    std::vector<const BoxRewardPackage*> GetEpicBoxRewards() const;
    std::vector<const BoxRewardPackage*> GetGoldCommonBoxRewards() const;
    std::vector<const BoxRewardPackage*> GetGoldRareBoxRewards() const;
    std::vector<const BoxRewardPackage*> GetGoldEpicBoxRewards() const;
    std::vector<const SpinPackage*> GetSpinePackages() const;

    static int GetBoxGemPrice(BoxType type);
    static int GetBoxGemPriceX10(BoxType type);
    static ChanceTable<Rarity> GetEquipBoxRarityChance();
    // Stages past 8 get the stage-8 amounts; stages below 1 an empty list.
    static std::vector<int> GetAdsGoldList(int stage);
    static std::vector<int> GetAdsEssenceList();
    static std::vector<int> GetAdsSpinList();
    static int GetBoosterBonusValue(BoosterType type);

    std::map<int, ItemDropRate> m_CampaignDropRates;
    std::map<int, ItemDropRate> m_BossDropRates;
    std::vector<BoxRewardPackage> m_NormalBoxRewardPackages;
    std::vector<BoxRewardPackage> m_RareBoxRewardPackages;
    std::vector<BoxRewardPackage> m_EpicBoxRewardPackages;
    std::vector<BoxRewardPackage> m_NormalBoxGoldRewardPackages;
    std::vector<BoxRewardPackage> m_RareBoxGoldRewardPackages;
    std::vector<BoxRewardPackage> m_EpicBoxGoldRewardPackages;
    std::vector<SpinPackage> m_SpinPackages;

private:
    static void LoadDropRate(const DataText& data, const char* tableName, std::map<int, ItemDropRate>& rows);
    static void LoadBoxRewardPackages(const DataText& data, const char* tableName,
                                      std::vector<BoxRewardPackage>& rows);

    MissingKeyLog m_MissingCampaignTiers{"CampaignDropRate"};
    MissingKeyLog m_MissingBossTiers{"BossDropRate"};
};

}  // namespace quintet
