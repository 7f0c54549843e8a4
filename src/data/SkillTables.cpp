/*
 * Loads hero skills, their required levels and prices, and one talent tree per class from table
 * rows, then answers lookups on them. Each load empties its own containers first, so pointers to
 * skills or nodes obtained earlier do not survive a reload. LoadHeroSkill looks up weapons while
 * it reads, so the weapon tables must be filled before it runs. Talent nodes keep a pointer to the
 * text source, which has to outlive them. Row callbacks throw TableError on bad data before
 * storing the row's record.
 */
#include "data/SkillTables.h"

#include "data/MageActiveSkill.h"
#include "data/PriestActiveSkill.h"
#include "data/RangerActiveSkill.h"
#include "data/TableLoader.h"
#include "data/WarriorActiveSkill.h"

#include <string>

namespace quintet {

namespace {

// Fills one class's tree. The class comes from the caller and not from a column, so the same code
// serves all four tables.
void LoadTalents(const DataText& source, std::string_view tableName, Class classType, const GameTextSource& texts,
                 std::map<int, SkillDataConfig>& into) {
    into.clear();
    LoadTable(source, tableName, kRowError, host::LogLevel::Error, [&](const TableRow& row) {
        SkillDataConfig node;
        node.id = row.Int("ID");
        node.classType = classType;
        node.maxPoint = row.Int("MaxPoint", 0);
        node.price = row.Int("Price", 0);
        node.increasePrice = row.Int("Inc Price", 0);
        node.stat1 = row.Stat("Stat 1");
        node.value1 = row.Decimal("Value 1", 0.0f);
        node.increaseValue1 = row.Decimal("Inc 1", 0.0f);
        node.stat2 = row.Stat("Stat 2");
        node.value2 = row.Decimal("Value 2", 0.0f);
        node.increaseValue2 = row.Decimal("Inc 2", 0.0f);
        node.nameID = row.Int("NameID", 0);
        node.descriptionID = row.Int("Des", 0);
        node.col = row.Int("Col", 0);
        node.row = row.Int("Row", 0);
        node.requiredID = row.Int("Require", 0);
        node.spriteName = row.Text("SpriteName");
        node.texts = &texts;
        // Copied out so that neither the key nor the error text reads from the moved-from node.
        const int id = node.id;
        // emplace does not overwrite, so when an id repeats the first row's node stays and the
        // later row ends in the error.
        if (!into.emplace(id, std::move(node)).second) {
            throw TableError("talent node id " + std::to_string(id) + " repeats");
        }
    });
}

} // namespace

// Any nonzero skillType picks the active skill of the class. Type 0, or a class outside the four,
// gives the plain base object, so the result is never null.
std::unique_ptr<HeroSkillDataConfig> SkillTables::CreateHeroSkillData(int skillType, Class classType) {
    if (skillType != 0) {
        switch (classType) {
        case Class::WARRIOR:
            return std::make_unique<WarriorActiveSkill>();
        case Class::RANGER:
            return std::make_unique<RangerActiveSkill>();
        case Class::MAGE:
            return std::make_unique<MageActiveSkill>();
        case Class::PRIEST:
            return std::make_unique<PriestActiveSkill>();
        default:
            break;
        }
    }
    return std::make_unique<HeroSkillDataConfig>();
}

void SkillTables::LoadHeroSkill(const DataText& source, const WeaponTables& weapons, const GameTextSource& texts) {
    m_HeroSkillDataConfig.clear();
    LoadTable(source, "HeroSkill", kRowError, host::LogLevel::Info, [&](const TableRow& row) {
        const int id = row.Int("ID");
        const std::string sprite = row.Text("SpriteName");
        const StatConfig first{row.Stat("Stat1"), row.Decimal("Value1", 0.0f), row.Decimal("Inc1", 0.0f)};
        const StatConfig second{row.Stat("Stat2"), row.Decimal("Value2", 0.0f), row.Decimal("Inc2", 0.0f)};
        const int nameId = row.Int("NameID", 0);
        const int desId = row.Int("DesID", 0);
        const Class classType = static_cast<Class>(row.Int("Class", 0));
        const int weaponId = row.Int("Weapon", 0);
        const int skillType = row.Int("SkillType", 0);

        // Only a class with a weapon table can lack the weapon; for any other class the
        // lookup answers none and the skill simply fires nothing.
        const WeaponDataConfig* weapon = nullptr;
        const bool classHasWeapons = classType >= Class::WARRIOR && classType <= Class::PRIEST;
        // Weapon id 0 means the skill has no weapon, so no lookup is made and the pointer stays
        // null.
        if (weaponId != 0) {
            weapon = weapons.GetWeaponConfigData(weaponId, classType);
            if (weapon == nullptr && classHasWeapons) {
                throw TableError("hero skill " + std::to_string(id) + ": weapon " + std::to_string(weaponId) +
                                 " of class " + std::to_string(static_cast<int>(classType)) + " does not exist");
            }
        }
        // Checked before the skill is built, so a repeated id leaves the first skill in place.
        if (m_HeroSkillDataConfig.contains(id)) {
            throw TableError("hero skill id " + std::to_string(id) + " repeats");
        }
        auto skill = CreateHeroSkillData(skillType, classType);
        skill->Setup(id, nameId, desId, classType, weaponId, skillType, sprite, weapon, &texts);
        skill->AddStatConfig(first);
        skill->AddStatConfig(second);
        m_HeroSkillDataConfig.emplace(id, std::move(skill));
    });
}

void SkillTables::LoadHeroSkillRequiredLevels(const DataText& source) {
    m_HeroSkillRequiredLevels.clear();
    // Forgets which levels were already reported missing, so a gap in the newly loaded rows is
    // logged again.
    m_MissingRequiredLevel.Clear();
    LoadTable(source, "HeroSkillRequiredLevel", kRowError, host::LogLevel::Info, [&](const TableRow& row) {
        HeroSkillRequireLevel record;
        record.level = row.Int("Level", 0);
        // Columns count from 1 and the array from 0: R1 goes to index 0, R3 to index 2. A slot
        // without a value gets 0.
        for (int k = 1; k <= kSkillSlotCount; ++k) {
            record.requiredLevels[static_cast<std::size_t>(k - 1)] = row.Int("R" + std::to_string(k), 0);
        }
        const int level = record.level;
        if (!m_HeroSkillRequiredLevels.emplace(level, record).second) {
            throw TableError("skill level " + std::to_string(level) + " repeats");
        }
    });
}

void SkillTables::LoadHeroSkillPrice(const DataText& source) {
    m_HeroSkillPrices.clear();
    // Every slot gets its entry before any row is read, so at(slot) below finds it, and an empty
    // table still leaves a price record for each slot.
    for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
        m_HeroSkillPrices.emplace(slot, HeroSkillPrice(slot));
    }
    LoadTable(source, "HeroSkillPrice", kRowError, host::LogLevel::Info, [&](const TableRow& row) {
        // The number itself is dropped, because the level comes from the row's position; the call
        // matters only when the cell cannot be read.
        row.Int("Level");
        // The row's position is its level, so a bad price leaves only its own level
        // without a price instead of moving every later price of the slot down one level.
        const int level = row.position() + 1;
        for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
            const std::string column = "Skill_" + std::to_string(slot);
            // A slot without a value in this row gets no price entry for the level, and the other
            // slots go on.
            if (!row.Has(column)) {
                continue;
            }
            // Caught per cell, so one unreadable price does not cost the row's remaining slots
            // their prices.
            try {
                m_HeroSkillPrices.at(slot).prices[level] = row.Int(column);
            } catch (const TableError& e) {
                host::Log::Info(std::string(kRowError) + e.what());
            }
        }
    });
}

// Each class has its own map, so node ids need to be unique only within a class.
void SkillTables::LoadSkill(const DataText& source, const GameTextSource& texts) {
    LoadTalents(source, "WarriorSkill", Class::WARRIOR, texts, m_WarriorSkillConfig);
    LoadTalents(source, "RangerSkill", Class::RANGER, texts, m_RangerSkillConfig);
    LoadTalents(source, "MageSkill", Class::MAGE, texts, m_MageSkillConfig);
    LoadTalents(source, "PriestSkill", Class::PRIEST, texts, m_PriestSkillConfig);
}

// The map keeps ownership of the skill; the caller gets a plain pointer, or nullptr for an unknown
// id.
const HeroSkillDataConfig* SkillTables::GetHeroSkillDataConfig(int heroSkillId) const {
    const auto it = m_HeroSkillDataConfig.find(heroSkillId);
    return it != m_HeroSkillDataConfig.end() ? it->second.get() : nullptr;
}

// With rows for levels 1 and 5 only, level 3 uses row 1 and so does level 0. The result is 0
// without any rows.
int SkillTables::GetRequireLevelSkillHero(int skillLevel, int slot) const {
    const HeroSkillRequireLevel* row = m_MissingRequiredLevel.Find(m_HeroSkillRequiredLevels, skillLevel);
    return row != nullptr ? row->GetRequiredLevelByRank(slot) : 0;
}

// A slot outside 1..kSkillSlotCount has no entry and costs 0, so a caller must not take 0 as proof
// that the upgrade exists.
BigNumber SkillTables::GetUpgradeHeroSkillPrice(int slot, int level) const {
    const auto it = m_HeroSkillPrices.find(slot);
    if (it == m_HeroSkillPrices.end()) {
        return BigNumber(0);
    }
    return BigNumber(it->second.GetPrice(level));
}

const std::map<int, SkillDataConfig>* SkillTables::GetSkillTreeConfigs(Class classType) const {
    switch (classType) {
    case Class::WARRIOR:
        return &m_WarriorSkillConfig;
    case Class::RANGER:
        return &m_RangerSkillConfig;
    case Class::MAGE:
        return &m_MageSkillConfig;
    case Class::PRIEST:
        return &m_PriestSkillConfig;
    default:
        return nullptr;
    }
}

// The class is needed as well as the id, because two trees may use the same node id.
const SkillDataConfig* SkillTables::GetSkillDataConfig(int nodeId, Class classType) const {
    const auto* tree = GetSkillTreeConfigs(classType);
    if (tree == nullptr) {
        return nullptr;
    }
    const auto it = tree->find(nodeId);
    return it != tree->end() ? &it->second : nullptr;
}

// The node's row in the tree sets the starting price and how fast it climbs. Any row but 1, 2 or 3
// costs 0, so a deeper tree needs its own case here.
BigNumber SkillTables::GetUpgradeSkillGoldPrice(int row, int point) {
    switch (row) {
    case 1:
        return GenerateSkillTreePrice(point, BigNumber(10000), BigNumber(5000), BigNumber(1000));
    case 2:
        return GenerateSkillTreePrice(point, BigNumber(50000), BigNumber(15000), BigNumber(1500));
    case 3:
        return GenerateSkillTreePrice(point, BigNumber(2500000), BigNumber(500000), BigNumber(50000));
    default:
        return BigNumber(0);
    }
}

// The step itself grows after each use. For row 1 and point 3, the price goes 10000, then 15000
// with a step of 5000, then 21000 with a step of 6000. Point 1 or lower skips the loop and costs
// the base.
BigNumber SkillTables::GenerateSkillTreePrice(int point, BigNumber base, BigNumber increase, BigNumber increase2) {
    BigNumber price = base;
    for (int i = 1; i < point; ++i) {
        price = price + increase;
        increase = increase + increase2;
    }
    return price;
}

}  // namespace quintet
