/*
 * Ties the bottom bar together: it sets up the scroller and the tabs, opens tabs by index and
 * keeps two notification dots up to date. A tab being selected resets the whole row through
 * DeselectOther before it takes its own selected look. Start prepares the tabs' sizes, so it must
 * run before a tab is opened.
 */
#include "ui/tabbar/BottomTabController.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/tabbar/ScrollRectEx.h"
#include "ui/tabbar/ScrollSnap.h"
#include "ui/tabbar/TabPages.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void BottomTabController::Start() {
    if (ex != nullptr) ex->btc = this;
    if (scroll != nullptr) {
        scroll->Setup();
        TabPages::Make(*scroll, itemTabs);
    }
    for (BottomTabItem* tab : itemTabs) {
        if (tab == nullptr) continue;
        tab->SetupUI();
        tab->Setup([this](host::Vector2 size) { DeselectOther(size); });
    }
    auto* own = GetComponent<host::RectTransform>();
    // A target 800 wide gives slots of 160, below 174, so the bar takes the target's rect; one
    // 1000 wide gives 200 and the bar keeps its own.
    if (target1 != nullptr && own != nullptr && target1->width() / 5.0f < kNarrowSlot) {
        own->anchorMin = target1->anchorMin;
        own->anchorMax = target1->anchorMax;
        own->anchoredPosition = target1->anchoredPosition;
        own->sizeDelta = target1->sizeDelta;
    }
    // Comes last because selecting a tab uses the sizes worked out in the loop above.
    if (BottomTabItem* hero = Tab(2)) hero->OnSelect();
}

void BottomTabController::Update() {
    m_CheckNotifyTime -= host::Time::deltaTime();
    if (m_CheckNotifyTime > 0.0f) return;
    // Set to the full interval, not increased by it, so one long frame leads to one check and not
    // several.
    m_CheckNotifyTime = kNotifySeconds;
    UpdateNotify();
}

void BottomTabController::UpdateNotify() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool mines = profile->HasAnyMinesToClaim();
    const bool ads = profile->IsShowAdsPackageNotify && profile->HasAnyAdsPackToWatch();
    if (m_NotifyMines != nullptr && m_NotifyMines->activeSelf() != mines) m_NotifyMines->SetActive(mines);
    if (m_NotifyAdsQuest != nullptr && m_NotifyAdsQuest->activeSelf() != ads) m_NotifyAdsQuest->SetActive(ads);
}

BottomTabItem* BottomTabController::Tab(int index) const {
    if (index < 0 || index >= static_cast<int>(itemTabs.size())) return nullptr;
    return itemTabs[static_cast<std::size_t>(index)];
}

void BottomTabController::LockTabButton(int id, bool isLock) {
    // An id of 1 means itemTabs[0]; an id of 0 becomes -1, for which Tab gives null and nothing
    // happens.
    if (BottomTabItem* tab = Tab(id - 1)) tab->SetLock(isLock);
}

void BottomTabController::OpenTab(int index, UIState uiState) {
    if (BottomTabItem* tab = Tab(index)) tab->OnSelect(uiState);
}

void BottomTabController::OnOpenShopAdsTab(UIState uiState) {
    // The shop opens first because its page's Setup goes back to HOT; the message then moves it to
    // ADS.
    OnOpenShopTab(uiState);
    EventManager::TriggerEvent(Messages::OpenAdsPackage);
}

void BottomTabController::DeselectOther(host::Vector2 size) {
    for (BottomTabItem* tab : itemTabs)
        if (tab != nullptr) tab->DeSelect(size);
}

}  // namespace quintet
