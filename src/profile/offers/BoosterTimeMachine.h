#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "host/time/Clock.h"

namespace quintet {

// A timed bonus on the wall clock: it keeps running while the game is closed, because the
// save holds when the run started and how long it lasts.
class BoosterTimeMachine {
public:
    host::DateTime dt{};   // start of the current run
    std::string t = "0";   // length of the current run in seconds; "0" once over

    // Rebuilds the run from the saved start and length.
    void Load();
    // Extends a running run (the start stays), otherwise starts a new one from now.
    void Active(double seconds);
    void ActiveNew(double seconds);
    // Reads the clock every frame rather than summing frame times.
    void Update();
    bool IsActive() const { return m_RemainingTime > 0.0; }
    // "MM:SS" while active, else empty.
    std::string GetTimeRemaining() const;
    double GetRemainingSeconds() const { return m_RemainingTime; }

private:
    void Recompute();

    double m_Time = 0.0;
    double m_RemainingTime = 0.0;
};

void to_json(nlohmann::ordered_json& out, const BoosterTimeMachine& booster);
void from_json(const nlohmann::json& in, BoosterTimeMachine& booster);

}  // namespace quintet
