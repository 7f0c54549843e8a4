#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MiniPool.h"
#include "host/object/Component.h"
#include "host/resources/Templates.h"
#include "ui/tabs/missions/UIDailyQuest.h"
#include "ui/widgets/ClockSecond.h"

namespace host {
class Text;
class Transform;
}  // namespace host

namespace quintet {

class DailyQuest;
class UIProgressBar;

// The daily-quest tab of the mission popup: the day's quests, claimable first and claimed last,
// the streak of claims out of 8 and the time to the next day.
class UIPanelDailyQuest : public host::Component {
public:
    static constexpr int kStreakLength = 8;

    void Awake() override;
    void OnEnable() override { Setup(); }
    void Update() override;

    void Setup();
    void UpdateText();
    void UpdateQuestStreak();

    // The rows' order: completed and unclaimed, then open, then claimed; the profile's order
    // within each group.
    static std::vector<std::shared_ptr<DailyQuest>> SortedQuests(std::vector<std::shared_ptr<DailyQuest>> quests);

    host::Text* m_TextTimeToNextDay = nullptr;
    UIProgressBar* m_CompletedQuestStreak = nullptr;
    const host::Template* m_UIDailyQuestTemplate = nullptr;
    host::Transform* m_UIDailyQuestParent = nullptr;
    MiniPool<UIDailyQuest> m_UIDailyQuests;
    std::string m_DailyRewardText;

private:
    ClockSecond m_Second;
};

}  // namespace quintet
