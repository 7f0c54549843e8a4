#pragma once

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "data/HeroDataConfig.h"
#include "data/StatConfig.h"

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/SaveKeys.h"

namespace quintet {

class EquipItemData;
class EquipmentLookup;
class ProfileWallet;
class TalentBonusSource;

// What a hero record reads from the rest of the profile. None of these is owned: the profile
// that holds the record holds them too and outlives it. A missing link counts as nothing held.
struct HeroProfileLinks {
    const EquipmentLookup* equipment = nullptr;
    const TalentBonusSource* talents = nullptr;
    const ProfileWallet* wallet = nullptr;
};

// One hero's saved progress. The profile owns the records (in stable storage: equipped items
// point back at their owner); its class maps and the line-up hold them without ownership.
class HeroProfileData {
public:
    static constexpr int kSkillCount = 5;
    static constexpr int kMaxSkillLevel = 10;
    static constexpr int kMaxRank = 5;
    static constexpr int kUnlockPieces = 5;
    // The saved keys in declaration order, with the ranges the load keeps them in.
    static SaveKeys<HeroProfileData> SaveKeyList();

    int cid = 1;
    Class clt = Class::WARRIOR;
    int rk = 0;
    int lv = 1;
    int p = 0;
    int ul = 0;               // 1 = unlocked
    std::vector<int> sk;      // level of hero skill k at k - 1; 0 = not learnt
    std::vector<int> sd;      // stone id in socket k at k - 1; 0 = empty
    int iw = 0;
    int ih = 0;
    int ia = 0;
    int ib = 0;

    // The line-up slot the hero stands in, 0 for none; rebuilt from the line-up, never saved.
    int slotID = 0;

    HeroProfileData() = default;
    // Equipped items point at their owner, so a record is never copied or moved once linked.
    HeroProfileData(const HeroProfileData&) = delete;
    HeroProfileData& operator=(const HeroProfileData&) = delete;

    void SetLinks(const HeroProfileLinks& links) { m_Links = links; }

    void Init(int id, Class classType);
    // Pads the lists, then rebuilds the stone and equipment tables (marking the equipped items).
    void Load();

    void Unlock() { ul = 1; }
    bool IsUnlocked() const { return ul == 1; }
    // The effective rank: 0 while locked.
    int GetRank() const { return IsUnlocked() ? rk : 0; }

    void AddHeroPiece(int amount) { p += amount; }
    void ConsumePiece(int amount);
    bool IsGoodToUnlockHero() const { return p >= kUnlockPieces; }

    void RankUp();
    bool IsGoodToRankUp() const;
    float GetRankProgress() const;
    std::string GetRankProgressString() const;

    void LevelUp() { ++lv; }
    int GetMaxLevel() const;
    bool IsMaxLevel() const { return lv >= GetMaxLevel(); }
    BigNumber GetUpgradePrice() const { return GetUpgradePrice(lv + 1); }
    BigNumber GetUpgradePrice(int level) const;
    bool IsGoodToUpgrade() const;

    // Hero skills by id 1..5; ids outside read as level 0 and change nothing.
    int GetSkillPoint(int skillID) const;
    void SetSkillLevel(int skillID, int level);
    int LevelUpSkill(int skillID);
    bool IsUnlockSkill(int skillID) const { return GetRank() >= skillID; }
    bool IsMaxSkill(int skillID) const { return GetSkillPoint(skillID) >= kMaxSkillLevel; }
    int GetHeroSkillRequiredLevel(int skillID) const;
    bool IsGoodToUpgradeSkill(int skillID) const { return lv >= GetHeroSkillRequiredLevel(skillID); }

    std::vector<int> GetStones() const { return sd; }
    void AddStone(int stoneID, int slotID);
    void RemoveStone(int slotID);
    float GetBonusValueFromStone(StatType stat) const { return BonusOf(m_StoneStatBonus, stat); }
    void UpdateStoneStatBonus();

    void EquipItem(int inventoryID, EquipmentType et);
    void UnEquipItem(EquipmentType et);
    int GetEquippedItemID(EquipmentType et) const;
    EquipItemData* GetEquippedWeapon() const;
    EquipItemData* GetEquippedHelmet() const;
    EquipItemData* GetEquippedArmor() const;
    EquipItemData* GetEquippedBoots() const;
    float GetBonusValueFromEquipItem(StatType stat) const { return BonusOf(m_EquipItemStatBonus, stat); }
    void UpdateEquipItemStatBonus();

    BigNumber GetAttackDamage() const;
    BigNumber GetBaseAttackDamage() const;
    BigNumber GetAttackDamageFromOtherSource() const { return GetAttackDamage() - GetBaseAttackDamage(); }
    BigNumber GetHp() const;
    BigNumber GetBaseHP() const;
    BigNumber GetHPFromOtherSource() const { return GetHp() - GetBaseHP(); }
    float GetAttackSpeed() const;
    float GetBaseAttackSpeed() const;
    float GetAttackSpeedFromOtherSource() const { return GetAttackSpeed() - GetBaseAttackSpeed(); }

    Race GetRace() const;
    // nullptr when the class's table has no such hero.
    const HeroDataConfig* GetHeroConfigData() const;

private:
    using BonusTable = std::map<StatType, StatConfig>;
    static void AddBonus(BonusTable& table, StatType stat, float value);
    static float BonusOf(const BonusTable& table, StatType stat);
    void PadStones();
    // The hero-skill, talent, stone and equipment share of a stat, in percent points.
    float SkillBonus(StatType stat) const;
    float TalentBonus(StatType stat) const;
    BigNumber Grow(BigNumber base, float percent, StatType flatStat) const;

    HeroProfileLinks m_Links;
    BonusTable m_StoneStatBonus;
    BonusTable m_EquipItemStatBonus;
    mutable const HeroDataConfig* m_HeroDataConfig = nullptr;
};

void to_json(nlohmann::ordered_json& out, const HeroProfileData& hero);
void from_json(const nlohmann::json& in, HeroProfileData& hero);

}  // namespace quintet
