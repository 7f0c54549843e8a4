/*
 * Keeps the player's balances and level progress and sends messages when they change. Gold, skill
 * points and essence exist twice, as a number and as the text that LoadLocalProfile reads, and
 * changes go through the setters here to keep the two equal. Adding to one of these three also
 * reports the amount as a mission target through Notify. Small flags and try counts are kept in
 * PlayerPrefs instead of in the profile's fields.
 */
#include "profile/record/PlayerProfile.h"

#include "core/Messages.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/storage/PlayerPrefs.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

namespace {

int Id(MissionTargetID id) { return static_cast<int>(id); }

}  // namespace

void PlayerProfile::SetGold(BigNumber amount) {
    m_Gold = amount;
    igc = m_Gold.ToString();
}

void PlayerProfile::SetSkillPoints(BigNumber amount) {
    m_SkillPoint = amount;
    ex = m_SkillPoint.ToString();
}

void PlayerProfile::SetEssence(BigNumber amount) {
    m_Essence = amount;
    es = m_Essence.ToString();
}

void PlayerProfile::AddGold(BigNumber amount, bool isUpdate) {
    SetGold(m_Gold + amount);
    if (isUpdate) Trigger(Messages::UpdateGold);
    Notify(Id(MissionTargetID::COLLECT_GOLD), amount.ToString());
}

// Too little gold leaves the balance as it is, yet the message still goes out and nothing is
// returned, so a caller that needs to know must compare first. ConsumeExp works the same way.
void PlayerProfile::ConsumeGold(BigNumber amount) {
    if (m_Gold >= amount) SetGold(m_Gold - amount);
    Trigger(Messages::UpdateGold);
}

void PlayerProfile::AddSkillPoint(BigNumber amount, bool isUpdate) {
    SetSkillPoints(m_SkillPoint + amount);
    host::Log::Info("ADd " + amount.ToString());
    if (isUpdate) Trigger(Messages::UpdateEXP);
    Notify(Id(MissionTargetID::COLLECT_EXP), amount.ToString());
}

void PlayerProfile::ConsumeExp(BigNumber amount) {
    if (m_SkillPoint >= amount) SetSkillPoints(m_SkillPoint - amount);
    Trigger(Messages::UpdateEXP);
}

void PlayerProfile::AddEssence(BigNumber amount, bool isUpdate) {
    SetEssence(m_Essence + amount);
    Notify(Id(MissionTargetID::COLLECT_ESSENCE), std::to_string(amount.ToInt()));
    if (isUpdate) Trigger(Messages::UpdateDust);
}

void PlayerProfile::ConsumeEssence(BigNumber amount, bool isUpdate) {
    SetEssence(m_Essence - amount);
    if (isUpdate) Trigger(Messages::UpdateDust);
}

// A price above cc changes nothing, and no message is sent either way.
void PlayerProfile::ConsumeGem(int amount) {
    if (cc >= amount) cc -= amount;
}

void PlayerProfile::AddLuckyStone(int amount, bool isUpdate) {
    ls += amount;
    if (isUpdate) Trigger(Messages::UpdateLuckyStone);
}

void PlayerProfile::ConsumeLuckyStone(int amount, bool isUpdate) {
    ls -= amount;
    if (isUpdate) Trigger(Messages::UpdateLuckyStone);
}

// Returns true only when a level is passed for the first time. With wv 3 and pw 5 it just moves wv
// to 4; with wv 5 and pw 4 it sets wv 6 and pw 5 and opens slot 3. The early return keeps replays
// from unlocking or notifying again.
bool PlayerProfile::LevelUp() {
    const int oldPassed = pw;
    const int oldLevel = wv;
    wv = oldLevel + 1;
    if (oldLevel <= oldPassed) return false;
    pw = oldLevel;
    Notify(Id(MissionTargetID::PASSED_LEVEL), "1");
    if (wv == 6) UnlockLineUpSlot(3);
    if (wv == 21) UnlockLineUpSlot(4);
    if (wv == 51) UnlockLineUpSlot(5);
    if (wv == 11) StartStarterPackTime();
    Trigger(Messages::LevelUp);
    Trigger(Messages::CheckTutorial);
    return true;
}

// pw stays, so climbing back afterwards counts as a replay in LevelUp.
void PlayerProfile::WaveDown() { wv = wv > 1 ? wv - 1 : 1; }

int PlayerProfile::GetPassedWorld() const { return Utilss::GetWorldByLevel(pw); }

BigNumber PlayerProfile::GetGoldEarnFromLastWave() const { return ProfileTables().GetGoldEarnByWave(pw); }

void PlayerProfile::ActiveSpin() {
    asp = 1;
    Trigger(Messages::LevelUp);
}

void PlayerProfile::IncreaseTryTimeBeforeWin(int level) {
    host::PlayerPrefs::SetInt("key_try_level_" + std::to_string(level), GetTryTimeBeforeWin(level) + 1);
}

int PlayerProfile::GetTryTimeBeforeWin(int level) const {
    return host::PlayerPrefs::GetInt("key_try_level_" + std::to_string(level), 0);
}

void PlayerProfile::UpWinStreak() {
    // Streaks count from pw 15 on.
    if (pw <= 14) return;
    m_PreviousWinStreak = ws;
    ++ws;
    Trigger(Messages::UpdateWinStreak);
}

// One tenth of the summed attack: heroes with 200 and 300 give 50. Needs InitHeroLineUp to have
// run.
BigNumber PlayerProfile::CalculateTapDamage() const {
    BigNumber total;
    for (const auto& [slot, hero] : m_HeroLineUp)
        if (hero != nullptr) total = total + hero->GetAttackDamage();
    return total * BigNumber(0.1);
}

bool PlayerProfile::IsAutoFight() const { return host::PlayerPrefs::GetInt("key_auto_fight", 0) == 1; }
void PlayerProfile::SetAutoFight(bool on) { host::PlayerPrefs::SetInt("key_auto_fight", on ? 1 : 0); }
// A missing key reads as 0, so the answer is true until MarkFirstTimeWinBox stores 1.
bool PlayerProfile::IsFirstTimeOpenWinBox() const { return host::PlayerPrefs::GetInt("k_first_win_box", 0) == 0; }
void PlayerProfile::MarkFirstTimeWinBox() { host::PlayerPrefs::SetInt("k_first_win_box", 1); }
bool PlayerProfile::IsGoodToFreeSpeedUp() const { return host::PlayerPrefs::GetInt("key_free_speed_up", 0) == 0; }
void PlayerProfile::MarkFreeSpeedUp() { host::PlayerPrefs::SetInt("key_free_speed_up", 1); }

}  // namespace quintet
