#pragma once

#include <string>

namespace quintet {

// A player who comes and goes, for the headless runs: claims offline gold and the daily gift,
// wins a campaign level and levels heroes it can pay for, once per simulated hour.
class HeadlessPlayer {
public:
    // After the profile is loaded: the offline gold owed since the last run.
    void OnStart();
    void PlayHour();
    // One line: the clock, gold, gems, heroes, best level and days played.
    std::string ProgressLine(int hour) const;
};

}  // namespace quintet
