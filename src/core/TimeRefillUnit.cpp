/*
 * Keeps a counter that regains charges as local time passes. Load restores the count and the
 * refill time and runs a silent catch-up; Update later grants charges with messages, while Add and
 * Consume change the count directly. Both refill paths end in CatchUp, which moves cv and ltc
 * forward together and saves after each charge. ltc matters only below the maximum, so both paths
 * return early on a full counter.
 */
#include "core/TimeRefillUnit.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/Utilss.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/storage/PlayerPrefs.h"

namespace quintet {

host::DateTime RefillNow() {
    return host::Engine::HasCurrent() ? host::Clock::Now() : host::RealLocalNow();
}

// A clock set back makes elapsed negative, so the result can exceed the period: 1200 and -300 give
// 1500. The negated test also sends NaN to 0, before the cast.
int RefillSecondsLeft(int period, double elapsed) {
    const double left = static_cast<double>(period) - elapsed;
    if (!(left > 0.0)) return 0;
    return left >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(left);
}

namespace {

int SaturatingAdd(int a, int b) {
    int sum = 0;
    // Two ints overflow only when their signs agree, so the sign of b alone tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
    return sum;
}

}  // namespace

TimeRefillUnit::TimeRefillUnit(int refillTime, int maxValue, int defaultValue, std::string key,
                               std::string_view eventTriggerName, std::string_view fullfillEventTriggerName) {
    Setup(refillTime, maxValue, defaultValue, std::move(key), eventTriggerName, fullfillEventTriggerName);
    cv = defaultValue;
    ltc = RefillNow();
}

void TimeRefillUnit::Setup(int refillTime, int maxValue, int defaultValue, std::string key,
                           std::string_view eventTriggerName, std::string_view fullfillEventTriggerName) {
    tr = refillTime;
    mv = maxValue;
    dv = defaultValue;
    kv = std::move(key);
    // The date key follows the count key ("LifeTime" gives "LastTimeAddLifeTime"), so counters
    // with different keys keep separate dates.
    kt = "LastTimeAdd" + kv;
    etn = eventTriggerName;
    fft = fullfillEventTriggerName;
}

void TimeRefillUnit::Load() {
    cv = host::PlayerPrefs::GetInt(kv, dv);
    if (cv < 0) {
        host::Log::Warning("TimeRefillUnit: negative count " + std::to_string(cv) + " under \"" + kv +
                           "\" read as 0");
        cv = 0;
    }
    const std::string stored = host::PlayerPrefs::GetString(kt, "");
    if (stored.empty()) {
        ltc = RefillNow();
    } else if (const auto time = DateText::Parse(stored)) {
        ltc = *time;
    } else {
        host::Log::Warning("TimeRefillUnit: date \"" + stored + "\" under \"" + kt +
                           "\" cannot be read; counting from now");
        ltc = RefillNow();
    }
    PreloadData();
}

void TimeRefillUnit::Save() const {
    host::PlayerPrefs::SetInt(kv, cv);
    host::PlayerPrefs::SetString(kt, DateText::FormatFixed(ltc));
}

void TimeRefillUnit::PreloadData() {
    if (cv >= mv) return;
    CatchUp(false);
}

bool TimeRefillUnit::Add(int amount) {
    cv = std::max(SaturatingAdd(cv, amount), 0);
    // Raised by every Add that ends at or above the maximum, even if the counter was already full.
    // Listeners to either event see the new cv before it is saved.
    if (cv >= mv) EventManager::TriggerEvent(fft);
    EventManager::TriggerEvent(etn);
    Save();
    return true;
}

void TimeRefillUnit::Consume(int amount) {
    const bool atMax = cv == mv;
    const bool wasFull = cv >= mv;
    // INT_MIN has no positive counterpart in int, so it is replaced by INT_MAX before the
    // addition.
    cv = std::max(SaturatingAdd(cv, amount == INT_MIN ? INT_MAX : -amount), 0);
    // A full counter does not count, so its wait starts now; that holds too when
    // an over-full counter drops below the maximum at once. An over-full counter
    // that stays at or above the maximum keeps its time.
    if (atMax || (wasFull && cv < mv)) ltc = RefillNow();
    EventManager::TriggerEvent(etn);
    Save();
}

void TimeRefillUnit::Update() {
    if (cv >= mv) return;
    CatchUp(true);
}

// With tr 1200, mv 5, cv 0 and 3000 seconds elapsed, two charges are granted, ltc moves 2400
// seconds and tna becomes 600.
void TimeRefillUnit::CatchUp(bool raiseMessages) {
    double elapsed = host::SecondsBetween(ltc, RefillNow());
    while (cv < mv) {
        if (elapsed < tr) {
            tna = RefillSecondsLeft(tr, elapsed);
            return;
        }
        ++cv;
        ltc = host::AddSeconds(ltc, tr);
        if (raiseMessages) EventManager::TriggerEvent(etn);
        Save();
        elapsed -= tr;
    }
    if (raiseMessages) tna = 0;
}

std::string TimeRefillUnit::GetTimeToNextAdd(int type, std::string _defValue) const {
    if (cv >= mv) return _defValue;
    // tna is as fresh as the last CatchUp. 3725 seconds read "62:05" as type 2 and "01:02:05" as
    // type 3.
    const int left = std::max(tna, 0);
    if (type == 2) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
        return buf;
    }
    if (type == 3) return Utilss::GetTimeStringFromSecond(left);
    return {};
}

}  // namespace quintet
