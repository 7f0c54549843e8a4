#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/DataText.h"
#include "data/GameTextSource.h"
#include "data/HeroSkillDataConfig.h"
#include "data/HeroSkillPrice.h"
#include "data/HeroSkillRequireLevel.h"
#include "data/MissingKeyLog.h"
#include "data/SkillDataConfig.h"
#include "data/WeaponTables.h"

#include <map>
#include <memory>
#include <vector>

namespace quintet {

// The heroes' skills with their level requirements and prices, and the four classes'
// talent trees with their gold prices.
class SkillTables {
public:
    static constexpr int kSkillSlotCount = HeroSkillRequireLevel::kSlotCount;

    // "HeroSkill": the hero weapon tables must be loaded first (skills fire their weapons).
    void LoadHeroSkill(const DataText& source, const WeaponTables& weapons, const GameTextSource& texts);
    // "HeroSkillRequiredLevel".
    void LoadHeroSkillRequiredLevels(const DataText& source);
    // "HeroSkillPrice": the row's position in the table is the skill level it prices.
    void LoadHeroSkillPrice(const DataText& source);
    // "WarriorSkill", "RangerSkill", "MageSkill", "PriestSkill".
    void LoadSkill(const DataText& source, const GameTextSource& texts);

    // An active kind when skillType is not 0 and the class is one of the four; else plain.
    static std::unique_ptr<HeroSkillDataConfig> CreateHeroSkillData(int skillType, Class classType);

    // nullptr when absent.
    const HeroSkillDataConfig* GetHeroSkillDataConfig(int heroSkillId) const;
    // The hero level `slot` needs for `skillLevel`; a level past the table reads the last row.
    int GetRequireLevelSkillHero(int skillLevel, int slot) const;
    // The gold for `level` of `slot`; 0 for a slot outside 1..5.
    BigNumber GetUpgradeHeroSkillPrice(int slot, int level) const;

    // The class's talent table itself; nullptr for a class outside 1..4.
    const std::map<int, SkillDataConfig>* GetSkillTreeConfigs(Class classType) const;
    // nullptr for an id the class's table lacks or a class outside 1..4.
    const SkillDataConfig* GetSkillDataConfig(int nodeId, Class classType) const;
    // The gold for `point` of a node in tree row 1, 2 or 3; 0 for any other row.
    static BigNumber GetUpgradeSkillGoldPrice(int row, int point);
    static BigNumber GenerateSkillTreePrice(int point, BigNumber base, BigNumber increase, BigNumber increase2);

    // The containers; callers read them through the lookups above.
    std::map<int, std::unique_ptr<HeroSkillDataConfig>> m_HeroSkillDataConfig;
    std::map<int, HeroSkillRequireLevel> m_HeroSkillRequiredLevels;
    std::map<int, HeroSkillPrice> m_HeroSkillPrices;
    std::map<int, SkillDataConfig> m_WarriorSkillConfig;
    std::map<int, SkillDataConfig> m_RangerSkillConfig;
    std::map<int, SkillDataConfig> m_MageSkillConfig;
    std::map<int, SkillDataConfig> m_PriestSkillConfig;

private:
    MissingKeyLog m_MissingRequiredLevel{"HeroSkillRequiredLevel"};
};

}  // namespace quintet
