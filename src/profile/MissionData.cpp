/*
 * Answers the mission code from GameData, adding an empty result for a missing hero piece and a
 * skill-point rule past the table's end.
 */
#include "profile/MissionData.h"

#include "data/GameData.h"

namespace quintet {

std::vector<AchievementInfo> GameDataMissionData::GetAchievementInfos() const { return m_Data.m_AchievementInfos; }

const QuestInfo* GameDataMissionData::GetQuestInfo(int id) const { return m_Data.GetQuestInfo(id); }

std::optional<HeroKey> GameDataMissionData::GetRandomHeroPiece() const {
    const HeroDataConfig* hero = m_Data.GetRandomHeroPiece();
    if (hero == nullptr) return std::nullopt;
    return HeroKey{hero->id, hero->classType};
}

int GameDataMissionData::GetBonusLevelSkillPoint(int level) const {
    const auto& rows = m_Data.m_LevelSkillPoints;
    if (rows.contains(level)) return rows.at(level).skillPoint;
    // The ladder climbs by five for ever; the table ends somewhere.
    auto below = rows.upper_bound(level);
    // With rows up to 100, level 120 takes the row for 100. A level below the first row, or an
    // empty table, has no row to step back to and goes to GameData.
    if (below == rows.begin()) return m_Data.GetBonusLevelSkillPoint(level);
    return std::prev(below)->second.skillPoint;
}

const GameTextSource* GameDataMissionData::GetTexts() const { return &m_Data; }

}  // namespace quintet
