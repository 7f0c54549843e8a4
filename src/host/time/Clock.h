#pragma once

#include <chrono>

namespace host {

// A naive local date and time (no time zone), to the microsecond.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// to - from, in seconds.
double SecondsBetween(DateTime from, DateTime to);
DateTime AddSeconds(DateTime time, double seconds);
// The device's local date and time now (real wall clock, independent of any Engine).
DateTime RealLocalNow();

// The local wall clock of the game. Every use of "now" in the game goes through Clock::Now().
// Simulated (the default in fixed-step runs): starts at a set date and advances with the frame
// clock, unscaled. Real: the device's local time.
class Clock {
public:
    static DateTime Now();
    // Set and Advance move the simulated clock, switching to it if the real one was in use.
    static void Set(DateTime time);
    static void Advance(double seconds);
    static void UseRealTime();
    static void UseSimulated();
    static bool IsSimulated();
};

}  // namespace host
