/*
 * Switches between two panels that share one popup, with m_CurrentState deciding which tab button
 * is disabled. Awake must run before a tab is opened, because it replaces the slot pointers with
 * the panels the handlers show and hide. The notification dots follow the profile and the
 * achievement manager in Update, independently of the open tab.
 */
#include "ui/tabs/missions/PopupMission.h"

#include "host/anim/NamedMethods.h"
#include "host/resources/Templates.h"
#include "host/ui/Button.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// The slot's panel: a copy of its template made inside it, else the slot itself.
host::GameObject* FillSlot(host::GameObject* slot, std::string_view name) {
    // A null slot comes back as null and a missing template leaves the slot in use, so callers
    // still check the result for null.
    const host::Template* panel = host::Templates::Find(name);
    if (slot == nullptr || panel == nullptr) return slot;
    return &host::Instantiate(*panel, &slot->transform());
}

}  // namespace

void PopupMission::Awake() {
    Init(false);
    // The fields are overwritten with the copies, so later showing, hiding and the "Setup" call
    // act on the filled panels rather than on their slots.
    m_UIPanelDailyQuest = FillSlot(m_UIPanelDailyQuest, kDailyQuestPanel);
    m_UIPanelAchievement = FillSlot(m_UIPanelAchievement, kAchievementPanel);
    if (m_ButtonAchievement != nullptr) GUIManager::AddClickEvent(*m_ButtonAchievement, [this] { OnOpenAchievement(); });
    if (m_ButtonDailyQuest != nullptr) GUIManager::AddClickEvent(*m_ButtonDailyQuest, [this] { OnOpenDailyQuest(); });
}

void PopupMission::OnOpenDailyQuest() {
    m_CurrentState = kDailyQuests;
    SetShown(m_UIPanelAchievement, false);
    SetShown(m_UIPanelDailyQuest, true);
    UpdateButtonState();
}

void PopupMission::OnOpenAchievement() {
    m_CurrentState = kAchievements;
    SetShown(m_UIPanelAchievement, true);
    SetShown(m_UIPanelDailyQuest, false);
    // Called by name, so this code needs no knowledge of the panel's type. The name must match the
    // one bound in DeclareMissionScreenTypes.
    if (m_UIPanelAchievement != nullptr) host::NamedMethods::Current().Invoke(*m_UIPanelAchievement, "Setup");
    UpdateButtonState();
}

// The open tab's button is disabled: with kAchievements current, only the daily quest button can
// be tapped.
void PopupMission::UpdateButtonState() {
    if (m_ButtonDailyQuest != nullptr) m_ButtonDailyQuest->interactable = m_CurrentState != kDailyQuests;
    if (m_ButtonAchievement != nullptr) m_ButtonAchievement->interactable = m_CurrentState != kAchievements;
}

void PopupMission::Update() {
    ProfileManager* manager = ProfileManager::Instance();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a manager or profile the dots keep their last state.
    if (manager == nullptr || profile == nullptr) return;
    SetShown(m_NotifyDailyQuest, profile->IsDailyQuestReadyToClaim());
    SetShown(m_NotifyAchievement, manager->GetAchievementManager().AnyToClaim());
}

}  // namespace quintet
