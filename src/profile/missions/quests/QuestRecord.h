#pragma once

#include <memory>
#include <vector>

namespace quintet {

class Quest;

// The saved main-quest state: the current quest list (`ql`), the skill-point quest (`spq`)
// and the main-quest level (`qlv`). The profile implements it and shares the quests with
// the quest manager.
class QuestRecord {
public:
    virtual ~QuestRecord() = default;
    virtual int GetQuestLevel() const = 0;
    virtual void IncreaseQuestLevel() = 0;
    virtual std::vector<std::shared_ptr<Quest>> GetQuestList() const = 0;
    virtual void SetQuestList(std::vector<std::shared_ptr<Quest>> quests) = 0;
    // Puts the quest at `iid`, growing the list when it is shorter.
    virtual void UpdateQuestToData(int iid, std::shared_ptr<Quest> quest) = 0;
    virtual std::shared_ptr<Quest> GetSkillPointQuest() const = 0;
    virtual void SetSkillPointQuest(std::shared_ptr<Quest> quest) = 0;
    // Opens the lucky wheel for the player.
    virtual void ActiveSpin() = 0;
};

}  // namespace quintet
