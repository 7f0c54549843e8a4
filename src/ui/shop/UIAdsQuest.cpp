/*
 * Runs one quest row in which watching and being paid are separate steps. A finished video calls
 * Collect and Consume on the quest, and only a tap on the claim button hands over the item. Both
 * paths end in Setup, which redraws the whole row, and a UAds message triggers the same redraw.
 * Between those, Update keeps the waiting time and the buttons current.
 */
#include "ui/shop/UIAdsQuest.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/offers/AdsQuest.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/HudText.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIAdsQuest::Awake() {
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
    // A message that arrives before the first Setup finds no quest and is ignored.
    EventManager::StartListening(Messages::UAds, *this, [this] {
        if (m_AdsQuest != nullptr) Setup(m_AdsQuest);
    });
}

void UIAdsQuest::Setup(AdsQuest* quest) {
    m_AdsQuest = quest;
    if (quest == nullptr) return;
    SetLabel(m_TextDescription, HudText(kTextDescription));
    if (m_UIItemReward != nullptr) m_UIItemReward->Setup(quest->m_ItemPackage);
    if (m_UIProgressBar != nullptr) {
        m_UIProgressBar->SetProgress(quest->GetProgress());
        m_UIProgressBar->SetTextProgress(quest->GetProgressString());
    }
    SetShown(m_TextLimit, !quest->IsUnlimited());
    if (!quest->IsUnlimited()) SetLabel(m_TextLimit, HudText(kTextLimit) + " " + quest->GetLimitProgress());
    UpdateButtons();
}

void UIAdsQuest::UpdateButtons() {
    const AdsQuest* quest = m_AdsQuest;
    if (quest == nullptr) return;
    // The flags rank claim, limited, waiting, and each rules out those after it. If the quest can
    // be claimed and is also limited, claim is true and limited becomes false, so the claim button
    // shows instead of the tick and the last reward can still be collected.
    const bool claim = quest->IsGoodToClaim();
    const bool limited = !claim && quest->IsLimited();
    const bool waiting = !claim && !limited && quest->IsWaiting();
    SetShown(m_UIProgressBar, !limited);
    SetShown(m_ButtonClaim, claim);
    SetShown(m_Ticked, limited);
    SetShown(m_PanelWaiting, waiting);
    SetShown(m_ButtonWatch, !claim && !limited && !waiting);
    m_Video.ShowButton(m_ButtonWatch, true);
}

void UIAdsQuest::Update() {
    if (m_AdsQuest == nullptr) return;
    if (m_AdsQuest->IsWaiting()) SetLabel(m_TextWaitingTime, m_AdsQuest->GetRemainingTime());
    UpdateButtons();
}

void UIAdsQuest::OnWatch() {
    host::Log::Info("Click Watch Ads");
    AdsQuest* quest = m_AdsQuest;
    // A quest with a reward to claim takes no further video, even if it is otherwise ready to
    // watch.
    if (quest == nullptr || quest->IsGoodToClaim() || !quest->IsReadyToWatch()) return;
    m_Video.Show(m_AdsType, [this] { OnWatchSuccess(); });
}

void UIAdsQuest::OnWatchSuccess() {
    AdsQuest* quest = m_AdsQuest;
    // Counted only in the state the watch button was offered in.
    if (quest == nullptr || quest->IsGoodToClaim() || !quest->IsReadyToWatch()) return;
    quest->Collect();
    quest->Consume();
    Setup(quest);
}

void UIAdsQuest::OnClaim() {
    AdsQuest* quest = m_AdsQuest;
    ProfileManager* manager = ProfileManager::Instance();
    if (quest == nullptr || manager == nullptr || !quest->IsGoodToClaim()) return;
    manager->ProcessItemPackage(quest->m_ItemPackage);
    quest->Claim();
    // Setup comes last so that the bar, limit text and buttons show the quest as Claim left it.
    Setup(quest);
}

}  // namespace quintet
