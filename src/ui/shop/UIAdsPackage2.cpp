/*
 * Shows a ladder's current step in a single row and lets a video pay for it. Setup stores the
 * ladder, and each Update then repaints the cooldown, tick and button from it, so the row follows
 * the clock without waiting for an event. A finished video runs OnWatchSuccess, OnBuySuccess and
 * BoughtPackage in turn, and the last of these loads the ladder's new current step into the item
 * view.
 */
#include "ui/shop/UIAdsPackage2.h"

#include <string>

#include "battle/flow/GameManager.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/offers/AdsPackage.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/HudText.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIAdsPackage2::Awake() {
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
}

void UIAdsPackage2::Setup(AdsPackage* package) {
    m_AdsPackage = package;
    UpdateItemReward();
    UpdateText();
    SetLabel(m_TextDescription, HudText(kTextDescription));
    m_DailyRewardText.SetLead(HudText(kTextResetsIn));
    UpdateButtons();
}

// With no current step the pointer becomes null, but the item view keeps the last reward it was
// given.
void UIAdsPackage2::UpdateItemReward() {
    m_AdsSalePackage = m_AdsPackage != nullptr ? m_AdsPackage->GetCurrentAdsSalePackage() : nullptr;
    if (m_AdsSalePackage != nullptr && m_UIItemReward != nullptr) m_UIItemReward->Setup(m_AdsSalePackage->ip);
}

void UIAdsPackage2::UpdateText() {
    if (m_AdsPackage != nullptr) SetLabel(m_TextLimit, HudText(kTextLimit) + " " + m_AdsPackage->GetLimitedProgress());
}

void UIAdsPackage2::UpdateButtons() {
    if (m_AdsPackage == nullptr) return;
    // Waiting outranks done, so exactly one of the three is chosen to show: with both flags true
    // it is m_PanelWaiting, and the tick stays hidden.
    const bool waiting = m_AdsPackage->IsWaitingTime();
    const bool done = m_AdsPackage->IsBoughtAllPackage();
    SetShown(m_PanelWaiting, waiting);
    SetShown(m_PanelTicked, !waiting && done);
    SetShown(m_ButtonWatch, !waiting && !done);
    if (waiting) SetLabel(m_TextCooldownTime, m_AdsPackage->GetCurrentReloadTime());
    // The flag can be a constant here because the button has already been hidden above when the
    // ladder has no video to offer.
    m_Video.ShowButton(m_ButtonWatch, true);
}

void UIAdsPackage2::Update() {
    m_DailyRewardText.Update(m_TextTimeToNextDay, [] {
        const PlayerProfile* profile = ProfileManager::MyProfile();
        return profile != nullptr ? profile->GetTimeToNextDay() : std::string();
    });
    UpdateButtons();
}

void UIAdsPackage2::OnWatch() {
    if (m_AdsPackage == nullptr || !m_AdsPackage->IsReadyToWatch()) return;
    m_Video.Show(m_AdsType, [this] { OnWatchSuccess(); });
}

void UIAdsPackage2::OnWatchSuccess() {
    // A ladder with no step left, or waiting again, pays nothing: taking a step past the end
    // would pay its last step once more.
    if (m_AdsPackage == nullptr || !m_AdsPackage->IsReadyToWatch()) return;
    OnBuySuccess();
}

void UIAdsPackage2::OnBuySuccess() {
    ProfileManager* manager = ProfileManager::Instance();
    const AdsSalePackage* step = m_AdsPackage != nullptr ? m_AdsPackage->GetCurrentAdsSalePackage() : nullptr;
    if (manager == nullptr || step == nullptr) return;
    // Copied because BoughtPackage may move the ladder on before BlowReward runs, and the effect
    // must show the reward just paid. The effect starts from the watch button, so without that
    // button the reward is still paid but no effect plays.
    const ItemPackage reward = step->ip;
    manager->ProcessItemPackage(reward);
    BoughtPackage();
    GameManager* game = GameManager::Instance();
    if (game != nullptr && m_ButtonWatch != nullptr)
        game->BlowReward(reward, reward.GetAmount().ToInt(), m_ButtonWatch->transform().position(), nullptr, std::string());
}

void UIAdsPackage2::BoughtPackage() {
    if (m_AdsPackage == nullptr) return;
    m_AdsPackage->BoughtPackage();
    UpdateItemReward();
    UpdateText();
    UpdateButtons();
}

}  // namespace quintet
