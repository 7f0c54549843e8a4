/*
 * Runs the timed boss challenge as a state machine and keeps its saved texts in step with the
 * working values. A ticket makes a boss available, StartChallenge starts the clock, and Update
 * counts it down until End either drops the boss or holds the win until ClaimRewards. Hit points
 * and time left exist twice, as saved text and as numbers: Load rebuilds the numbers after a read,
 * and SaveData must run before a write to refresh the time.
 */
#include "profile/boss/BossFightData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/TimeRefillUnit.h"
#include "core/Utilss.h"
#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "host/log/Log.h"
#include "host/time/Time.h"
#include "profile/faces/BossFightRewardSource.h"
#include "profile/faces/MissionScreens.h"
#include "profile/tables/ProfileTables.h"
#include "profile/save/SaveFields.h"

namespace quintet {

void BossFightData::Update() {
    switch (s) {
        case BossState::NOT_ACTIVE:
            // Holding a ticket is enough to offer a boss; it is not spent here but in
            // StartWaitingNewBoss. The rewards are drawn once, on this transition, and saved with
            // the boss.
            if (m_Tickets != nullptr && m_Tickets->cv >= 1) {
                s = BossState::ACTIVE;
                rw = m_Rewards != nullptr ? m_Rewards->GetBossFightNewRewards() : std::vector<ItemPackage>{};
            }
            break;
        case BossState::CHALLENGING:
            if (m_ChallengeTime > 0.0f) m_ChallengeTime -= host::Time::deltaTime();
            // Also a challenge whose hour ran out while the game was closed ends on its first frame.
            if (m_ChallengeTime <= 0.0f) End();
            break;
        default:
            break;
    }
}

// The other states have no running or finished fight to restore, so their boss and time stay
// unbound.
void BossFightData::Load() {
    if (s != BossState::CHALLENGING && s != BossState::END) return;
    BindBoss();
    RecomputeTime();
}

void BossFightData::UpdatePause() { RecomputeTime(); }

// Missing or empty text quietly gives the default amount, while malformed text is also logged, so
// a damaged save still loads.
BigNumber BossFightData::ParseAmount(const std::optional<std::string>& text, const char* field) {
    if (!text || text->empty()) return BigNumber();
    try {
        return BigNumber(*text);
    } catch (const std::invalid_argument&) {
        host::Log::Error(std::string("Boss fight: unreadable ") + field + " \"" + *text + "\" reads as 0");
        return BigNumber();
    }
}

// Resolves the saved id and class to table data. When no hero matches, a random one takes its
// place and its id and class are written back, so the next save and load find the same boss.
void BossFightData::BindBoss() {
    if (c == Class::NONE) c = Class::WARRIOR;
    m_BossDataConfig = ProfileTables().GetHeroDataConfig(i, c);
    if (m_BossDataConfig == nullptr) {
        m_BossDataConfig = ProfileTables().GetRandomHero();
        if (m_BossDataConfig != nullptr) {
            i = m_BossDataConfig->id;
            c = m_BossDataConfig->classType;
        }
    }
    m_HP = ParseAmount(h, "h");
    m_MaxHP = ParseAmount(m, "m");
}

void BossFightData::RecomputeTime() {
    // A time a float cannot hold is no time a challenge was given: it reads as none left.
    const double seconds = ParseSeconds(t).value_or(0.0);
    // The comparison is also false for NaN, so that ends up as 0 too.
    m_ChallengeTime = std::fabs(seconds) <= std::numeric_limits<float>::max() ? static_cast<float>(seconds) : 0.0f;
    std::optional<host::DateTime> saved;
    if (dt && !dt->empty()) {
        saved = DateText::Parse(*dt);
        if (!saved) host::Log::Error("Boss fight: unreadable save time \"" + *dt + "\"; counted from now");
    }
    // With no usable save time the count restarts from now, so nearly all of `t` remains.
    if (!saved) {
        m_DateTimeSave = host::Clock::Now();
        dt = DateText::FormatFixed(m_DateTimeSave);
    } else {
        m_DateTimeSave = *saved;
    }
    // Real time away counts against the challenge: `t` = 3600 saved 600 seconds ago leaves 3000.
    // The result may be negative, and the next Update then ends the challenge.
    m_ChallengeTime -= static_cast<float>(SecondsSince(m_DateTimeSave));
}

// Both halves of the pair are rewritten together; a new `t` beside an old `dt` would subtract the
// same elapsed time again on the next load.
void BossFightData::SaveData() {
    m_DateTimeSave = host::Clock::Now();
    dt = DateText::FormatFixed(m_DateTimeSave);
    // A time that has run out is saved as none left: below 0 it would only grow more negative
    // once the saved date stops at the last one a date text holds while the clock runs on.
    t = SecondsText(std::max(0.0f, m_ChallengeTime));
}

void BossFightData::Reset() {
    i = 0;
    c = Class::NONE;
    l = 1;
    h = "0";
    t = "";
    m_BossDataConfig = nullptr;
    tt = 0;
    s = BossState::NOT_ACTIVE;
    // Equal non-zero amounts make GetCurrentHPProgress give 1 while no boss is bound.
    m_MaxHP = BigNumber(100);
    m_HP = BigNumber(100);
    m_ChallengeTime = 0.0f;
}

// The state and the saved texts are set before Load, because Load returns early unless the state
// is CHALLENGING or END, and it takes the hit points and time from those texts.
void BossFightData::StartChallenge(int heroID, Class classType, int level, int rank, BigNumber hp, float seconds) {
    s = BossState::CHALLENGING;
    i = heroID;
    c = classType;
    r = rank;
    l = level;
    h = hp.ToString();
    m = hp.ToString();
    f = 1;
    tt = 0;
    m_DateTimeSave = host::Clock::Now();
    dt = DateText::FormatFixed(m_DateTimeSave);
    m_ChallengeTime = seconds;
    t = SecondsText(seconds);
    Load();
}

void BossFightData::ConsumeFreeFightTime() {
    if (f > 0) --f;
}

// Number and text change together, since SaveData refreshes only the time.
void BossFightData::SetBossHp(BigNumber hp) {
    m_HP = hp;
    h = hp.ToString();
}

// Hit points above zero mean a loss: the ticket is spent at once and the title shown. Otherwise
// END stays, untouched by Update, until the rewards are claimed.
void BossFightData::End() {
    m_ChallengeTime = 0.0f;
    if (m_HP > BigNumber()) {
        StartWaitingNewBoss();
        const std::string title = ProfileTables().GetGameTextByID(kLostTitleTextID);
        if (m_OnChallengeLost) m_OnChallengeLost(title);
        else OnMissionScreens([&title](MissionScreens& screens) { screens.ShowBossTitle(title); });
    } else {
        s = BossState::END;
    }
}

// Both a loss and a claimed win pass through here, so each costs one ticket. If another is left,
// the next Update offers a new boss.
void BossFightData::StartWaitingNewBoss() {
    s = BossState::NOT_ACTIVE;
    if (m_Tickets != nullptr) m_Tickets->Consume(1);
}

float BossFightData::GetCurrentHPProgress() const { return (m_HP / m_MaxHP).ToFloat(); }

std::string BossFightData::GetCurrentHPProgressString() const { return m_HP.ToString3() + "/" + m_MaxHP.ToString3(); }

std::string BossFightData::GetRemainingTimeString() const {
    return Utilss::GetTimeStringFromSecond2(std::max(0.0f, m_ChallengeTime));
}

namespace {

using B = BossFightData;

// One table serves both writing and reading, so a field listed here is covered in both directions.
// The working numbers are absent and come back through Load.
constexpr SaveKey<BossFightData> kBossKeys[] = {
    Key<&B::i>("i", SaveKind::Number),
    Key<&B::c>("c", SaveKind::Number),
    Key<&B::r>("r", SaveKind::Number),
    Key<&B::l>("l", SaveKind::Number),
    Key<&B::f>("f", SaveKind::Number),
    Key<&B::tt>("tt", SaveKind::Number),
    Key<&B::h>("h", SaveKind::Text),
    Key<&B::m>("m", SaveKind::Text),
    Key<&B::t>("t", SaveKind::Text),
    Key<&B::dt>("dt", SaveKind::Text),
    Key<&B::s>("s", SaveKind::Number),
    Key<&B::rw>("rw", SaveKind::List),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const BossFightData& boss) { out = WriteKeys(boss, SaveKeys<B>(kBossKeys)); }

void from_json(const nlohmann::json& in, BossFightData& boss) { ReadKeys(in, boss, SaveKeys<B>(kBossKeys)); }

}  // namespace quintet
