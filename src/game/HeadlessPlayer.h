#pragma once

#include <string>

#include "battle/flow/values/GameMode.h"
#include "core/BigNumber.h"

namespace quintet {

class PlayerProfile;

// One match as the headless player saw it end: a campaign level, a boss fight or a mine floor.
struct LevelResult {
    GameMode mode = GameMode::CAMPAIGN;
    int level = 0;         // the campaign level, or the mine floor challenged
    bool won = false;
    double seconds = 0.0;  // simulated seconds from the fight's start to its end
    BigNumber gold;        // the battle gold the fight earned
    std::string bossHP;    // a boss fight's hit points left, "left/most"
};

// A player who comes and goes, for the headless runs. Between levels it spends what it has the
// way a careful player would: heroes whose pieces it holds are unlocked, free line-up slots are
// filled with the best unlocked heroes, completed quests are claimed, the line-up's heroes (then the others) gain the levels and
// skill levels it can pay for. Once a simulated hour it claims the daily gift.
class HeadlessPlayer {
public:
    // After the profile is loaded: the offline gold owed since the last run.
    void OnStart();
    void PlayHour();
    void SpendBetweenLevels();

    // Remembers the match for the summary; the line: the mode (the level or floor), won or lost,
    // seconds fought, then the battle gold and the line-up's hero levels, the boss's hit points
    // left, or the mine floors cleared.
    std::string LevelLine(const LevelResult& result);
    // One line: the clock, gold, gems, heroes, best level and days played.
    std::string ProgressLine(int hour) const;
    // The run's last line: levels won and lost, gold, heroes.
    std::string SummaryLine() const;
    // The line-up's hero levels in slot order, "41/32/26" ("-" for none), as the lines print them.
    static std::string LineUpLevels(const PlayerProfile& profile);

private:
    void ClaimQuests();
    void UnlockHeroes();
    void FillLineUp();
    // Each says whether it changed a hero.
    bool LevelHeroes();
    bool LearnSkills();

    int m_LevelsWon = 0;
    int m_LevelsLost = 0;
    int m_BossWon = 0;
    int m_BossLost = 0;
    int m_MineWon = 0;
    int m_MineLost = 0;
};

}  // namespace quintet
