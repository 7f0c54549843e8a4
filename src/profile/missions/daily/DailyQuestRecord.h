#pragma once

#include <memory>
#include <vector>

namespace quintet {

class DailyQuest;

// The saved daily-quest list (`dlq`) and the profile operations its claim streak gives.
// The profile implements it.
class DailyQuestRecord {
public:
    virtual ~DailyQuestRecord() = default;
    virtual std::vector<std::shared_ptr<DailyQuest>> GetSavedDailyQuests() const = 0;
    virtual void AcceptDailyQuest(std::vector<std::shared_ptr<DailyQuest>> quests) = 0;
    // Puts the quest at `iud`, growing the list when it is shorter.
    virtual void UpdateDailyQuestToData(int iud, std::shared_ptr<DailyQuest> quest) = 0;
    virtual bool IsGoodToDoubleDailyQuestReward() const = 0;

    virtual void AddRemainingSpinTime(int amount) = 0;
    virtual void AddNormalBox(int amount) = 0;
    virtual void AddLuckyStone(int amount) = 0;
    virtual void AddEpicBox(int amount) = 0;
};

}  // namespace quintet
