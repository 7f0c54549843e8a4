#pragma once

#include <string_view>

#include "host/object/GameObject.h"
#include "ui/framework/UICanvas.h"

namespace host {
class Button;
}

namespace quintet {

// The mission popup: the daily quests and the achievements, one tab each with its dot. The two
// panels are slots, each filled at creation from its panel's template when one exists; the
// achievement panel is refilled through its "Setup" method each time its tab opens, the daily
// panel fills itself when shown.
class PopupMission : public UICanvas {
public:
    static constexpr int kDailyQuests = 0;
    static constexpr int kAchievements = 1;
    static constexpr std::string_view kDailyQuestPanel = "UI/Missions/PanelDailyQuest";
    static constexpr std::string_view kAchievementPanel = "UI/Missions/PanelAchievement";

    PopupMission() : UICanvas(UIID::POPUP_MISSION) {}
    void Awake() override;
    void Update() override;

    // Always opens on the daily quests.
    void Setup() { OnOpenDailyQuest(); }
    void OnOpenDailyQuest();
    void OnOpenAchievement();
    void UpdateButtonState();

    host::GameObject* m_UIPanelDailyQuest = nullptr;
    host::GameObject* m_UIPanelAchievement = nullptr;
    host::Button* m_ButtonDailyQuest = nullptr;
    host::Button* m_ButtonAchievement = nullptr;
    host::GameObject* m_NotifyDailyQuest = nullptr;
    host::GameObject* m_NotifyAchievement = nullptr;
    int m_CurrentState = kDailyQuests;
};

}  // namespace quintet
