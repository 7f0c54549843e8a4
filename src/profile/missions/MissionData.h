#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/AchievementInfo.h"
#include "data/GameTextSource.h"
#include "data/LevelSkillPoint.h"
#include "data/faces/OwnedHeroes.h"
#include "data/QuestInfo.h"

namespace quintet {

class GameData;

// The table lookups the missions make. `GameDataMissionData` serves them from the game data;
// tests hand their own.
class MissionData {
public:
    virtual ~MissionData() = default;
    virtual std::vector<AchievementInfo> GetAchievementInfos() const = 0;
    // nullptr when the table has no row of that kind.
    virtual const QuestInfo* GetQuestInfo(int id) const = 0;
    // A hero to give pieces of; none when there is nothing to draw from.
    virtual std::optional<HeroKey> GetRandomHeroPiece() const = 0;
    // The skill points of reaching `level`; past the table the last row at or below it.
    virtual int GetBonusLevelSkillPoint(int level) const = 0;
    // The game texts of descriptions whose text row carries none (daily quests); may be null.
    virtual const GameTextSource* GetTexts() const = 0;
};

class GameDataMissionData final : public MissionData {
public:
    explicit GameDataMissionData(const GameData& data) : m_Data(data) {}
    std::vector<AchievementInfo> GetAchievementInfos() const override;
    const QuestInfo* GetQuestInfo(int id) const override;
    std::optional<HeroKey> GetRandomHeroPiece() const override;
    int GetBonusLevelSkillPoint(int level) const override;
    const GameTextSource* GetTexts() const override;

    // The row of `level`, else the last row below it; none when the table starts above it.
    static std::optional<int> SkillPointAtOrBelow(const std::map<int, LevelSkillPoint>& rows, int level);

private:
    const GameData& m_Data;
};

}  // namespace quintet
