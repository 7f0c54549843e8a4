/*
 * Runs one mine floor's dig as a countdown in seconds and works out its rewards from the config
 * and the heroes on it. A dig begins in init or is picked up from a save by Load; Tick then lowers
 * m_DigTime and checks it against m_PairDigTime and m_SaveTime, which are set together wherever
 * they change. Each path on which the time runs out sets COMPLETE and refreshes the saved fields.
 */
#include "profile/mines/MineData.h"

#include "core/Utilss.h"
#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "host/log/Log.h"
#include "host/random/Random.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/faces/HeroRecordSource.h"
#include "profile/tables/ProfileTables.h"
#include "profile/save/SaveFields.h"

#include <algorithm>

namespace quintet {

void MineData::BindConfig() {
    m_MineConfig = ProfileTables().GetMineEssenceConfig(id);
    // Without a config the maximum keeps its earlier value, 60 seconds on a fresh object.
    if (m_MineConfig != nullptr) m_MaxDigTime = static_cast<float>(m_MineConfig->time);
}

void MineData::init(int floorID) {
    ha.clear();
    id = floorID;
    ms = MineStatus::DIGGING;
    m_SaveTime = host::Clock::Now();
    at = DateText::FormatFixed(m_SaveTime);
    BindConfig();
    m_DigTime = m_MaxDigTime;
    m_PairDigTime = m_DigTime;
    dt = SecondsText(m_DigTime);
}

void MineData::Load() {
    // Must come first: m_MaxDigTime is both the fallback for unreadable seconds and the cap
    // applied further down.
    BindConfig();
    const std::optional<double> saved = ParseSeconds(dt);
    if (!saved) host::Log::Error("Mine " + std::to_string(id) + ": unreadable remaining time; the dig restarts");
    m_DigTime = saved ? static_cast<float>(*saved) : m_MaxDigTime;
    m_PairDigTime = m_DigTime;
    const std::optional<host::DateTime> savedAt = at ? DateText::Parse(*at) : std::nullopt;
    if (!savedAt) host::Log::Error("Mine " + std::to_string(id) + ": unreadable save time; counted from now");
    m_SaveTime = savedAt.value_or(host::Clock::Now());
    const double elapsed = SecondsSince(m_SaveTime);
    // With 100 seconds saved and 30 elapsed, m_DigTime becomes 70, while the pair stays at 100
    // seconds and the old save time, so the check in Tick also arrives at 70.
    m_DigTime -= static_cast<float>(elapsed);
    // Remaining times count down to 0, never below: a negative one would be saved and shrink at
    // every load.
    wt = static_cast<int>(std::max(0.0, wt - std::min(elapsed, 1.0e9)));
    // A broken save must not show more than a full dig still to run.
    m_DigTime = std::min(m_DigTime, m_MaxDigTime);
    // Completes a dig that ran out while the game was closed, without waiting for a Tick.
    if (m_DigTime <= 0.0f) Complete();
}

void MineData::Complete() {
    ms = MineStatus::COMPLETE;
    Presave();
}

// While a dig runs, Tick changes only m_DigTime. A save written without this call holds an older
// pair, which still counts wall time but loses progress that scaled frame time made faster.
void MineData::Presave() {
    dt = SecondsText(std::max(0.0f, m_DigTime), 2);
    m_PairDigTime = std::max(0.0f, m_DigTime);
    m_SaveTime = host::Clock::Now();
    at = DateText::FormatFixed(m_SaveTime);
}

void MineData::Tick(float deltaTime) {
    if (ms != MineStatus::DIGGING) return;
    // With a pair of 100 seconds and 40 gone on the wall clock, at most 60 remain after this step;
    // faster scaled time may leave less.
    m_DigTime -= deltaTime;
    // Never behind the wall clock: time that passed without frames (a clock moved on, a pause the
    // game was not told of) counts too, while a clock set back gives nothing.
    m_DigTime = std::min(m_DigTime, m_PairDigTime - static_cast<float>(SecondsSince(m_SaveTime)));
    if (m_DigTime <= 0.0f) Complete();
}

void MineData::BoostTime(float seconds, bool byAds) {
    m_DigTime -= seconds;
    if (m_DigTime <= 0.0f) {
        m_DigTime = 0.0f;
        ms = MineStatus::COMPLETE;
    }
    // Stores the shortened time at once; with the older pair, a reload would give the skipped
    // seconds back.
    Presave();
    if (byAds) wt = kAdsWaitSeconds;
}

void MineData::AddHero(int heroID, Class classType) {
    const HeroProfileData* hero = m_Heroes != nullptr ? m_Heroes->GetHeroProfile(heroID, classType) : nullptr;
    if (hero == nullptr) {
        host::Log::Error("No hero record " + std::to_string(heroID) + " of class " +
                         std::to_string(static_cast<int>(classType)) + " for mine " + std::to_string(id));
        return;
    }
    AddHero(heroID, classType, hero->lv);
}

void MineData::AddHero(int heroID, Class classType, int level) {
    if (IsHasHero(heroID, classType)) return;
    ha.push_back({heroID, level, classType});
}

bool MineData::IsHasHero(int heroID, Class classType) const {
    return std::any_of(ha.begin(), ha.end(), [&](const MineHero& h) { return h.id == heroID && h.cl == classType; });
}

std::vector<ItemPackage> MineData::GetRewards() const {
    // A floor that was neither started nor loaded has no bound config, so it is looked up here; if
    // none exists, the reward list is empty.
    const MineEssenceConfig* config = m_MineConfig != nullptr ? m_MineConfig : ProfileTables().GetMineEssenceConfig(id);
    if (config == nullptr) return {};
    float heroBonus = 0.0f;
    for (const MineHero& hero : ha)
        if (hero.id > 0) heroBonus += MineTables::GetBonusMinePercentage(hero.lv);
    std::vector<ItemPackage> rewards = config->GetBaseRewards();
    for (ItemPackage& reward : rewards) {
        // Luck is drawn per reward and per call, so two calls give different amounts; a caller
        // that shows and then grants rewards must keep one result. With a base of 200, a hero
        // bonus of 12 and luck of 3, the amount is 200 + 200 * 0.15 = 230.
        const float luck = host::Random::Range(2.0f, 5.0f);
        const BigNumber amount = reward.GetAmount();
        reward.SetAmount(amount + amount * BigNumber((heroBonus + luck) / 100.0f));
    }
    return rewards;
}

float MineData::GetDigProgress() const {
    if (m_MaxDigTime <= 0.0f) return 0.0f;
    return std::clamp(m_DigTime / m_MaxDigTime, 0.0f, 1.0f);
}

std::string MineData::GetRemainingTime() const {
    // Complete leaves m_DigTime below 0 when a frame overshoots the end, so it is clamped again
    // for the text.
    return Utilss::GetTimeStringFromSecond(std::max(0.0f, m_DigTime));
}

namespace {

using M = MineData;

// The float countdown and the bound config have no key; Load rebuilds both from these fields.
constexpr SaveKey<MineData> kMineKeys[] = {
    Key<&M::id>("id", SaveKind::Number), Key<&M::ms>("ms", SaveKind::Number), Key<&M::at>("at", SaveKind::Text),
    Key<&M::dt>("dt", SaveKind::Text),   Key<&M::wt>("wt", SaveKind::Number), Key<&M::ha>("ha", SaveKind::List),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const MineData& mine) { out = WriteKeys(mine, SaveKeys<M>(kMineKeys)); }

void from_json(const nlohmann::json& in, MineData& mine) { ReadKeys(in, mine, SaveKeys<M>(kMineKeys)); }

}  // namespace quintet
