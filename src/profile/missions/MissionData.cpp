/*
 * Answers the missions' lookups by forwarding them to GameData, which is held by reference and so
 * must outlive this object. Null and empty results are passed on for the caller to handle.
 */
#include "profile/missions/MissionData.h"

#include "data/GameData.h"

namespace quintet {

std::vector<AchievementInfo> GameDataMissionData::GetAchievementInfos() const { return m_Data.m_AchievementInfos; }

const QuestInfo* GameDataMissionData::GetQuestInfo(int id) const { return m_Data.GetQuestInfo(id); }

std::optional<HeroKey> GameDataMissionData::GetRandomHeroPiece() const {
    const HeroDataConfig* hero = m_Data.GetRandomHeroPiece();
    if (hero == nullptr) return std::nullopt;
    return HeroKey{hero->id, hero->classType};
}

std::optional<int> GameDataMissionData::SkillPointAtOrBelow(const std::map<int, LevelSkillPoint>& rows, int level) {
    // The ladder climbs by five for ever; the table ends somewhere.
    const auto above = rows.upper_bound(level);
    if (above == rows.begin()) return std::nullopt;
    return std::prev(above)->second.skillPoint;
}

int GameDataMissionData::GetBonusLevelSkillPoint(int level) const {
    if (const std::optional<int> points = SkillPointAtOrBelow(m_Data.m_LevelSkillPoints, level)) return *points;
    return m_Data.GetBonusLevelSkillPoint(level);  // logs the missing row, gives 0
}

const GameTextSource* GameDataMissionData::GetTexts() const { return &m_Data; }

}  // namespace quintet
