/*
 * Spends a profile's resources between matches and turns match results into printed lines.
 * SpendBetweenLevels works in a fixed order of quest rewards, unlocks, line-up, levels and skills,
 * so that what one step brings in can serve the next. The public methods fetch the profile from
 * ProfileManager on each call; the only state kept here is the tally of wins and losses. LevelLine
 * raises that tally and SummaryLine reads it, so a match must go through LevelLine exactly once.
 */
#include "game/HeadlessPlayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "battle/flow/IngameManager.h"
#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/time/Clock.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/record/GameSave.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

namespace {

// The line-up's heroes first, each group highest level first: gold goes where it fights.
std::vector<HeroProfileData*> ByPriority(const PlayerProfile& profile) {
    std::vector<HeroProfileData*> heroes = profile.GetAllUnlockedHeroProfiles();
    // A slotID above 0 puts a hero in the line-up. Given as slot and level, (0, 50), (2, 10), (1,
    // 30) comes out as (1, 30), (2, 10), (0, 50). The stable sort keeps equals in the profile's
    // order, so the spending order does not vary between runs.
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroProfileData* a, const HeroProfileData* b) {
        if ((a->slotID > 0) != (b->slotID > 0)) return a->slotID > 0;
        return a->lv > b->lv;
    });
    return heroes;
}

}  // namespace

std::string HeadlessPlayer::LineUpLevels(const PlayerProfile& profile) {
    std::string text;
    for (const auto& [slot, hero] : profile.GetHeroLineUp()) {
        // A slot without a hero leaves no gap: 41 and 26 on either side of an empty slot print as
        // "41/26".
        if (hero == nullptr) continue;
        if (!text.empty()) text += "/";
        text += std::to_string(hero->lv);
    }
    return text.empty() ? "-" : text;
}

void HeadlessPlayer::OnStart() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (profile->GetOfflineIncome() > BigNumber()) profile->ApplyOfflineGold(profile->GetOfflineIncome());
}

void HeadlessPlayer::PlayHour() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (profile->IsGoodToGetDailyGift()) profile->ClaimDailyGift();
}

void HeadlessPlayer::SpendBetweenLevels() {
    // This check also covers UnlockHeroes, FillLineUp, LevelHeroes and LearnSkills, which
    // dereference the profile without one of their own.
    if (ProfileManager::MyProfile() == nullptr) return;
    ClaimQuests();
    UnlockHeroes();
    FillLineUp();
    // Both results are stored before they are tested. Joined in one || expression, a successful
    // LevelHeroes would skip LearnSkills.
    const bool levelled = LevelHeroes();
    const bool learned = LearnSkills();
    // As the upgrade screens do: the fighting heroes' weapons take the new levels now, not at
    // the next start of the game.
    if (levelled || learned)
        if (IngameManager* director = IngameManager::Instance()) director->UpdateHeroStats();
}

// The quest bar's claim: each completed main quest pays and the next one comes.
void HeadlessPlayer::ClaimQuests() {
    ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr) return;
    // The quest is fetched again each round because a claim can bring up the next one. Ten claims
    // bound the loop; further completed quests wait for the next call.
    for (int claims = 0; claims < 10; ++claims) {
        // The shared pointer keeps the quest alive through the claim, even if the manager moves on
        // to another one meanwhile.
        const std::shared_ptr<Quest> quest = manager->GetQuestManager().GetQuest();
        if (quest == nullptr || !quest->IsCompleted() || quest->IsClaimed()) return;
        manager->ClaimQuestReward(*quest);
    }
}

void HeadlessPlayer::UnlockHeroes() {
    PlayerProfile& profile = *ProfileManager::MyProfile();
    bool unlocked = false;
    for (HeroProfileData* hero : profile.GetAllHeroProfiles()) {
        if (hero->IsUnlocked() || !hero->IsGoodToUnlockHero()) continue;
        profile.UnlockHero(hero->cid, hero->clt, true, true);
        unlocked = true;
    }
    // One event covers the whole pass, however many heroes were unlocked.
    if (unlocked) EventManager::TriggerEvent(Messages::UpdateHero);
}

void HeadlessPlayer::FillLineUp() {
    PlayerProfile& profile = *ProfileManager::MyProfile();
    bool changed = false;
    // The loop ends only if SetLineup takes both the slot and the hero out of the free ones, since
    // each round asks the profile again. Among heroes of equal level the first found wins: free
    // heroes at 5, 12 and 12 give the earlier 12.
    while (profile.HasFreeLineUpSlot()) {
        HeroProfileData* best = nullptr;
        for (HeroProfileData* hero : profile.GetAllUnlockedHeroProfiles())
            if (hero->slotID == 0 && (best == nullptr || hero->lv > best->lv)) best = hero;
        LineUpHero* slot = profile.GetFreeSlot();
        // With fewer unlocked heroes than slots, the remaining slots stay free and the loop must
        // stop here.
        if (best == nullptr || slot == nullptr) break;
        profile.SetLineup(slot->sid, best->cid, best->clt);
        changed = true;
    }
    if (!changed) return;
    GameSave::Now();
    EventManager::TriggerEvent(Messages::UpdateLineUp);
}

bool HeadlessPlayer::LevelHeroes() {
    PlayerProfile& profile = *ProfileManager::MyProfile();
    bool levelled = false;
    // Each hero gains at most one level per call. The list is sorted before any level changes, so
    // raising one hero does not reorder the rest of the pass.
    for (HeroProfileData* hero : ByPriority(profile)) {
        if (!hero->IsGoodToUpgrade()) continue;
        profile.ConsumeGold(hero->GetUpgradePrice());
        profile.LevelupHero(hero->cid, hero->clt);
        levelled = true;
    }
    return levelled;
}

bool HeadlessPlayer::LearnSkills() {
    PlayerProfile& profile = *ProfileManager::MyProfile();
    const GameData* data = GameData::m_Instance;
    if (data == nullptr) return false;
    bool learned = false;
    for (HeroProfileData* hero : ByPriority(profile)) {
        // Skills are numbered from 1 up to and including kSkillCount, and each gains at most one
        // point per call.
        for (int skill = 1; skill <= HeroProfileData::kSkillCount; ++skill) {
            if (!hero->IsUnlockSkill(skill) || hero->IsMaxSkill(skill) || !hero->IsGoodToUpgradeSkill(skill)) continue;
            const int level = hero->GetSkillPoint(skill);
            // The first warrior's first skill point is the game's gift.
            const bool free = hero->cid == 1 && hero->clt == Class::WARRIOR && skill == 1 && level == 0;
            // The price is that of the level to be reached: a skill at 3 asks for the price of 4.
            const BigNumber price = free ? BigNumber(0) : data->GetUpgradeHeroSkillPrice(skill, level + 1);
            // A skill that costs too much is passed over, not the end of the pass, so a cheaper
            // one later in the list can still be bought.
            if (!profile.IsEnoughGold(price)) continue;
            if (!free) profile.ConsumeGold(price);
            hero->LevelUpSkill(skill);
            learned = true;
        }
    }
    // Nothing learned means nothing to save or announce.
    if (!learned) return false;
    GameSave::Now();
    EventManager::TriggerEvent(Messages::UpdateHero);
    return true;
}

std::string HeadlessPlayer::LevelLine(const LevelResult& result) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const char* outcome = result.won ? "won" : "lost";
    // snprintf cuts the text at 255 characters and still terminates it, so a long value shortens
    // the line instead of overrunning the buffer.
    char line[256];
    // Boss and mine matches count and return inside their own case; a campaign level breaks out to
    // the code below the switch.
    switch (result.mode) {
        case GameMode::BOSS_FIGHT:
            // The conditional yields the counter itself, not a copy, so the increment lands on the
            // chosen member.
            ++(result.won ? m_BossWon : m_BossLost);
            std::snprintf(line, sizeof line, "boss fight: %s after %.1f s, boss HP left %s", outcome, result.seconds,
                          result.bossHP.c_str());
            return line;
        case GameMode::MINE_CHALLENGE:
            // A lost floor counts only the floors below it: floor 8 prints 8 cleared when won and
            // 7 when lost.
            ++(result.won ? m_MineWon : m_MineLost);
            // The floor's unlock comes after the win's pause: the line counts it already.
            std::snprintf(line, sizeof line, "mine floor %d: %s after %.1f s, floors cleared %d", result.level, outcome,
                          result.seconds, result.won ? result.level : result.level - 1);
            return line;
        case GameMode::CAMPAIGN: break;
    }
    ++(result.won ? m_LevelsWon : m_LevelsLost);
    // The strings behind these c_str() calls are temporaries that live until the whole call ends,
    // which is long enough for snprintf to copy them.
    std::snprintf(line, sizeof line, "level %d: %s after %.1f s, battle gold %s, line-up levels %s", result.level,
                  outcome, result.seconds, result.gold.ToString3().c_str(),
                  profile != nullptr ? LineUpLevels(*profile).c_str() : "-");
    return line;
}

std::string HeadlessPlayer::ProgressLine(int hour) const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    char line[256];
    if (profile == nullptr) {
        std::snprintf(line, sizeof line, "hour %d: no profile", hour);
        return line;
    }
    std::snprintf(line, sizeof line, "hour %d: %s, gold %s, gems %d, heroes %zu, level %d, days played %d", hour,
                  DateText::FormatFixed(host::Clock::Now()).c_str(), profile->GetGold().ToString3().c_str(),
                  profile->GetGem(), profile->GetAllUnlockedHeroProfiles().size(), profile->GetPassedLevel(),
                  profile->GetTotalPlayDate());
    return line;
}

std::string HeadlessPlayer::SummaryLine() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    char line[384];
    // Without a profile the tallies still print, with 0 or "-" for the profile's own figures. The
    // zero hero count is a std::size_t so that it matches %zu.
    std::snprintf(line, sizeof line,
                  "played: %d levels won, %d lost, best level %d, gold %s, heroes %zu (line-up %s); boss fights %d won, "
                  "%d lost; mine floors %d won, %d lost, floors cleared %d",
                  m_LevelsWon, m_LevelsLost, profile != nullptr ? profile->GetPassedLevel() : 0,
                  profile != nullptr ? profile->GetGold().ToString3().c_str() : "0",
                  profile != nullptr ? profile->GetAllUnlockedHeroProfiles().size() : std::size_t{0},
                  profile != nullptr ? LineUpLevels(*profile).c_str() : "-", m_BossWon, m_BossLost, m_MineWon, m_MineLost,
                  profile != nullptr ? profile->mu : 0);
    return line;
}

}  // namespace quintet
