#pragma once

#include "core/EventManager.h"
#include "data/GameData.h"
#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/log/LogCapture.h"
#include "profile/faces/ProfileSaver.h"
#include "profile/faces/ProfileWallet.h"
#include "profile/faces/TalentBonusSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quintet::test {

// Whole-number amounts, so that checks compare plain values.
inline double Value(BigNumber n) { return n.v * std::pow(1000.0, n.m); }

// The Consume methods leave the balance untouched when it is too small, and give no sign of it, so
// callers have to ask the matching IsEnough method first. A price equal to the balance is enough.
class FakeWallet final : public ProfileWallet {
public:
    BigNumber gold;
    BigNumber exp;
    int gems = 0;
    int skillPointAdds = 0;

    bool IsEnoughGold(BigNumber price) const override { return gold >= price; }
    void ConsumeGold(BigNumber amount) override {
        if (gold >= amount) gold = gold - amount;
    }
    bool IsEnoughExp(BigNumber amount) const override { return exp >= amount; }
    void ConsumeExp(BigNumber amount) override {
        if (exp >= amount) exp = exp - amount;
    }
    // Skill points go into the same balance that ConsumeExp draws on. The counter counts calls,
    // not points.
    void AddSkillPoint(BigNumber amount, bool) override {
        exp = exp + amount;
        ++skillPointAdds;
    }
    bool IsEnoughGem(int amount) const override { return gems >= amount; }
    void ConsumeGem(int amount) override {
        if (gems >= amount) gems -= amount;
    }
};

// Writes nothing; it just counts how often a save was requested.
class FakeSaver final : public ProfileSaver {
public:
    int saves = 0;
    void SaveDataToLocal(bool) override { ++saves; }
};

class FakeTalents final : public TalentBonusSource {
public:
    std::map<StatType, float> bonus;
    // A stat without an entry gives 0, and the class is ignored. The lookup uses find because
    // operator[] would insert the missing stat and cannot be called in a const method.
    float GetBonusSkillTreeStat(StatType stat, Class) const override {
        const auto it = bonus.find(stat);
        return it != bonus.end() ? it->second : 0.0f;
    }
};

// Builds one weapon row as JSON text, with the numbers as strings. The loop appends ten rank
// columns, from Rank_1 to Rank_10.
inline std::string HeroWeapon(int id) {
    std::string row = "{\"ID\":\"" + std::to_string(id) +
                      "\",\"Damage\":\"10\",\"IncreaseDamage\":\"2\",\"AttackSpeed\":\"1.5\",\"IncreaseAS\":\"0.1\"";
    for (int r = 1; r <= 10; ++r) row += ",\"Rank_" + std::to_string(r) + "\":\"CRIT:1\"";
    return row + "}";
}

// Tables for the profile records: two warriors (one with five hero skills, one with one), a
// stone, items of each kind, fuse costs, a mine floor and a small talent tree.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Text 163 is the title the boss tests expect when a challenge is lost.
        AddLanguage("EN", R"([{"ID":"163","Text":"Boss escaped"}])");
        AddTable("WarriorWP", "[" + HeroWeapon(1) + "]");
        std::string skills = "[";
        // Makes five skill rows, with a comma before each but the first. Attack starts at 2 and
        // grows by 1 per level, so level 3 gives 2 + 3 = 5; hit points stay at 4.
        for (int id = 10; id <= 14; ++id) {
            skills += std::string(id > 10 ? "," : "") + "{\"ID\":\"" + std::to_string(id) +
                      "\",\"Class\":\"1\",\"Stat1\":\"ATK\",\"Value1\":\"2\",\"Inc1\":\"1\","
                      "\"Stat2\":\"HP\",\"Value2\":\"4\",\"Inc2\":\"0\"}";
        }
        AddTable("HeroSkill", skills + "]");
        AddTable("Warrior", R"([
            {"ID":"1","Race":"human","HP":"100","Class":"1","Weapons":"1","Skills":"10,11,12,13,14"},
            {"ID":"2","Race":"elf","HP":"80","Class":"1","Weapons":"1","Skills":"10"}])");
        {
            // The inner braces end the log capture as soon as GameData has been added, so messages
            // from later steps are not swallowed.
            host::LogCapture quiet;  // the tables these records do not read are missing
            data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        }
        host::GameObject::Create("EventManager").AddComponent<EventManager>();

        // The three stones have different values (7, 9 and 11), so a wrong stone shows up in a
        // sum.
        data->m_StoneDataConfig[1] = StoneConfig{1, 1, 0, StoneType::RED, {StatType::ATK_PERCENT, 7.0f, 0.0f}};
        data->m_StoneDataConfig[2] = StoneConfig{2, 1, 0, StoneType::GREEN, {StatType::HP_PERCENT, 9.0f, 0.0f}};
        data->m_StoneDataConfig[3] = StoneConfig{3, 2, 0, StoneType::RED, {StatType::ATK_PERCENT, 11.0f, 0.0f}};

        // In each stat the second number is the base and the third the growth per level: weapon 1
        // starts at 10 and gains 1 per level, while its second stat stays at 5. Id 1 occurs in
        // each of the four tables, so an id identifies a row only together with its kind.
        AddItem(data->m_WeaponItemConfigDatas, 1, EquipmentType::WEAPON, Class::WARRIOR, Rarity::COMMON,
                {StatType::ATK_PERCENT, 10.0f, 1.0f}, {StatType::ATK_POINT, 5.0f, 0.0f});
        AddItem(data->m_WeaponItemConfigDatas, 2, EquipmentType::WEAPON, Class::WARRIOR, Rarity::RARE,
                {StatType::ATK_PERCENT, 20.0f, 2.0f}, {StatType::CRIT, 1.0f, 0.0f});
        AddItem(data->m_WeaponItemConfigDatas, 3, EquipmentType::WEAPON, Class::MAGE, Rarity::COMMON,
                {StatType::ATK_PERCENT, 10.0f, 1.0f}, {StatType::CRIT, 1.0f, 0.0f});
        AddItem(data->m_HelmetItemConfigDatas, 1, EquipmentType::HELMET, Class::WARRIOR, Rarity::COMMON,
                {StatType::HP_PERCENT, 10.0f, 1.0f}, {StatType::HP_POINT, 50.0f, 0.0f});
        AddItem(data->m_ArmorItemConfigDatas, 1, EquipmentType::ARMOR, Class::WARRIOR, Rarity::COMMON,
                {StatType::HP_PERCENT, 10.0f, 1.0f}, {StatType::CRIT, 1.0f, 0.0f});
        AddItem(data->m_BoostItemConfigDatas, 1, EquipmentType::BOOTS, Class::WARRIOR, Rarity::COMMON,
                {StatType::ATK_SPEED, 10.0f, 1.0f}, {StatType::CRIT, 1.0f, 0.0f});

        // A common item pays 10 for rank 2 and 20 for rank 3. Rare has a cost for rank 5 alone, so
        // a rare item at rank 1 finds no row; the fuse tests rely on that gap.
        data->m_FuseCosts = {{Rarity::COMMON, 2, 10}, {Rarity::COMMON, 3, 20}, {Rarity::RARE, 5, 40}};
        data->m_FuseDataConfigs = {{Rarity::COMMON, 1, 4, 0, 1}};

        data->m_MineEssenceConfigs[1] = MineEssenceConfig{1, 0.5f, 2, 4 * 3600};
        data->m_MineEssenceConfigs[2] = MineEssenceConfig{2, 1.0f, 1, 3600};
    }

    // Works for any map whose rows have these fields. An id that is already present is
    // overwritten, because operator[] returns the existing row.
    template <class Map>
    static void AddItem(Map& table, int id, EquipmentType type, Class classType, Rarity rarity, StatConfig first,
                        StatConfig second) {
        auto& row = table[id];
        row.id = id;
        row.equipmentType = type;
        row.classType = classType;
        row.rarity = rarity;
        row.statConfigs = {first, second};
    }

    // Built together with the fixture, so the engine exists before SetUp creates the first game
    // object.
    host::Engine engine{FixtureOnly()};
    // Points to the component held by its game object; the fixture must not delete it. It is null
    // until SetUp has run.
    GameData* data = nullptr;
};

}  // namespace quintet::test
