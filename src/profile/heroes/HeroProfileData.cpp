/*
 * Turns a hero's saved progress into its battle figures: attack, HP and attack speed. Stones and
 * equipment are summed into two bonus tables, which are rebuilt when a slot changes and then read
 * by the getters; skill and talent shares are worked out on each request. The links to wallet,
 * talents and equipment may be null, and then their share is missing. Load must run after a save
 * is read and after the equipment link is set, or the tables do not match the slots.
 */
#include "profile/heroes/HeroProfileData.h"

#include "data/GameData.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/faces/EquipmentLookup.h"
#include "profile/tables/ProfileTables.h"
#include "profile/faces/ProfileWallet.h"
#include "profile/faces/TalentBonusSource.h"

#include <algorithm>

namespace quintet {

void HeroProfileData::Init(int id, Class classType) {
    cid = id;
    clt = classType;
    // The cached config belongs to the former id and class; clearing it makes the next request
    // look it up again.
    m_HeroDataConfig = nullptr;
    rk = 1;
    lv = 1;
    sk.assign(kSkillCount, 0);
    PadStones();
}

// The config is cleared before the equipment sums are rebuilt, because they ask for the hero's
// race, which comes from the config.
void HeroProfileData::Load() {
    // Older or broken saves may hold fewer skill levels; every index must read.
    if (sk.size() < kSkillCount) sk.resize(kSkillCount, 0);
    m_HeroDataConfig = nullptr;  // the saved id and class may differ from the constructed ones
    PadStones();
    UpdateStoneStatBonus();
    UpdateEquipItemStatBonus();
}

// Gives the hero at least one stone slot per rank. Rank 3 with one entry grows to three, the new
// ones 0 for empty; a longer list is never cut, so no socketed stone is lost.
void HeroProfileData::PadStones() {
    if (static_cast<int>(sd.size()) < rk) sd.resize(static_cast<std::size_t>(rk), 0);
}

void HeroProfileData::ConsumePiece(int amount) {
    // An amount above the stock takes nothing, so p does not go negative through a price.
    if (p >= amount) p -= amount;
}

namespace {
// A locked hero is priced at the row of rank 1, an unlocked one at the row after its rank: rank 3
// asks for row 4.
int NextRankPrice(const HeroProfileData& hero) {
    const int next = hero.IsUnlocked() ? hero.rk + 1 : 1;
    return ProfileTables().GetHeroRankRequirePiece(next);
}
}  // namespace

void HeroProfileData::RankUp() {
    // Read before rk goes up, since the price depends on the current rank.
    const int price = NextRankPrice(*this);
    if (p >= price) p -= price;
    ++rk;
    // The new rank may bring a further stone slot.
    PadStones();
}

bool HeroProfileData::IsGoodToRankUp() const {
    if (IsUnlocked() && rk >= kMaxRank) return false;
    return p >= NextRankPrice(*this);
}

float HeroProfileData::GetRankProgress() const {
    if (IsUnlocked() && rk >= kMaxRank) return 1.0f;
    const int price = NextRankPrice(*this);
    // Keeps a price of 0 out of the division below and shows it as complete.
    if (price <= 0) return 1.0f;
    // 30 pieces of 40 give 0.75; a surplus such as 50 of 40 is held at 1.
    return std::min(1.0f, static_cast<float>(p) / static_cast<float>(price));
}

// Gives "30/40" below the top rank and just "30" at it, where no next price exists.
std::string HeroProfileData::GetRankProgressString() const {
    if (IsUnlocked() && rk >= kMaxRank) return std::to_string(p);
    return std::to_string(p) + "/" + std::to_string(NextRankPrice(*this));
}

int HeroProfileData::GetMaxLevel() const { return HeroTables::GetMaxHeroLevel(GetRank()); }

BigNumber HeroProfileData::GetUpgradePrice(int level) const {
    return ProfileTables().GetUpgradePrice(cid, clt, level);
}

bool HeroProfileData::IsGoodToUpgrade() const {
    // Without a wallet link the answer is false, since the gold cannot be checked.
    return lv < GetMaxLevel() && m_Links.wallet != nullptr && m_Links.wallet->IsEnoughGold(GetUpgradePrice());
}

// Skill ids count from 1 and the list from 0, so skill 1 reads entry 0. An id outside the list
// reads as level 0.
int HeroProfileData::GetSkillPoint(int skillID) const {
    if (skillID < 1 || skillID > static_cast<int>(sk.size())) return 0;
    return sk[static_cast<std::size_t>(skillID - 1)];
}

void HeroProfileData::SetSkillLevel(int skillID, int level) {
    // The bound is kSkillCount and not the list's size, because a short list is grown before the
    // write.
    if (skillID < 1 || skillID > kSkillCount) return;
    if (sk.size() < kSkillCount) sk.resize(kSkillCount, 0);
    sk[static_cast<std::size_t>(skillID - 1)] = level;
}

// Returns the new level, or 0 for an id outside the range, which changes nothing.
int HeroProfileData::LevelUpSkill(int skillID) {
    if (skillID < 1 || skillID > kSkillCount) return 0;
    SetSkillLevel(skillID, GetSkillPoint(skillID) + 1);
    return GetSkillPoint(skillID);
}

int HeroProfileData::GetHeroSkillRequiredLevel(int skillID) const {
    // Asks for the level after the current one: a skill at level 2 looks up the requirement of
    // level 3.
    return ProfileTables().GetRequireLevelSkillHero(GetSkillPoint(skillID) + 1, skillID);
}

// Puts the stone over whatever the slot held and does not touch the stone stacks, so moving stones
// in and out of them is the caller's part. A slot past the end grows the list: slot 4 on two
// entries makes five.
void HeroProfileData::AddStone(int stoneID, int slotID) {
    if (slotID < 0) return;
    if (static_cast<int>(sd.size()) <= slotID) sd.resize(static_cast<std::size_t>(slotID) + 1, 0);
    sd[static_cast<std::size_t>(slotID)] = stoneID;
    UpdateStoneStatBonus();
}

void HeroProfileData::RemoveStone(int slotID) {
    if (slotID < 0 || slotID >= static_cast<int>(sd.size())) return;
    // The entry becomes 0 and is not erased, so the stones after it keep their slots.
    sd[static_cast<std::size_t>(slotID)] = 0;
    UpdateStoneStatBonus();
}

// Lines of the same stat add up: 5 and then 7 leave one entry of 12.
void HeroProfileData::AddBonus(BonusTable& table, StatType stat, float value) {
    auto [it, added] = table.try_emplace(stat, StatConfig{stat, value, 0.0f});
    if (!added) it->second.value += value;
}

float HeroProfileData::BonusOf(const BonusTable& table, StatType stat) {
    const auto it = table.find(stat);
    return it != table.end() ? it->second.value : 0.0f;
}

void HeroProfileData::UpdateStoneStatBonus() {
    // Starting from empty each time means a removed or replaced stone leaves nothing behind.
    m_StoneStatBonus.clear();
    for (const int stoneID : sd) {
        // Skips empty slots, which hold 0.
        if (stoneID <= 0) continue;
        const StoneConfig* stone = ProfileTables().GetStoneConfig(stoneID);
        if (stone != nullptr) AddBonus(m_StoneStatBonus, stone->stat.statType, stone->stat.value);
    }
}

// Stores the id and rebuilds the sums, but sets no flag on the item that leaves the slot;
// EquipmentDataManager frees it first. An unknown kind changes nothing.
void HeroProfileData::EquipItem(int inventoryID, EquipmentType et) {
    switch (et) {
        case EquipmentType::HELMET: ih = inventoryID; break;
        case EquipmentType::ARMOR: ia = inventoryID; break;
        case EquipmentType::BOOTS: ib = inventoryID; break;
        case EquipmentType::WEAPON: iw = inventoryID; break;
        default: return;
    }
    UpdateEquipItemStatBonus();
}

void HeroProfileData::UnEquipItem(EquipmentType et) { EquipItem(0, et); }

int HeroProfileData::GetEquippedItemID(EquipmentType et) const {
    switch (et) {
        case EquipmentType::HELMET: return ih;
        case EquipmentType::ARMOR: return ia;
        case EquipmentType::BOOTS: return ib;
        case EquipmentType::WEAPON: return iw;
        default: return 0;
    }
}

EquipItemData* HeroProfileData::GetEquippedWeapon() const {
    return m_Links.equipment != nullptr ? m_Links.equipment->GetWeapon(iw) : nullptr;
}
EquipItemData* HeroProfileData::GetEquippedHelmet() const {
    return m_Links.equipment != nullptr ? m_Links.equipment->GetHelmet(ih) : nullptr;
}
EquipItemData* HeroProfileData::GetEquippedArmor() const {
    return m_Links.equipment != nullptr ? m_Links.equipment->GetArmor(ia) : nullptr;
}
EquipItemData* HeroProfileData::GetEquippedBoots() const {
    return m_Links.equipment != nullptr ? m_Links.equipment->GetBoots(ib) : nullptr;
}

// Looks the four slots up again and sums both stat lines of each item found. An item calls this
// through its owner link after a level or rank change. An id that finds no item adds nothing.
void HeroProfileData::UpdateEquipItemStatBonus() {
    m_EquipItemStatBonus.clear();
    const Race race = GetRace();
    for (EquipItemData* item : {GetEquippedWeapon(), GetEquippedHelmet(), GetEquippedArmor(), GetEquippedBoots()}) {
        if (item == nullptr) continue;
        // Links the item to this hero, which is how the link comes back after a save is read.
        item->Use(this);
        const StatConfig first = item->GetStat1(race);
        const StatConfig second = item->GetStat2(race);
        AddBonus(m_EquipItemStatBonus, first.statType, first.value);
        AddBonus(m_EquipItemStatBonus, second.statType, second.value);
    }
}

// Adds up the lines of the learned skills that raise `stat`, each at its skill's level. Skill k
// uses level k of the record and entry k - 1 of the config.
float HeroProfileData::SkillBonus(StatType stat) const {
    const HeroDataConfig* config = GetHeroConfigData();
    if (config == nullptr) return 0.0f;
    float sum = 0.0f;
    for (int k = 1; k <= kSkillCount; ++k) {
        const int level = GetSkillPoint(k);
        // A config with fewer skills than the record has levels skips the missing ones.
        if (level <= 0 || k > static_cast<int>(config->heroSkills.size())) continue;
        const HeroSkillDataConfig* skill = config->heroSkills[static_cast<std::size_t>(k - 1)];
        if (skill == nullptr) continue;
        for (const StatConfig& line : skill->stats)
            if (line.statType == stat) sum += line.GetValue(level);
    }
    return sum;
}

float HeroProfileData::TalentBonus(StatType stat) const {
    return m_Links.talents != nullptr ? m_Links.talents->GetBonusSkillTreeStat(stat, clt) : 0.0f;
}

// The flat equipment points join the base before the percentage applies. Base 100, 20 points and
// 50 percent give 120 + 60 = 180.
BigNumber HeroProfileData::Grow(BigNumber base, float percent, StatType flatStat) const {
    const BigNumber total = base + BigNumber(GetBonusValueFromEquipItem(flatStat));
    return total + total * BigNumber(percent / 100.0f);
}

BigNumber HeroProfileData::GetBaseAttackDamage() const {
    const HeroDataConfig* config = GetHeroConfigData();
    return config != nullptr ? BigNumber(config->GetBaseAttack(lv, GetRank())) : BigNumber();
}

BigNumber HeroProfileData::GetAttackDamage() const {
    const StatType stat = StatType::ATK_PERCENT;
    // Each rank above the first adds 25, so rank 3 brings 50. All shares are summed into one
    // percentage and do not multiply each other.
    const float percent = 25.0f * static_cast<float>(GetRank() - 1) + SkillBonus(stat) + TalentBonus(stat) +
                          GetBonusValueFromStone(stat) + GetBonusValueFromEquipItem(stat);
    return Grow(GetBaseAttackDamage(), percent, StatType::ATK_POINT);
}

BigNumber HeroProfileData::GetBaseHP() const {
    const HeroDataConfig* config = GetHeroConfigData();
    return config != nullptr ? config->GetMaxHP(lv) : BigNumber();
}

BigNumber HeroProfileData::GetHp() const {
    const StatType stat = StatType::HP_PERCENT;
    // Built like the attack percentage but with 35 per rank above the first, so rank 3 brings 70.
    // The base HP takes the level alone, while the base attack takes the rank as well.
    const float percent = 35.0f * static_cast<float>(GetRank() - 1) + SkillBonus(stat) + TalentBonus(stat) +
                          GetBonusValueFromStone(stat) + GetBonusValueFromEquipItem(stat);
    return Grow(GetBaseHP(), percent, StatType::HP_POINT);
}

float HeroProfileData::GetBaseAttackSpeed() const {
    const HeroDataConfig* config = GetHeroConfigData();
    return config != nullptr ? config->GetAttackSpeed(lv) : 0.0f;
}

// Unlike attack and HP, speed has no share from rank or skills and no flat points. Base 2 with 25
// percent gives 2.5.
float HeroProfileData::GetAttackSpeed() const {
    const StatType stat = StatType::ATK_SPEED;
    const float base = GetBaseAttackSpeed();
    const float percent = TalentBonus(stat) + GetBonusValueFromStone(stat) + GetBonusValueFromEquipItem(stat);
    return base + base * (percent / 100.0f);
}

Race HeroProfileData::GetRace() const {
    const HeroDataConfig* config = GetHeroConfigData();
    return config != nullptr ? config->race : Race::NONE;
}

const HeroDataConfig* HeroProfileData::GetHeroConfigData() const {
    // Looked up at the first request and then kept, so code that changes cid or clt must clear the
    // pointer, as Init and Load do. A failed lookup is tried again next time.
    if (m_HeroDataConfig == nullptr) m_HeroDataConfig = ProfileTables().GetHeroDataConfig(cid, clt);
    return m_HeroDataConfig;
}

namespace {

using H = HeroProfileData;
using HeroRange = SaveRange<HeroProfileData>;

// The bonus tables, the config pointer and the links are not in the list, so reading a record does
// not bring the figures up to date; Load does that. Keep rk above lv, whose upper limit is worked
// out from the rank.
constexpr SaveKey<HeroProfileData> kHeroKeys[] = {
    Key<&H::cid>("cid", SaveKind::Number),
    Key<&H::clt>("clt", SaveKind::Number),
    Key<&H::rk>("rk", SaveKind::Number, HeroRange{.policy = OutOfRange::Repair, .least = 0, .most = H::kMaxRank}),
    // The level cap follows the rank, which is read (and repaired) first.
    Key<&H::lv>("lv", SaveKind::Number,
                HeroRange{.policy = OutOfRange::Repair, .least = 1, .mostOf = [](const H& hero) {
                              return hero.GetMaxLevel();
                          }}),
    Key<&H::p>("p", SaveKind::Number, HeroRange{.policy = OutOfRange::Repair, .least = 0}),
    Key<&H::ul>("ul", SaveKind::Number),
    Key<&H::sk>("sk", SaveKind::List,
                HeroRange{.policy = OutOfRange::Repair, .least = 0, .most = H::kMaxSkillLevel}),
    Key<&H::sd>("sd", SaveKind::List),
    Key<&H::iw>("iw", SaveKind::Number),
    Key<&H::ih>("ih", SaveKind::Number),
    Key<&H::ia>("ia", SaveKind::Number),
    Key<&H::ib>("ib", SaveKind::Number),
};

}  // namespace

// Gives other code the same list that to_json and from_json use, so keys and ranges are kept in
// one place.
SaveKeys<HeroProfileData> HeroProfileData::SaveKeyList() { return kHeroKeys; }

void to_json(nlohmann::ordered_json& out, const HeroProfileData& hero) { out = WriteKeys(hero, SaveKeys<H>(kHeroKeys)); }

void from_json(const nlohmann::json& in, HeroProfileData& hero) { ReadKeys(in, hero, SaveKeys<H>(kHeroKeys)); }

}  // namespace quintet
