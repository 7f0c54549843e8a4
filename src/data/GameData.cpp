/*
 * Sets up the shared configuration object and answers name lookups on it. Creation publishes the
 * instance, keeps it across scene loads and then runs the loaders, each of which fills the tables
 * of one base class. Later steps take this same object as their source of weapons, skills, enemies
 * or texts, so they see whatever the earlier steps have stored. Stat, class and race names are
 * kept as text ids and resolved when asked for, so they follow the language texts loaded at that
 * time.
 */
#include "data/GameData.h"

#include "data/StatNames.h"
#include "data/TableLoader.h"
#include "data/TextIds.h"
#include "host/object/GameObject.h"

namespace quintet {

// The check keeps the destruction of a second instance from clearing a pointer that already names
// another one.
GameData::~GameData() {
    if (m_Instance == this) {
        m_Instance = nullptr;
    }
}

// The pointer is set before loading, so it is already non-null while the tables are still being
// filled.
void GameData::AwakeSingleton() {
    m_Instance = this;
    host::DontDestroyOnLoad(gameObject());
    LoadAllTables();
}

// Moving a step is safe only if nothing after it reads its result. Heroes, for example, store
// pointers to the skill records of step 11, while their weapons are looked up by id on each
// request.
void GameData::LoadAllTables() {
    const DataText& data = m_DataText;
    LoadLanguageInfo();                          // 1
    LoadGameText(GetCurrentLanguage());          // 2
    LoadCampaignDropRate(data);                  // 3
    LoadBossDropRate(data);                      // 4
    LoadHeroRankRequiredPiece();                 // 5
    LoadGoldBase(data);                          // 6
    LoadFuseCost(data);                          // 7
    LoadLevelSkillPoints(data);                  // 8
    LoadFuseValue(data);                         // 9
    LoadHeroWeaponData(data);                    // 10
    LoadHeroSkill(data, *this, *this);           // 11: fires weapons of 10
    LoadHeroSkillRequiredLevels(data);           // 12
    LoadHeroData(data, *this, *this);            // 13: has skills of 11 and weapons of 10
    LoadEnemy(data);                             // 14
    SetEnemyTables(*this);                       //     campaign gold reads the enemies of 14
    LoadEnemyAttackDataConfig(data);             // 15
    LoadEquipItem(data, *this);                  // 16
    LoadUpgradeItemPrice(data);                  // 17
    LoadHeroPrice2(data);                        // 18
    LoadSkill(data, *this);                      // 19
    LoadAchievement(data, *this);                // 20
    LoadQuest(data, *this);                      // 21
    LoadBoxChance(data);                         // 22
    LoadStatDes();                               // 23
    LoadSpinPackage(data);                       // 24
    LoadEXPRequirement(data);                    // 25
    LoadDailyGift(data);                         // 26
    LoadIAPPackage();                            // 27
    LoadHeroSkillPrice(data);                    // 28
    LoadStoneConfig(data, *this);                // 29
    LoadCraftingStoneCost();                     // 30
    LoadMineEssenceConfig(data);                 // 31
    LoadMineBossConfig(data);                    // 32
}

// emplace does not overwrite, so when a stat repeats the first row stays and the later one is
// reported as an error.
void GameData::LoadStatDes() {
    m_StatDesConfigs.clear();
    LoadTable(m_DataText, "Stats", kRowError, host::LogLevel::Error, [this](const TableRow& row) {
        const StatDes des{row.Stat("ID"), row.Int("NameID", 0)};
        if (!m_StatDesConfigs.emplace(des.stat, des).second) {
            throw TableError("stat " + std::to_string(static_cast<int>(des.stat)) + " repeats");
        }
    });
}

StatType GameData::GetStatTypeByName(std::string_view name) {
    return StatNames::Find(name);
}

// Only the text id is stored, so the same stat can give another text after a language change.
std::string GameData::GetStatName(StatType stat) const {
    const auto it = m_StatDesConfigs.find(stat);
    return it != m_StatDesConfigs.end() ? GetGameTextByID(it->second.nameID) : std::string{};
}

std::string GameData::GetClassName(Class classType) const {
    switch (classType) {
    case Class::WARRIOR:
        return GetGameTextByID(TextIds::kClassWarrior);
    case Class::RANGER:
        return GetGameTextByID(TextIds::kClassRanger);
    case Class::MAGE:
        return GetGameTextByID(TextIds::kClassMage);
    case Class::PRIEST:
        return GetGameTextByID(TextIds::kClassPriest);
    default:
        return "";
    }
}

std::string GameData::GetRaceName(Race race) const {
    switch (race) {
    case Race::HUMAN:
        return GetGameTextByID(TextIds::kRaceHuman);
    case Race::DEMON:
        return GetGameTextByID(TextIds::kRaceDemon);
    case Race::ELF:
        return GetGameTextByID(TextIds::kRaceElf);
    case Race::ORC:
        return GetGameTextByID(TextIds::kRaceOrc);
    default:
        return "";
    }
}

// These labels are fixed and do not go through the language texts, unlike GetStatName.
std::string GameData::GetBaseStat(StatType stat) {
    switch (stat) {
    case StatType::ATK_SPEED:
        return "AS";
    case StatType::HP_POINT:
        return "HP";
    case StatType::ATK_POINT:
        return "ATK";
    default:
        return "";
    }
}

}  // namespace quintet
