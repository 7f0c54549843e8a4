#pragma once

#include <map>
#include <vector>

#include "data/AchievementInfo.h"
#include "data/DailyGift.h"
#include "data/DataText.h"
#include "data/GameTextSource.h"
#include "data/QuestInfo.h"

namespace quintet {

// The texts of achievements and main quests, the daily gift of each day and the
// levels that open the line-up's extra slots.
class MissionTables {
public:
    // `texts` serves the description formats and must outlive these tables.
    void LoadAchievement(const DataText& data, const GameTextSource& texts);
    void LoadQuest(const DataText& data, const GameTextSource& texts);
    void LoadDailyGift(const DataText& data);

    // The first "Quest" row with that id; nullptr when none.
    const QuestInfo* GetQuestInfo(int id) const;
    // Day 1 is the first loaded row; days past the table wrap around it, days below 1
    // take day 1. nullptr only when the table is empty.
    const DailyGift* GetDailyGift(int day) const;
    static int GetLineUpSlotRequireLevel(int slot);

    std::vector<AchievementInfo> m_AchievementInfos;
    std::vector<QuestInfo> m_QuestInfos;
    std::map<int, DailyGift> m_DailyGiftConfig;
};

}  // namespace quintet
