/*
 * Builds and shifts microsecond local date-times, reads the device's local time, and forwards the
 * static Clock calls to the current Engine's clock. That clock keeps an anchor date plus a count
 * of seconds, and the two are joined through AddSeconds when the time is read.
 */
#include "host/time/Clock.h"

#include <cmath>
#include <ctime>

#include "host/engine/Engine.h"
#include "host/time/internal/LocalClock.h"

namespace host {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::local_days;
using std::chrono::microseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// The time parts are added as durations, so they carry over: hour 25 gives 01:00 on the next day.
// A day past the month's end carries too (30 February 2023 becomes 2 March), but year and month
// must be valid.
DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    const local_days midnight{date};
    return DateTime{duration_cast<microseconds>(midnight.time_since_epoch()) + hours{hour} + minutes{minute} +
                    seconds{second}};
}

double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

DateTime AddSeconds(DateTime time, double secondsToAdd) {
    // Rounds to the nearest microsecond: 1/60 s becomes 16667. Summing such results would build up
    // error, so LocalClock adds up doubles and calls this once per read.
    return time + microseconds{static_cast<long long>(std::llround(secondsToAdd * 1e6))};
}

DateTime RealLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t wall = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wall, &local);
    // std::tm holds whole seconds only, so the microseconds come from the same clock reading.
    const auto sub = duration_cast<microseconds>(now.time_since_epoch()) % seconds{1};
    // tm_year counts from 1900 and tm_mon from 0.
    return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec) +
           (sub.count() < 0 ? sub + seconds{1} : sub);
}

// Switching first matters when the real clock is in use: the anchor becomes the present, so
// Advance(60) then reads one minute from now.
void LocalClock::Advance(double secondsToAdd) {
    UseSimulated();
    m_SinceAnchor += secondsToAdd;
}

void LocalClock::UseSimulated() {
    // Anchoring again would throw away the simulated date and jump to the device's time.
    if (m_Simulated) return;
    m_Simulated = true;
    m_Anchor = RealLocalNow();
    // Seconds left from an earlier simulated stretch would otherwise be added to the new anchor.
    m_SinceAnchor = 0.0;
}

DateTime Clock::Now() { return Engine::Current().clock().Now(); }
void Clock::Set(DateTime time) { Engine::Current().clock().Set(time); }
void Clock::Advance(double seconds) { Engine::Current().clock().Advance(seconds); }
void Clock::UseRealTime() { Engine::Current().clock().UseRealTime(); }
void Clock::UseSimulated() { Engine::Current().clock().UseSimulated(); }
bool Clock::IsSimulated() { return Engine::Current().clock().IsSimulated(); }

}  // namespace host
