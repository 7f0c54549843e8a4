#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/BaseGold.h"
#include "data/DataText.h"
#include "data/HeroDataConfig.h"
#include "data/HeroPrice2.h"
#include "data/LevelRequirement.h"
#include "data/LevelSkillPoint.h"
#include "data/MissingKeyLog.h"
#include "data/faces/OwnedHeroes.h"
#include "data/SkillTables.h"
#include "data/WeaponTables.h"

#include <map>
#include <string_view>
#include <vector>

namespace quintet {

// The heroes of the four class tables, filed by class, by race and all together; the
// random hero picks of rewards; and the hero progression tables (level prices, rank
// pieces and caps, class experience, skill points by level).
class HeroTables {
public:
    using HeroList = std::vector<const HeroDataConfig*>;

    // The lists point into the dictionaries, so a copy would point into the original.
    HeroTables() = default;
    HeroTables(const HeroTables&) = delete;
    HeroTables& operator=(const HeroTables&) = delete;

    // "Warrior", "Ranger", "Mage", "Priest": hero skills and hero weapons must be loaded first.
    void LoadHeroData(const DataText& source, const SkillTables& skills, const WeaponTables& weapons);
    void LoadHeroRankRequiredPiece();
    void LoadGoldBase(const DataText& source);
    void LoadLevelSkillPoints(const DataText& source);
    void LoadHeroPrice2(const DataText& source);
    void LoadEXPRequirement(const DataText& source);

    // "human", "demon", "elf", "orc" in any letter case; any other text is HUMAN.
    static Race GetRace(std::string_view text);

    // nullptr for a class outside 1..4 or an id the class lacks (a new player's boss
    // record names hero 0).
    const HeroDataConfig* GetHeroDataConfig(int heroId, Class classType) const;
    // The stored list of the class in row order; NONE gives all heroes; nullptr otherwise.
    const HeroList* GetHeroDataConfigList(Class classType) const;
    HeroList GetAllHeroDic() const { return m_AllCharacterDataConfigs; }
    // A copy of the race's heroes; a race outside 1..4 gives a copy of all heroes.
    HeroList GetHeroDataConfigsByRace(Race race) const;
    // Human, demon, elf and orc heroes one after the other; race NONE is never in it.
    HeroList GetHeroPool() const;

    // The random picks return nullptr when there is nothing to draw from; callers skip
    // the reward then.
    const HeroDataConfig* GetRandomHero() const;
    const HeroDataConfig* GetRandomHeroPiece(const OwnedHeroes& owned) const;
    const HeroDataConfig* GetRandomHeroPiece() const { return GetRandomHeroPiece(ownedHeroes()); }
    const HeroDataConfig* GetRandomNewHero(const OwnedHeroes& owned) const;
    const HeroDataConfig* GetRandomNewHero() const { return GetRandomNewHero(ownedHeroes()); }
    const HeroDataConfig* GetRandomHeroPieceByClass(Class classType) const;

    // The profile registers its hero records here for the picks without an argument;
    // nullptr (the default) reads as a player without heroes. The source must outlive
    // its registration.

    static int GetHeroRaceChance(Race race);
    static float GetHeroBonusHPPer(int level);

    // Free up to level 4 for the first warrior; else the "HeroPrice" price of the level.
    BigNumber GetUpgradePrice(int heroId, Class classType, int level) const;
    BigNumber GetUpgradePrice3(int level) const;
    int GetHeroRankRequirePiece(int rank) const;
    static int GetMaxHeroLevel(int rank);
    static int GetBonusHeroStatByRank(int rank);
    static Rarity GetHeroRarity(int rank);
    int GetRequireExperience(int level) const;
    int GetBonusLevelSkillPoint(int level) const;
    static BigNumber GetBonusGoldByWave(int wave);

    // The containers; callers read them through the lookups above.
    // Owners of the hero records; the lists below point into them.
    std::map<int, HeroDataConfig> m_WarriorCharacterDataConfigDic;
    std::map<int, HeroDataConfig> m_RangerCharacterDataConfigDic;
    std::map<int, HeroDataConfig> m_MageCharacterDataConfigDic;
    std::map<int, HeroDataConfig> m_PriestCharacterDataConfigDic;
    HeroList m_WarriorCharacterDataConfigList;
    HeroList m_RangerCharacterDataConfigList;
    HeroList m_MageCharacterDataConfigList;
    HeroList m_PriestCharacterDataConfigList;
    HeroList m_AllCharacterDataConfigs;
    HeroList m_HumanRaceHeroConfigs;
    HeroList m_DemonRaceHeroConfigs;
    HeroList m_ElfRaceHeroConfigs;
    HeroList m_OrcRaceHeroConfigs;

    std::map<int, int> m_HeroRankRequiredPiece;
    std::map<int, BaseGold> m_GoldBaseConfig;
    std::map<int, LevelSkillPoint> m_LevelSkillPoints;
    std::map<int, HeroPrice2> m_HeroPriceConfig;
    std::map<int, LevelRequirement> m_LevelEXPRequirements;

private:
    void LoadClassHeroes(const DataText& source, std::string_view tableName, const SkillTables& skills,
                         const WeaponTables& weapons, std::map<int, HeroDataConfig>& dictionary, HeroList& list);
    void AddRaceHeroData(const HeroDataConfig& hero);
    const OwnedHeroes& ownedHeroes() const;
    // The heroes of `records` the tables know; each one is taken out of `fresh`.
    HeroList TakeMet(const std::vector<HeroKey>& records, HeroList& fresh) const;
    static const HeroDataConfig* PickWeighted(const HeroList& heroes);
    static const HeroDataConfig* PickUniform(const HeroList& heroes);

    MissingKeyLog m_MissingRankPiece{"HeroRankRequiredPiece"};
    MissingKeyLog m_MissingLevelSkillPoint{"LevelSP"};
    MissingKeyLog m_MissingHeroPrice{"HeroPrice"};
    MissingKeyLog m_MissingExperience{"Experience"};
};

}  // namespace quintet
