/*
 * Registers the opener and the popup with the host's type table under string names. The popup
 * names UICanvas as its base, and its two tab handlers are bound as methods in addition to the
 * click events its Awake adds.
 */
#include "ui/tabs/missions/PopupMissionTypes.h"

#include "host/resources/ComponentTypes.h"
#include "host/ui/Button.h"
#include "ui/framework/UICanvas.h"
#include "ui/tabs/missions/MissionPopupOpener.h"
#include "ui/tabs/missions/PopupMission.h"

namespace quintet {

void DeclarePopupMissionScreenTypes(host::ComponentTypes& types) {
    // Nothing to bind here: the opener's one field is its seam registration, which Awake fills.
    types.Component<MissionPopupOpener>("MissionPopupOpener");
    types.Component<PopupMission>("PopupMission")
        .Inherits<UICanvas>()
        .Field("m_UIPanelDailyQuest", &PopupMission::m_UIPanelDailyQuest)
        .Field("m_UIPanelAchievement", &PopupMission::m_UIPanelAchievement)
        .Field("m_ButtonDailyQuest", &PopupMission::m_ButtonDailyQuest)
        .Field("m_ButtonAchievement", &PopupMission::m_ButtonAchievement)
        .Field("m_NotifyDailyQuest", &PopupMission::m_NotifyDailyQuest)
        .Field("m_NotifyAchievement", &PopupMission::m_NotifyAchievement)
        .Method("OnOpenDailyQuest", &PopupMission::OnOpenDailyQuest)
        .Method("OnOpenAchievement", &PopupMission::OnOpenAchievement);
}

}  // namespace quintet
