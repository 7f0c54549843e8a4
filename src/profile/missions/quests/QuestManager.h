#pragma once

#include <memory>
#include <vector>

#include "core/ChanceTable.h"
#include "core/Enums.h"
#include "data/ItemPackage.h"
#include "profile/missions/Quest.h"
#include "profile/missions/QuestLinks.h"
#include "profile/missions/Subject.h"

namespace quintet {

class MissionProfileValues;
class MissionData;
class QuestRecord;

// The main quest line: one current quest (a fixed opening line, then random kinds) and the
// skill-point quest beside it. The quests are shared with the profile's saved lists.
class QuestManager : public Subject {
public:
    static constexpr int kRookieQuestCount = 21;

    QuestManager(MissionProfileValues& values, QuestRecord& record, const MissionData& data);

    // Builds everything from the profile's saved quests (empty for a new player).
    void Init(const std::vector<std::shared_ptr<Quest>>& savedQuests, const std::shared_ptr<Quest>& savedSkillPointQuest);

    std::shared_ptr<Quest> GetQuest() const;
    const std::vector<std::shared_ptr<Quest>>& GetQuests() const { return m_QuestList; }
    // Replaces the current quest with the next one; the reward was granted before.
    std::shared_ptr<Quest> AcceptNewQuest();
    std::shared_ptr<Quest> GetSkillPointLevelQuest() const { return m_SkillPointLevelQuest; }
    void LevelUpSkillPointQuest();
    // Counts the time of the current quest; every frame.
    void Update();
    bool AnyToClaim() const override;

    std::shared_ptr<Quest> GetNextQuest(int level, int previousQuestID);
    std::shared_ptr<Quest> GetQuestByID(int id, int level);
    ItemPackage GetRandomReward();
    // The saved quest re-made as its kind; an unknown kind stays a plain quest.
    std::shared_ptr<Quest> ReloadDailyQuest(const std::shared_ptr<Quest>& saved);
    void AddScheduleQuest(std::shared_ptr<Quest> quest);
    const std::vector<std::shared_ptr<Quest>>& GetRookieQuestSchedule() const { return m_RookieQuestSchedule; }

    // A new quest of that kind (1..23) at that level, bound; nullptr for another id.
    std::shared_ptr<Quest> MakeQuest(int id, int level) const;

private:
    void InitRookieQuestSchedule();
    void InitRewardChanceTable();
    void InitQuestSkillPoint(const std::shared_ptr<Quest>& saved);
    std::shared_ptr<Quest> MakeSkillPointQuest(int target) const;
    void AddRookie(std::shared_ptr<Quest> quest, int target, ItemPackage reward);

    MissionProfileValues& m_Values;
    QuestRecord& m_Record;
    const MissionData& m_Data;
    QuestLinks m_Links;

    std::shared_ptr<Quest> m_SkillPointLevelQuest;
    std::vector<std::shared_ptr<Quest>> m_RookieQuestSchedule;
    std::vector<std::shared_ptr<Quest>> m_QuestList;
    ChanceTable<Item> m_RewardChanceTable;
};

}  // namespace quintet
