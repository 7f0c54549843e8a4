/*
 * Reads weapon rows into maps keyed by weapon id, one map per hero class and one for enemies. The
 * hero and enemy tables share one row reader, which is stricter for heroes, and one loading
 * routine, which empties the target map first. The lookups return pointers into these maps, so
 * loading a table again invalidates the pointers taken from it.
 */
#include "data/WeaponTables.h"

#include "data/TableLoader.h"

#include <string>

namespace quintet {

namespace {

enum class WeaponTableKind { Hero, Enemy };

// Builds a whole weapon or throws TableError at the first bad column, so a half-read weapon never
// reaches the map. Only "ID" and a hero's rank columns are required; the other columns have
// defaults.
WeaponDataConfig ReadWeapon(const TableRow& row, WeaponTableKind kind) {
    const bool hero = kind == WeaponTableKind::Hero;
    WeaponDataConfig weapon;
    weapon.Init(row.Int("ID"), row.Int("Character", 0), EquipmentType::WEAPON);
    // Hero damage must be a whole number: "12.5" rejects a hero row but is read as 12.5 in an
    // enemy row.
    const float damage = hero ? static_cast<float>(row.Int("Damage", 1)) : row.Decimal("Damage", 1.0f);
    weapon.InitBullet(damage, row.Decimal("IncreaseDamage", 1.0f), row.Int("BulletAmount", 1),
                      row.Decimal("AttackSpeed", 1.0f), row.Decimal("IncreaseAS", 1.0f));
    weapon.attackRange = row.Decimal("AttackRange", 1.0f);
    // Not used, but a present value must still be a number.
    row.Int("BulletIncreaseAmount", 0);
    row.Decimal("BulletIncreaseSpeed", 0.0f);
    weapon.InitBulletSpeed(row.Decimal("BulletSpeed", 1.0f), row.Decimal("BulletMaxSpeed", 1.0f),
                           row.Decimal("BulletMinSpeed", 1.0f), row.Decimal("BulletAccelSpeed", 1.0f));
    weapon.InitSprite(row.Text("BulletPrefabName"), row.Text("BulletAssetName"), row.Text("EndEffectName"));
    // Enemy rows skip these columns even when present and keep the struct's defaults: false, false
    // and 100.
    if (hero) {
        weapon.isRotate = row.Flag("IsRotateBullet");
        weapon.isComeBack = row.Flag("IsComeBack");
        weapon.maxPiercingTarget = row.Int("MaxPiercing", 100);
    }
    // One default StatConfig rather than an empty list, so an enemy rank without a column still
    // has one line.
    static const WeaponRankStats kNoStat{StatConfig{}};
    std::vector<WeaponRankStats> ranks;
    ranks.reserve(WeaponDataConfig::kRankCount);
    for (int r = 1; r <= WeaponDataConfig::kRankCount; ++r) {
        const std::string column = "Rank_" + std::to_string(r);
        // The ranks must be pushed in order, since rank r is later read at index r - 1. A hero row
        // lacking any of the columns "Rank_1" to "Rank_10" is rejected as a whole.
        ranks.push_back(hero ? row.StatList(column) : row.StatList(column, kNoStat));
    }
    weapon.InitRankStats(std::move(ranks));
    return weapon;
}

// Replaces the contents of `into` with the rows of one table. The map is emptied before reading,
// so a load that yields no rows leaves it empty instead of keeping old weapons.
void LoadWeapons(const DataText& source, std::string_view tableName, WeaponTableKind kind,
                 host::LogLevel level, std::map<int, WeaponDataConfig>& into) {
    into.clear();
    LoadTable(source, tableName, kRowError, level, [&](const TableRow& row) {
        WeaponDataConfig weapon = ReadWeapon(row, kind);
        // Copied out first because the emplace below moves the weapon, and the error message still
        // needs the id.
        const int id = weapon.id;
        // The first row with an id wins: emplace leaves the existing entry alone, and the throw
        // rejects the later row.
        if (!into.emplace(id, std::move(weapon)).second) {
            throw TableError("weapon id " + std::to_string(id) + " repeats");
        }
    });
}

} // namespace

void WeaponTables::LoadHeroWeaponData(const DataText& source) {
    LoadWeapons(source, "WarriorWP", WeaponTableKind::Hero, host::LogLevel::Info, m_WarriorWeaponDataConfigs);
    LoadWeapons(source, "RangerWP", WeaponTableKind::Hero, host::LogLevel::Info, m_RangerWeaponDataConfigs);
    LoadWeapons(source, "MageWP", WeaponTableKind::Hero, host::LogLevel::Info, m_MageWeaponDataConfigs);
    LoadWeapons(source, "PriestWP", WeaponTableKind::Hero, host::LogLevel::Info, m_PriestWeaponDataConfigs);
}

void WeaponTables::LoadEnemyAttackDataConfig(const DataText& source) {
    LoadWeapons(source, "EnemyAttack", WeaponTableKind::Enemy, host::LogLevel::Error, m_EnemyAttackDataConfigs);
}

// Weapon ids need to be unique only within one class, so the class must pick the map before the id
// is looked up.
const std::map<int, WeaponDataConfig>* WeaponTables::ClassTable(Class classType) const {
    switch (classType) {
    case Class::WARRIOR:
        return &m_WarriorWeaponDataConfigs;
    case Class::RANGER:
        return &m_RangerWeaponDataConfigs;
    case Class::MAGE:
        return &m_MageWeaponDataConfigs;
    case Class::PRIEST:
        return &m_PriestWeaponDataConfigs;
    default:
        return nullptr;
    }
}

const WeaponDataConfig* WeaponTables::GetWeaponConfigData(int weaponId, Class classType) const {
    const auto* table = ClassTable(classType);
    if (table == nullptr) {
        return nullptr;
    }
    const auto it = table->find(weaponId);
    // Map entries do not move when others are added, so the pointer holds until this table is
    // loaded again.
    return it != table->end() ? &it->second : nullptr;
}

const WeaponDataConfig* WeaponTables::GetEnemyWeaponData(int weaponId) const {
    const auto it = m_EnemyAttackDataConfigs.find(weaponId);
    return it != m_EnemyAttackDataConfigs.end() ? &it->second : nullptr;
}

}  // namespace quintet
