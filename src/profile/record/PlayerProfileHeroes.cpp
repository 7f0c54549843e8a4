/*
 * Manages the player's heroes, the line-up that fields them and the class skill trees. A hero is
 * identified by id and class together, and a null from GetHeroProfile means the player has no
 * record of that hero. A record can exist while its hero is still locked, so code must ask
 * separately whether it is unlocked. The line-up is kept twice: lu holds the slots, and
 * m_HeroLineUp is a lookup that UpdateHeroLineUp derives from them. Some methods save or notify by
 * themselves, while others leave that to the caller.
 */
#include "profile/record/PlayerProfile.h"

#include <algorithm>

#include "core/Messages.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/random/Random.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

namespace {

std::string HeroName(int id, Class c) {
    return "hero " + std::to_string(id) + " of class " + std::to_string(static_cast<int>(c));
}

}  // namespace

bool PlayerProfile::IsUnlockedHero(int id, Class classType) const {
    const HeroProfileData* hero = GetHeroProfile(id, classType);
    return hero != nullptr && hero->IsUnlocked();
}

// Includes locked heroes. The pointers are borrowed from the records in scpd and must not outlive
// them.
std::vector<HeroProfileData*> PlayerProfile::GetAllHeroProfiles() const {
    std::vector<HeroProfileData*> list;
    for (const auto& hero : heroes.scpd) list.push_back(hero.get());
    return list;
}

std::vector<HeroProfileData*> PlayerProfile::GetAllUnlockedHeroProfiles() const {
    std::vector<HeroProfileData*> list;
    for (const auto& hero : heroes.scpd)
        if (hero->IsUnlocked()) list.push_back(hero.get());
    return list;
}

int PlayerProfile::GetHeroPiece(int id, Class classType) const {
    const HeroProfileData* hero = GetHeroProfile(id, classType);
    return hero != nullptr ? hero->p : 0;
}

// Returns a non-null record on both paths. A hero without a record gets one, is given a single
// piece and is unlocked free of charge, so isConsumePiece matters only when the record already
// existed. Pass isSave as false when unlocking several heroes in a row, then save once.
HeroProfileData* PlayerProfile::UnlockHero(int id, Class classType, bool isSave, bool isConsumePiece) {
    HeroProfileData* hero = GetHeroProfile(id, classType);
    if (hero != nullptr) {
        hero->Unlock();
        if (isConsumePiece) hero->ConsumePiece(HeroProfileData::kUnlockPieces);
    } else {
        hero = &heroes.AddHero(id, classType);
        hero->AddHeroPiece(1);
        hero->Unlock();
    }
    if (isSave) SaveDataToLocal(false);
    return hero;
}

// Only makes sure that a record exists; unlike UnlockHero it neither adds a piece nor calls
// Unlock.
void PlayerProfile::UnlockHeroPack(int id, Class classType) {
    if (GetHeroProfile(id, classType) == nullptr) heroes.AddHero(id, classType);
}

void PlayerProfile::AddHeroPiece(int id, Class classType, int amount) {
    // Leaving here keeps a zero amount from creating an empty record or triggering a re-sort.
    if (amount == 0) return;
    // Pieces are stored in the hero's record, so one must exist before the first piece can be
    // counted.
    UnlockHeroPack(id, classType);
    if (HeroProfileData* hero = GetHeroProfile(id, classType)) hero->AddHeroPiece(amount);
    Trigger(Messages::UpdateHeroSort);
}

void PlayerProfile::LevelupHero(int id, Class classType) {
    HeroProfileData* hero = GetHeroProfile(id, classType);
    if (hero == nullptr) {
        host::Log::Error("PlayerProfile: level-up of " + HeroName(id, classType) + ", who has no record, ignored");
        return;
    }
    // The level and the alh counter go up before the notifications and the save, so both work with
    // the new values.
    hero->LevelUp();
    ++alh;
    Notify(static_cast<int>(MissionTargetID::LEVEL_UP_HERO), "1");
    Notify(static_cast<int>(MissionTargetID::OWN_HERO_LEVEL), "1");
    Trigger(Messages::UpdateHero);
    SaveDataToLocal(false);
}

// Unlike LevelupHero, this neither notifies missions nor saves; a caller that needs either must do
// it.
void PlayerProfile::RankUpHero(int id, Class classType) {
    HeroProfileData* hero = GetHeroProfile(id, classType);
    if (hero == nullptr) {
        host::Log::Error("PlayerProfile: rank-up of " + HeroName(id, classType) + ", who has no record, ignored");
        return;
    }
    hero->RankUp();
}

bool PlayerProfile::HasAnyHeroToUnlock(Class classType) const {
    for (const auto& [id, hero] : heroes.GetClassHeroes(classType))
        if (!hero->IsUnlocked() && hero->IsGoodToUnlockHero()) return true;
    return false;
}

// Draws from the configured heroes that are not unlocked, including those with a locked record.
// Once all are unlocked it falls back to a random unlocked hero, so callers can't take the result
// as new. With both pools empty it returns null.
const HeroDataConfig* PlayerProfile::GetRandomNotOwnedHero() const {
    auto pool = ProfileTables().GetAllHeroDic();
    std::erase_if(pool, [this](const auto& config) { return IsUnlockedHero(config->id, config->classType); });
    // The draw is used directly as an index, so it relies on Range leaving out its upper bound: a
    // pool of 3 must give 0, 1 or 2.
    if (!pool.empty()) return pool[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(pool.size())))];
    const auto owned = GetAllUnlockedHeroProfiles();
    if (owned.empty()) return nullptr;
    return owned[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(owned.size())))]->GetHeroConfigData();
}

int PlayerProfile::GetHighestHeroRank() const {
    // Starting at 1 makes 1 the answer for a player without heroes. Locked heroes count too.
    int best = 1;
    for (const auto& hero : heroes.scpd) best = std::max(best, hero->GetRank());
    return best;
}

// The level is a minimum: unlocked heroes at levels 5, 10 and 12 give 2 for level 10.
int PlayerProfile::CountUnlockedHeroesAtLevel(int level) const {
    return static_cast<int>(std::count_if(heroes.scpd.begin(), heroes.scpd.end(), [level](const auto& hero) {
        return hero->IsUnlocked() && hero->lv >= level;
    }));
}

// Makes 14 unlocks: id 1 for two classes, then ids 2 to 4 for four classes. None of them saves, so
// the caller has to.
void PlayerProfile::UnlockAllHero() {
    UnlockHero(1, Class::MAGE, false, false);
    UnlockHero(1, Class::PRIEST, false, false);
    for (Class c : {Class::WARRIOR, Class::RANGER, Class::MAGE, Class::PRIEST})
        for (int id = 2; id <= 4; ++id) UnlockHero(id, c, false, false);
}

// Slot numbers start at 1, so slot 1 is lu[0], and 0 or anything past the size gives null.
LineUpHero* PlayerProfile::GetLineUp(int slot) {
    if (slot < 1 || slot > static_cast<int>(lu.size())) return nullptr;
    return &lu[static_cast<std::size_t>(slot - 1)];
}

void PlayerProfile::SetLineup(int slot, int heroID, Class classType, bool /*isChange*/) {
    LineUpHero* entry = GetLineUp(slot);
    if (entry == nullptr) {
        host::Log::Error("PlayerProfile: no line-up slot " + std::to_string(slot));
        return;
    }
    entry->cid = heroID;
    entry->clt = classType;
    // Slot and hero refer to each other, so the hero's slotID is set along with the entry.
    if (HeroProfileData* hero = GetHeroProfile(heroID, classType)) hero->slotID = slot;
    UpdateHeroLineUp();
}

void PlayerProfile::FreeLineUpSlot(int slot) {
    LineUpHero* entry = GetLineUp(slot);
    if (entry == nullptr) return;
    // The hero must be found before cid is cleared, since cid is half of the lookup key. A slotID
    // of 0 marks a hero outside the line-up.
    if (entry->cid > 0)
        if (HeroProfileData* hero = GetHeroProfile(entry->cid, entry->clt)) hero->slotID = 0;
    entry->cid = 0;
    UpdateHeroLineUp();
}

LineUpHero* PlayerProfile::GetFreeSlot() {
    // Only a cid of exactly 0 is free; a negative one marks a slot not yet unlocked and is passed
    // over.
    for (LineUpHero& slot : lu)
        if (slot.cid == 0) return &slot;
    return nullptr;
}

bool PlayerProfile::HasFreeLineUpSlot() const {
    return std::any_of(lu.begin(), lu.end(), [](const LineUpHero& slot) { return slot.cid == 0; });
}

void PlayerProfile::UnlockLineUpSlot(int slot) {
    LineUpHero* entry = GetLineUp(slot);
    // Turns a negative cid into 0, while a slot holding a hero stays as it is. The lookup needs no
    // rebuild, because both values map to null there.
    if (entry != nullptr && entry->cid <= 0) entry->cid = 0;
}

void PlayerProfile::UpdateHeroLineUp() {
    m_HeroLineUp.clear();
    // Keys come from the slot's own sid, not its position in lu. Empty and locked slots stay in
    // the map with a null hero, so readers must check for null.
    for (const LineUpHero& slot : lu) m_HeroLineUp[slot.sid] = slot.cid > 0 ? GetHeroProfile(slot.cid, slot.clt) : nullptr;
}

ClassSkillTree* PlayerProfile::GetClassSkillTree(Class classType) {
    for (ClassSkillTree& tree : cp)
        if (tree.cl == classType) return &tree;
    return nullptr;
}

const ClassSkillTree* PlayerProfile::GetClassSkillTree(Class classType) const {
    for (const ClassSkillTree& tree : cp)
        if (tree.cl == classType) return &tree;
    return nullptr;
}

std::vector<ClassSkillTree*> PlayerProfile::GetClassSkillTrees() {
    std::vector<ClassSkillTree*> trees;
    for (ClassSkillTree& tree : cp) trees.push_back(&tree);
    return trees;
}

Skill* PlayerProfile::GetClassSkill(int id, Class classType) {
    ClassSkillTree* tree = GetClassSkillTree(classType);
    return tree != nullptr ? tree->GetSkill(id) : nullptr;
}

bool PlayerProfile::IsLearnSkill(int id, Class classType, int points) const {
    // Id 0 counts as learned, even for a class that has no tree.
    if (id == 0) return true;
    const ClassSkillTree* tree = GetClassSkillTree(classType);
    return tree != nullptr && tree->IsLearnSkill(id, points);
}

void PlayerProfile::UpdateSkillTreeBonusStats(Class classType) {
    if (ClassSkillTree* tree = GetClassSkillTree(classType)) tree->UpdateSkillTreeBonusStats();
}

float PlayerProfile::GetBonusSkillTreeStat(StatType stat, Class classType) const {
    const ClassSkillTree* tree = GetClassSkillTree(classType);
    return tree != nullptr ? tree->GetBonusSkillTreeStat(stat) : 0.0f;
}

void PlayerProfile::ResetSkillTree(Class classType) {
    ClassSkillTree* tree = GetClassSkillTree(classType);
    if (tree == nullptr) return;
    tree->Reset();
    // Bonus stats are worked out separately from the tree, so they must be refreshed or the old
    // ones would outlast the reset.
    tree->UpdateSkillTreeBonusStats();
}

}  // namespace quintet
