/*
 * Loads the heroes and the level tables, and picks heroes at random for rewards. Each class
 * dictionary owns its hero records; the class, race and overall lists only point into them, which
 * works because a std::map never moves its entries. Random picks start from the pool of the four
 * race lists and split it by the player's hero records into met and fresh heroes. The level
 * getters go through a missing-key helper and fall back to a fixed value when it finds no row.
 */
#include "data/HeroTables.h"

#include "host/engine/Seam.h"

#include "core/ChanceTable.h"
#include "data/TableLoader.h"
#include "host/random/Random.h"

#include <algorithm>
#include <cctype>

namespace quintet {

namespace {

constexpr int kHeroIdLimit = 5; // rows with an id of 5 or more are not heroes of the game

// `lower` must already be in lower case, since only `text` is converted. Texts of different length
// compare unequal. The cast to unsigned char is needed because tolower is undefined for negative
// char values.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Fills a map keyed by each record's own level. The key is copied out before the record is moved,
// and on a repeated level the first row stays. Callers name Record explicitly because it cannot be
// deduced from a lambda passed as `read`.
template <class Record>
void LoadLevelTable(const DataText& source, std::string_view tableName, host::LogLevel level,
                    std::map<int, Record>& into, Record (*read)(const TableRow&)) {
    into.clear();
    LoadTable(source, tableName, kRowError, level, [&](const TableRow& row) {
        Record record = read(row);
        const int key = record.level;
        if (!into.emplace(key, std::move(record)).second) {
            throw TableError("level " + std::to_string(key) + " repeats");
        }
    });
}

} // namespace

// Any other text, even an empty one, counts as human; only a row without the column gets
// Race::NONE, in LoadClassHeroes.
Race HeroTables::GetRace(std::string_view text) {
    if (EqualsIgnoringCase(text, "demon")) return Race::DEMON;
    if (EqualsIgnoringCase(text, "elf")) return Race::ELF;
    if (EqualsIgnoringCase(text, "orc")) return Race::ORC;
    return Race::HUMAN;
}

// The shared lists are emptied first because they point into the dictionaries that each class load
// clears. For the same reason the class tables must be reloaded together, and hero pointers handed
// out before a reload must not be used after it.
void HeroTables::LoadHeroData(const DataText& source, const SkillTables& skills, const WeaponTables& weapons) {
    m_AllCharacterDataConfigs.clear();
    m_HumanRaceHeroConfigs.clear();
    m_DemonRaceHeroConfigs.clear();
    m_ElfRaceHeroConfigs.clear();
    m_OrcRaceHeroConfigs.clear();
    LoadClassHeroes(source, "Warrior", skills, weapons, m_WarriorCharacterDataConfigDic,
                    m_WarriorCharacterDataConfigList);
    LoadClassHeroes(source, "Ranger", skills, weapons, m_RangerCharacterDataConfigDic, m_RangerCharacterDataConfigList);
    LoadClassHeroes(source, "Mage", skills, weapons, m_MageCharacterDataConfigDic, m_MageCharacterDataConfigList);
    LoadClassHeroes(source, "Priest", skills, weapons, m_PriestCharacterDataConfigDic, m_PriestCharacterDataConfigList);
}

void HeroTables::LoadClassHeroes(const DataText& source, std::string_view tableName, const SkillTables& skills,
                                 const WeaponTables& weapons, std::map<int, HeroDataConfig>& dictionary,
                                 HeroList& list) {
    dictionary.clear();
    list.clear();
    LoadTable(source, tableName, kRowError, host::LogLevel::Info, [&](const TableRow& row) {
        const int id = row.Int("ID");
        // This comes before the other columns are read, so a bad value in such a row raises no
        // error.
        if (id >= kHeroIdLimit) {
            return;
        }
        HeroDataConfig hero;
        hero.name = row.Text("Name");
        const auto raceText = row.OptionalText("Race");
        const Race race = raceText ? GetRace(*raceText) : Race::NONE;
        const float hpValue = row.Decimal("HP", 0.0f);
        // Truncated toward zero; a value past the int range would have no defined result.
        if (!(hpValue > -2147483648.0f && hpValue < 2147483648.0f)) {
            // The negated test also catches NaN, which fails both comparisons. Both limits are
            // powers of two, which a float holds exactly.
            throw TableError("column \"HP\": " + std::to_string(hpValue) + " is out of range");
        }
        const int hp = static_cast<int>(hpValue);
        const float increaseHp = row.Decimal("IncHP", 0.0f);
        // The class comes from the row, while the table name decides which dictionary holds the
        // hero. The two must agree, or a lookup by the hero's id and classType searches another
        // dictionary.
        const Class classType = static_cast<Class>(row.Int("Class", 0));
        const Platform platform = static_cast<Platform>(row.Int("Platform", 0));
        hero.Init(id, race, classType, platform, hp, increaseHp);
        hero.weapons = row.IdList("Weapons");
        hero.InitSkills(row.IdList("Skills"), skills);
        hero.SetWeaponTables(&weapons);

        // Insert only once the key is known to be free, so a repeated id leaves no
        // phantom hero in a race list for a random draw to find.
        const auto [it, added] = dictionary.emplace(id, std::move(hero));
        if (!added) {
            throw TableError("hero id " + std::to_string(id) + " repeats in \"" + std::string(tableName) + "\"");
        }
        // The pointers must be to the map's entry, not to the local `hero`, which has been moved
        // from and ends with this row.
        AddRaceHeroData(it->second);
        list.push_back(&it->second);
        m_AllCharacterDataConfigs.push_back(&it->second);
    });
}

// A hero without one of the four races joins no race list, so the random pool leaves it out,
// though the class and overall lists still hold it.
void HeroTables::AddRaceHeroData(const HeroDataConfig& hero) {
    switch (hero.race) {
    case Race::HUMAN:
        m_HumanRaceHeroConfigs.push_back(&hero);
        break;
    case Race::DEMON:
        m_DemonRaceHeroConfigs.push_back(&hero);
        break;
    case Race::ELF:
        m_ElfRaceHeroConfigs.push_back(&hero);
        break;
    case Race::ORC:
        m_OrcRaceHeroConfigs.push_back(&hero);
        break;
    default:
        break;
    }
}

// Fixed values rather than a table asset: rank 2 takes 15 pieces, rank 5 takes 80.
void HeroTables::LoadHeroRankRequiredPiece() {
    m_HeroRankRequiredPiece = {{1, 5}, {2, 15}, {3, 30}, {4, 60}, {5, 80}};
}

void HeroTables::LoadGoldBase(const DataText& source) {
    LoadLevelTable<BaseGold>(source, "GoldBase", host::LogLevel::Error, m_GoldBaseConfig, [](const TableRow& row) {
        return BaseGold{row.Int("L"), row.Amount("G")};
    });
}

// The missing-level log is cleared with the table, so nothing noted about the old rows carries
// over.
void HeroTables::LoadLevelSkillPoints(const DataText& source) {
    m_MissingLevelSkillPoint.Clear();
    LoadLevelTable<LevelSkillPoint>(source, "LevelSP", host::LogLevel::Error, m_LevelSkillPoints,
                                    [](const TableRow& row) {
                                        return LevelSkillPoint{row.Int("Level", 0), row.Int("Sp", 0)};
                                    });
}

void HeroTables::LoadHeroPrice2(const DataText& source) {
    m_MissingHeroPrice.Clear();
    LoadLevelTable<HeroPrice2>(source, "HeroPrice", host::LogLevel::Info, m_HeroPriceConfig, [](const TableRow& row) {
        return HeroPrice2{row.Int("Level"), row.Amount("Price", BigNumber(0))};
    });
}

// A row without EXP reads as 1, the same value GetRequireExperience gives when no row is found.
void HeroTables::LoadEXPRequirement(const DataText& source) {
    m_MissingExperience.Clear();
    LoadLevelTable<LevelRequirement>(source, "Experience", host::LogLevel::Error, m_LevelEXPRequirements,
                                     [](const TableRow& row) {
                                         return LevelRequirement{row.Int("Level"), row.Int("EXP", 1)};
                                     });
}

// Class::NONE finds nothing here, since an id alone does not name a hero; GetHeroDataConfigList
// answers it with all heroes.
const HeroDataConfig* HeroTables::GetHeroDataConfig(int heroId, Class classType) const {
    const std::map<int, HeroDataConfig>* dictionary = nullptr;
    switch (classType) {
    case Class::WARRIOR:
        dictionary = &m_WarriorCharacterDataConfigDic;
        break;
    case Class::RANGER:
        dictionary = &m_RangerCharacterDataConfigDic;
        break;
    case Class::MAGE:
        dictionary = &m_MageCharacterDataConfigDic;
        break;
    case Class::PRIEST:
        dictionary = &m_PriestCharacterDataConfigDic;
        break;
    default:
        return nullptr;
    }
    const auto it = dictionary->find(heroId);
    return it != dictionary->end() ? &it->second : nullptr;
}

const HeroTables::HeroList* HeroTables::GetHeroDataConfigList(Class classType) const {
    switch (classType) {
    case Class::NONE:
        return &m_AllCharacterDataConfigs;
    case Class::WARRIOR:
        return &m_WarriorCharacterDataConfigList;
    case Class::RANGER:
        return &m_RangerCharacterDataConfigList;
    case Class::MAGE:
        return &m_MageCharacterDataConfigList;
    case Class::PRIEST:
        return &m_PriestCharacterDataConfigList;
    default:
        return nullptr;
    }
}

// Returns a copy the caller may change. Any other race gives all heroes, including those that are
// in no race list.
HeroTables::HeroList HeroTables::GetHeroDataConfigsByRace(Race race) const {
    switch (race) {
    case Race::HUMAN:
        return m_HumanRaceHeroConfigs;
    case Race::DEMON:
        return m_DemonRaceHeroConfigs;
    case Race::ELF:
        return m_ElfRaceHeroConfigs;
    case Race::ORC:
        return m_OrcRaceHeroConfigs;
    default:
        return m_AllCharacterDataConfigs;
    }
}

// Built anew on each call, so callers can erase from it freely.
HeroTables::HeroList HeroTables::GetHeroPool() const {
    HeroList pool;
    for (const HeroList* race : {&m_HumanRaceHeroConfigs, &m_DemonRaceHeroConfigs, &m_ElfRaceHeroConfigs,
                                 &m_OrcRaceHeroConfigs}) {
        pool.insert(pool.end(), race->begin(), race->end());
    }
    return pool;
}

// The current provider is asked for on every call. kNone is static, so the returned reference
// stays valid when there is no provider.
const OwnedHeroes& HeroTables::ownedHeroes() const {
    static const NoOwnedHeroes kNone;
    const OwnedHeroes* owned = host::Seam<OwnedHeroes>::Current();
    return owned != nullptr ? *owned : kNone;
}

// Relies on Range leaving out its upper bound; a result equal to the size would read past the end.
const HeroDataConfig* HeroTables::PickUniform(const HeroList& heroes) {
    if (heroes.empty()) {
        return nullptr;
    }
    return heroes[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(heroes.size())))];
}

// The weight is added per hero, not per race: three humans and one orc put 75 against 25. With the
// same chance for all four races, heroes of the pool weigh equally.
const HeroDataConfig* HeroTables::PickWeighted(const HeroList& heroes) {
    ChanceTable<const HeroDataConfig*> table;
    for (const HeroDataConfig* hero : heroes) {
        table.AddItem(hero, GetHeroRaceChance(hero->race));
    }
    return table.GetRandomItem();
}

const HeroDataConfig* HeroTables::GetRandomHero() const {
    return PickUniform(GetHeroPool());
}

// Splits the heroes in two: returns those with a record and removes them from `fresh`. Comparing
// pointers is enough, as both sides point to the same dictionary entries. A repeated record would
// put its hero in the result twice.
HeroTables::HeroList HeroTables::TakeMet(const std::vector<HeroKey>& records, HeroList& fresh) const {
    HeroList met;
    for (const HeroKey& record : records) {
        const HeroDataConfig* hero = GetHeroDataConfig(record.heroId, record.classType);
        if (hero == nullptr) {
            continue; // a record the tables no longer know gives no pieces
        }
        met.push_back(hero);
        std::erase(fresh, hero);
    }
    return met;
}

// Decides first between a hero not yet met and one already met, then draws within that group. The
// chance of a new one falls as records grow: 50 percent up to 6 records, 20 percent for 7 to 9,
// and 5 percent from 10 on.
const HeroDataConfig* HeroTables::GetRandomHeroPiece(const OwnedHeroes& owned) const {
    HeroList pool = GetHeroPool();
    const auto records = owned.GetHeroRecords();
    const HeroList met = TakeMet(records, pool);
    // Counts all records, including those TakeMet skipped because the tables lack the hero.
    const int n = static_cast<int>(records.size());
    const int chance = n < 7 ? 50 : (n <= 9 ? 20 : 5);
    // With 8 records, draws 0 to 19 give a new hero and 20 to 99 a met one. Once every hero of the
    // pool is met, no number is drawn and the pick goes to the met ones.
    if (!pool.empty() && host::Random::Range(0, 100) < chance) {
        return PickWeighted(pool);
    }
    if (met.empty()) {
        return PickUniform(pool); // nothing was taken out, so this is the whole pool
    }
    return PickWeighted(met);
}

// Gives an unmet hero as long as one is left, then any met one; nullptr only when both lists are
// empty.
const HeroDataConfig* HeroTables::GetRandomNewHero(const OwnedHeroes& owned) const {
    HeroList fresh = GetHeroPool();
    const HeroList met = TakeMet(owned.GetHeroRecords(), fresh);
    return fresh.empty() ? PickUniform(met) : PickUniform(fresh);
}

// Ignores what the player owns. A class without heroes in the pool gives nullptr.
const HeroDataConfig* HeroTables::GetRandomHeroPieceByClass(Class classType) const {
    HeroList heroes = GetHeroPool();
    std::erase_if(heroes, [classType](const HeroDataConfig* hero) { return hero->classType != classType; });
    return PickUniform(heroes);
}

int HeroTables::GetHeroRaceChance(Race race) {
    switch (race) {
    case Race::HUMAN:
    case Race::DEMON:
    case Race::ELF:
    case Race::ORC:
        return 25;
    default:
        return 0;
    }
}

// Percent added at that one level, as GetMaxHP applies it. Each limit belongs to the next band:
// level 9 gives 12, level 10 gives 6.
float HeroTables::GetHeroBonusHPPer(int level) {
    if (level < 10) return 12.0f;
    if (level < 20) return 6.0f;
    if (level < 30) return 3.0f;
    if (level < 50) return 2.0f;
    if (level < 75) return 1.5f;
    if (level < 100) return 1.2f;
    if (level < 150) return 1.1f;
    return 1.0f;
}

// The first Warrior's levels up to 4 are free whatever the table says; from level 5 on it pays the
// common price.
BigNumber HeroTables::GetUpgradePrice(int heroId, Class classType, int level) const {
    if (heroId == 1 && classType == Class::WARRIOR && level <= 4) {
        return BigNumber(0);
    }
    return GetUpgradePrice3(level);
}

BigNumber HeroTables::GetUpgradePrice3(int level) const {
    const HeroPrice2* row = m_MissingHeroPrice.Find(m_HeroPriceConfig, level);
    return row != nullptr ? row->price : BigNumber(0);
}

int HeroTables::GetHeroRankRequirePiece(int rank) const {
    const int* pieces = m_MissingRankPiece.Find(m_HeroRankRequiredPiece, rank);
    return pieces != nullptr ? *pieces : 0;
}

// Rank 2 allows level 150 and rank 5 level 300; a rank outside 2 to 5 gets 100, even a higher one.
int HeroTables::GetMaxHeroLevel(int rank) {
    return rank >= 2 && rank <= 5 ? 50 * rank + 50 : 100;
}

// The bonus does not grow with the rank: 2 and 5 both give 35.
int HeroTables::GetBonusHeroStatByRank(int rank) {
    return rank >= 2 && rank <= 5 ? 35 : 0;
}

// The rank is cast straight to the enum, so the numeric values of Rarity from 2 to 5 must stay in
// step with the ranks.
Rarity HeroTables::GetHeroRarity(int rank) {
    return rank >= 2 && rank <= 5 ? static_cast<Rarity>(rank) : Rarity::COMMON;
}

int HeroTables::GetRequireExperience(int level) const {
    const LevelRequirement* row = m_MissingExperience.Find(m_LevelEXPRequirements, level);
    return row != nullptr ? row->experience : 1;
}

int HeroTables::GetBonusLevelSkillPoint(int level) const {
    const LevelSkillPoint* row = m_MissingLevelSkillPoint.Find(m_LevelSkillPoints, level);
    return row != nullptr ? row->skillPoint : 0;
}

// Each wave multiplies the bonus by 1000: wave 0 gives 1 and wave 2 gives 1,000,000. A negative
// wave counts as 0.
BigNumber HeroTables::GetBonusGoldByWave(int wave) {
    return BigNumber(1000).pow(std::max(wave, 0));
}

}  // namespace quintet
