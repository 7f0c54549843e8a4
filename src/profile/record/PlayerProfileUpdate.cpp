/*
 * Advances the profile's clocks by the frame time and starts a new day when the calendar says so.
 * Update checks the day first, then ticks the refill counters, quests, offers, mine and boosters,
 * and replaces a starter offer that has run out. A day change goes through ResetDailyFeature,
 * which renews the daily content and moves the remembered day forward, so the next check finds
 * nothing to do.
 */
#include "profile/record/PlayerProfile.h"

#include <chrono>

#include "core/Messages.h"
#include "core/Utilss.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Time.h"
#include "profile/missions/daily/DailyQuestManager.h"
#include "profile/save/SaveFields.h"

namespace quintet {

void PlayerProfile::Update() {
    const double dt = host::Time::deltaTime();
    UpdateTime();
    for (TimeRefillUnit* counter : {&mtk, &gad, &trfs, &ars, &trfb, &trb}) counter->Update();
    if (bf) bf->Update();
    stp.Update();
    nbr.Update();
    for (auto* quest : {&aqe, &aqn, &aqg})
        if (*quest) (*quest)->Update();
    if (isp && isp->Update()) CreateNewIAPSalePackage();
    for (auto* offer : {&ga, &ea, &ia, &sa})
        if (*offer) (*offer)->Update();
    md.Update();
    if (!IsShowAdsPackageNotify) {
        m_TimeToActiveShowAdsPack -= dt;
        if (m_TimeToActiveShowAdsPack <= 0.0) IsShowAdsPackageNotify = true;
    }
    if (m_RateGameTime > 0.0) m_RateGameTime -= dt;
    for (auto* booster : {&abt, &gbt, &arbt, &atbt})
        if (*booster) (*booster)->Update();
    if (m_SaveCooldownTime > 0.0f) {
        m_SaveCooldownTime -= static_cast<float>(dt);
        if (m_SaveCooldownTime < 0.0f) m_SaveCooldownTime = 0.0f;
    }
}

bool PlayerProfile::IsNewDay(host::DateTime now, host::DateTime last) {
    const auto nowDay = std::chrono::floor<std::chrono::days>(now);
    const auto lastDay = std::chrono::floor<std::chrono::days>(last);
    const std::chrono::year_month_day a{nowDay};
    const std::chrono::year_month_day b{lastDay};
    // Counts from the date's own January 1, which gives 0; February 1 gives 31.
    auto dayOfYear = [](const std::chrono::year_month_day& date, std::chrono::local_days day) {
        return (day - std::chrono::local_days{date.year() / std::chrono::January / 1}).count();
    };
    // In this order; any one greater is enough, so a clock set back waits for the saved day.
    if (a.year() > b.year()) return true;
    if (dayOfYear(a, nowDay) > dayOfYear(b, lastDay)) return true;
    return a.month() > b.month();
}

void PlayerProfile::UpdateTime() {
    if (IsNewDay(host::Clock::Now(), m_LastPlayedDay)) ResetDailyFeature();
}

void PlayerProfile::ResetDailyFeature() {
    // td goes up by one per reset, however many days have passed.
    ++td;
    // The live day and its saved text move together; if pd stayed behind, loading the save would
    // reset the same day again.
    m_LastPlayedDay = host::Clock::Now();
    pd = NowText();
    ws = 0;
    Trigger(Messages::UpdateWinStreak);
    m_PreviousWinStreak = 0;
    CreateNewDailySale();
    CreateNewAdsPackage();
    // Runs 4, 3, 2, 1 and back to 4; a value of 0 also leads to 4.
    hip = hip > 1 ? hip - 1 : 4;
    for (auto* quest : {&aqe, &aqn, &aqg})
        if (*quest) (*quest)->ResetLimit();
    m_DailyQuestManager->CreateNewQuestList();
    Trigger(Messages::ResetDaily);
}

void PlayerProfile::UpdatePause() {
    if (bf) bf->UpdatePause();
}

void PlayerProfile::SetShowAdsPackNotify(bool isShow) {
    // The 180 second wait starts only when a shown notice is hidden; hiding it again does not
    // restart the countdown that Update runs.
    if (IsShowAdsPackageNotify && !isShow) m_TimeToActiveShowAdsPack = 180.0;
    IsShowAdsPackageNotify = isShow;
}

bool PlayerProfile::IsGoodToRateGame() const {
    return m_RateGameTime <= 0.0 && host::PlayerPrefs::GetInt("k_rate_game", 0) == 0;
}

void PlayerProfile::SetRateGameState(int num) { host::PlayerPrefs::SetInt("k_rate_game", num); }

std::string PlayerProfile::GetTimeToNextDay() const {
    const host::DateTime now = host::Clock::Now();
    // At 22:30 the next midnight is 5400 seconds off; at exactly midnight a full day remains.
    const auto midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{1};
    return Utilss::GetTimeStringFromSecond(host::SecondsBetween(now, host::DateTime(midnight)));
}

}  // namespace quintet
