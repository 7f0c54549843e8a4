#pragma once

#include <string>
#include <string_view>

#include "core/Messages.h"
#include "host/time/Clock.h"

namespace quintet {

// Now on the game's local clock (the live Engine's); the device's clock when
// no Engine runs, so a counter can be built as plain data.
host::DateTime RefillNow();

// Seconds left of a period, truncated; a clock set far back cannot overflow it.
int RefillSecondsLeft(int period, double elapsed);

// Charges that come back one every `tr` seconds on the local clock, up to
// `mv`. The count and the time of the last refill step persist under preference
// keys of their own (`kv` and `kt`); the owner's save also writes the public
// fields. Values are only set in the preference store: the owner's save
// moment commits them together with the profile.
class TimeRefillUnit {
public:
    int tr = 1200;  // seconds per charge
    int mv = 1;     // maximum the refill fills to
    int cv = 10;    // charges now; may exceed mv after Add; never negative
    int dv = 10;    // charges when the store holds none
    host::DateTime ltc = RefillNow();  // last refill step, or the consume that started the wait
    int tna = 0;    // seconds to the next charge; 0 once full
    std::string kv = "LifeTime";
    std::string kt = "LastTimeAdd";
    std::string etn{Messages::UpdateLife};  // raised when the count changes
    std::string fft{Messages::UpdateLife};  // raised when Add reaches the maximum

    TimeRefillUnit() = default;
    TimeRefillUnit(int refillTime, int maxValue, int defaultValue, std::string key, std::string_view eventTriggerName,
                   std::string_view fullfillEventTriggerName);

    // Re-parameterises a counter read from the save; cv and ltc stay.
    void Setup(int refillTime, int maxValue, int defaultValue, std::string key, std::string_view eventTriggerName,
               std::string_view fullfillEventTriggerName);

    // Count and date from the preference store, then the catch-up. A stored
    // date that cannot be read counts as now (logged) and is rewritten in the
    // fixed form by the next Save.
    void Load();
    void Save() const;
    // Charges earned while the game was closed, one per full period up to the
    // maximum; no message.
    void PreloadData();

    // No cap: a full counter can hold more than mv.
    bool Add(int amount);
    // Taking a full counter below its maximum starts the wait from now.
    void Consume(int amount);
    // The per-frame refill; raises etn for every charge.
    void Update();

    // `_defValue` when full; else type 2 "MM:SS" (whole minutes), type 3
    // "HH:MM:SS" (whole hours); any other type gives no text.
    std::string GetTimeToNextAdd(int type, std::string _defValue) const;

private:
    // Grants the charges due by now, one per full period; the remainder of a
    // period carries over because ltc moves by whole periods.
    void CatchUp(bool raiseMessages);
};

}  // namespace quintet
