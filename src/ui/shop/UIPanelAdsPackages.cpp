/*
 * Fills the ad-offer and video-quest widgets from the player's profile and runs the countdown to
 * the next day. Setup is the full refresh: the shop calls it when the ADS tab is chosen, and the
 * UpdateAdsPackage message calls it again. Update touches only the countdown, so a changed offer
 * needs the message or a new Setup to show.
 */
#include "ui/shop/UIPanelAdsPackages.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/hud/HudText.h"
#include "ui/shop/UIAdsPackage2.h"
#include "ui/shop/UIAdsQuest.h"

namespace quintet {

void UIPanelAdsPackages::Awake() { Listen(); }

void UIPanelAdsPackages::Listen() {
    // Awake and Setup both come here; without the flag the message would be subscribed twice and
    // each send would refresh twice.
    if (m_IsListening) return;
    m_IsListening = true;
    EventManager::StartListening(Messages::UpdateAdsPackage, *this, [this] { Setup(); });
}

void UIPanelAdsPackages::Setup() {
    // Registered at creation: the shop may set the tab up before its first showing runs it.
    Listen();
    UpdateAdsPackage();
    UpdateAdsQuest();
    UpdateText();
}

void UIPanelAdsPackages::UpdateAdsPackage() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the widgets keep what they show.
    if (profile == nullptr) return;
    if (m_UIAdsPackage_Gold != nullptr) m_UIAdsPackage_Gold->Setup(profile->GetGoldAdsPackage());
    if (m_UIAdsPackage_Essence != nullptr) m_UIAdsPackage_Essence->Setup(profile->GetEssenceAdsPackage());
    if (m_UIAdsPackage_Item != nullptr) m_UIAdsPackage_Item->Setup(profile->GetItemAdsPackage());
    if (m_UIAdsPackage_Spin != nullptr) m_UIAdsPackage_Spin->Setup(profile->GetSpinAdsPackage());
}

void UIPanelAdsPackages::UpdateAdsQuest() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    if (m_UIAdsQuestGem != nullptr) m_UIAdsQuestGem->Setup(profile->GetAdsQuestGem());
    if (m_UIAdsQuestNormalBox != nullptr) m_UIAdsQuestNormalBox->Setup(profile->GetAdsQuestNormalBox());
    if (m_UIAdsQuestEpicBox != nullptr) m_UIAdsQuestEpicBox->Setup(profile->GetAdsQuestEpicBox());
}

void UIPanelAdsPackages::UpdateText() { m_StringResetTime.SetLead(HudText(kTextNewOffersIn)); }

void UIPanelAdsPackages::Update() {
    m_StringResetTime.Update(m_TextResetTime, [] {
        const PlayerProfile* profile = ProfileManager::MyProfile();
        // With no profile the label still gets its update, with an empty time.
        return profile != nullptr ? profile->GetTimeToNextDay() : std::string();
    });
}

}  // namespace quintet
