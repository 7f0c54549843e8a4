/*
 * Drives the shop page: m_TabShop names the open sub-tab, and UpdateTabState sets the buttons,
 * panels and their contents from it. Taps and the OpenAdsPackage message both go through
 * OnSelectTab, while Setup puts the page back to HOT. Beside the tabs runs the free-gem video:
 * OnWatch starts it, OnWatchSuccess pays, and the profile's counter decides whether the button or
 * the wait is shown.
 */
#include "ui/shop/UIPanelShop.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/WatchVideoRewardType.h"
#include "data/ItemPackage.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/UIPanelBox.h"
#include "ui/shop/UIPanelAdsPackages.h"
#include "ui/shop/UIPanelDailySale.h"
#include "ui/system/PopupRewards.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

void ShowAll(const std::vector<host::GameObject*>& panels, bool shown) {
    for (host::GameObject* panel : panels) SetShown(panel, shown);
}

// The open tab's button is disabled, which keeps it from being chosen again.
void SetTabButton(host::Button* button, bool selected) {
    if (button != nullptr) button->interactable = !selected;
}

}  // namespace

void UIPanelShop::Awake() { Wire(); }

// The tab bar may set the page up, or send "OpenAdsPackage", before the page first runs.
void UIPanelShop::Wire() {
    // A second pass would add each click handler and the listener again, so that one tap ran its
    // action twice.
    if (m_IsWired) return;
    m_IsWired = true;
    const auto tab = [this](host::Button* button, TabShop value) {
        if (button != nullptr) GUIManager::AddClickEvent(*button, [this, value] { OnSelectTab(static_cast<int>(value)); });
    };
    tab(m_ButtonHot, TabShop::HOT);
    tab(m_ButtonGem, TabShop::GEM);
    tab(m_ButtonAds, TabShop::ADS);
    tab(m_ButtonBox, TabShop::BOX);
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
    EventManager::StartListening(Messages::OpenAdsPackage, *this, [this] { OnSelectTab(static_cast<int>(TabShop::ADS)); });
}

void UIPanelShop::Setup() {
    Wire();
    // The sale is filled here and not in UpdateTabState, so going back to HOT from another sub-tab
    // does not rebuild its rows.
    if (m_UIPanelDailySale != nullptr) m_UIPanelDailySale->Setup();
    m_TabShop = TabShop::HOT;
    UpdateTabState();
}

void UIPanelShop::OnSelectTab(int tab) {
    // A number outside HOT to BOX leaves the open tab as it was.
    if (tab < static_cast<int>(TabShop::HOT) || tab > static_cast<int>(TabShop::BOX)) return;
    m_TabShop = static_cast<TabShop>(tab);
    UpdateTabState();
}

void UIPanelShop::UpdateTabState() {
    if (m_TabShop < TabShop::HOT || m_TabShop > TabShop::BOX) return;
    SetTabButton(m_ButtonHot, m_TabShop == TabShop::HOT);
    SetTabButton(m_ButtonGem, m_TabShop == TabShop::GEM);
    SetTabButton(m_ButtonAds, m_TabShop == TabShop::ADS);
    SetTabButton(m_ButtonBox, m_TabShop == TabShop::BOX);
    ShowAll(m_PanelHots, m_TabShop == TabShop::HOT);
    ShowAll(m_PanelGems, m_TabShop == TabShop::GEM);
    ShowAll(m_PanelBoxes, m_TabShop == TabShop::BOX);
    SetShown(m_UIPanelAdsPackages, m_TabShop == TabShop::ADS);
    if (m_TabShop == TabShop::ADS) {
        if (m_UIPanelAdsPackages != nullptr) m_UIPanelAdsPackages->Setup();
        if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->SetShowAdsPackNotify(false);
    }
    if (m_TabShop == TabShop::BOX && m_UIPanelBox != nullptr) m_UIPanelBox->Setup();
    UpdateFreeGems();
}

void UIPanelShop::UpdateFreeGems() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const bool waiting = profile->GetFreeAdsGem() <= 0;
    SetShown(m_PanelWaiting, waiting);
    if (waiting) SetLabel(m_TextRemainingAdsBoxTime, profile->GetFreeAdsGemRefill().GetTimeToNextAdd(2, ""));
    m_Video.ShowButton(m_ButtonWatch, !waiting);
}

void UIPanelShop::Update() {
    // The counter is polled each frame, so the button comes back by itself once the profile has a
    // free gem video again.
    UpdateFreeGems();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // BottomTabController::UpdateNotify uses the same test for its own ad dot; change the two
    // together or the dots will disagree.
    const bool dot = profile != nullptr && profile->IsShowAdsPackageNotify && profile->HasAnyAdsPackToWatch();
    if (m_AdsPackNotify != nullptr && m_AdsPackNotify->activeSelf() != dot) m_AdsPackNotify->SetActive(dot);
}

void UIPanelShop::OnWatch() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || profile->GetFreeAdsGem() <= 0) return;
    m_Video.Show(WatchVideoRewardType::SHOP_GEM, [this] { OnWatchSuccess(); });
}

void UIPanelShop::OnWatchSuccess() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // Free gems with none available pay nothing: the success came after the counter was used.
    if (profile == nullptr || profile->GetFreeAdsGem() <= 0) return;
    // The gems are credited before the popup and do not depend on it: with no GUIManager the
    // player is still paid.
    profile->AddGem(kFreeGems);
    if (GUIManager* manager = GUIManager::Instance()) manager->ShowRewards({ItemPackage(Item::GEM, kFreeGems)});
    profile->ConsumeFreeAdsGem();
    // Runs after the consume, so a counter now at zero swaps the button for the wait at once.
    UpdateFreeGems();
}

}  // namespace quintet
