/*
 * Registers the daily quest panel, the achievement panel and their row types with the host's type
 * table, pairing a string name with each bound C++ member. The strings are independent of the
 * identifiers: renaming a member leaves its string unchanged, and whatever looks it up by string
 * relies on that.
 */
#include "ui/tabs/missions/MissionScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/missions/UIAchievement.h"
#include "ui/tabs/missions/UIDailyQuest.h"
#include "ui/tabs/missions/UIPanelAchievement.h"
#include "ui/tabs/missions/UIPanelDailyQuest.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/UIStars.h"

namespace quintet {

void DeclareMissionScreenTypes(host::ComponentTypes& types) {
    // UIPanelDailyQuest::Setup hands the row template and parent to ShowPoolRows; the label and
    // the streak bar are refreshed separately, by Update and UpdateQuestStreak.
    types.Component<UIPanelDailyQuest>("UIPanelDailyQuest")
        .Field("m_TextTimeToNextDay", &UIPanelDailyQuest::m_TextTimeToNextDay)
        .Field("m_CompletedQuestStreak", &UIPanelDailyQuest::m_CompletedQuestStreak)
        .Field("m_UIDailyQuestTemplate", &UIPanelDailyQuest::m_UIDailyQuestTemplate)
        .Field("m_UIDailyQuestParent", &UIPanelDailyQuest::m_UIDailyQuestParent);
    types.Component<UIDailyQuest>("UIDailyQuest")
        .Field("m_UIItem", &UIDailyQuest::m_UIItem)
        .Field("m_ButtonClaim", &UIDailyQuest::m_ButtonClaim)
        .Field("m_ButtonGo", &UIDailyQuest::m_ButtonGo)
        .Field("m_ButtonWatch", &UIDailyQuest::m_ButtonWatch)
        .Field("m_UIProgressBar", &UIDailyQuest::m_UIProgressBar)
        .Field("m_TextQuestDescription", &UIDailyQuest::m_TextQuestDescription)
        .Field("m_DoneTicked", &UIDailyQuest::m_DoneTicked)
        .Field("m_UIStars", &UIDailyQuest::m_UIStars);
    // Setup is bound because PopupMission calls it by the string "Setup" when the achievement tab
    // opens, so the two strings must stay equal.
    types.Component<UIPanelAchievement>("UIPanelAchievement")
        .Field("m_UIAchievementTemplate", &UIPanelAchievement::m_UIAchievementTemplate)
        .Field("m_UIAchievemenParent", &UIPanelAchievement::m_UIAchievemenParent)
        .Method("Setup", &UIPanelAchievement::Setup);
    // The achievement itself is not bound: the row receives it through its own Setup, called by
    // the panel.
    types.Component<UIAchievement>("UIAchievement")
        .Field("m_UIItem", &UIAchievement::m_UIItem)
        .Field("m_ButtonClaim", &UIAchievement::m_ButtonClaim)
        .Field("m_ButtonGo", &UIAchievement::m_ButtonGo)
        .Field("m_UIProgressBar", &UIAchievement::m_UIProgressBar)
        .Field("m_TextAchievementDescription", &UIAchievement::m_TextAchievementDescription)
        .Field("m_DoneTicked", &UIAchievement::m_DoneTicked);
}

}  // namespace quintet
