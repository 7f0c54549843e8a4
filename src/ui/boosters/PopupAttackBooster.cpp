/*
 * Offers the attack booster in return for a reward video. Setup begins a showing by clearing
 * m_IsGranted, OnWatch requests the video, and its success grants kBoostSeconds to the profile and
 * closes the popup.
 */
#include "ui/boosters/PopupAttackBooster.h"

#include "core/WatchVideoRewardType.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/object/Ref.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupAttackBooster::Awake() {
    // Init registers the popup under m_ID, so the id is set first.
    m_ID = UIID::POPUP_ATTACK_BOOSTER;
    Init(false);
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatch(); });
    if (m_ButtonSkip != nullptr) GUIManager::AddClickEvent(*m_ButtonSkip, [this] { OnSkip(); });
}

void PopupAttackBooster::Setup() {
    m_IsGranted = false;
    if (const GameData* data = GameData::m_Instance)
        SetLabel(m_TextAttackBooster, FormatText(data->GetGameTextByID(kOfferTextID), {"30"}));
}

void PopupAttackBooster::OnWatch() {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    if (ads == nullptr || m_IsGranted || IsClosing) return;
    // The video can outlast the popup, so the callback holds a Ref and tests it rather than
    // keeping a bare pointer.
    host::Ref<PopupAttackBooster> self(*this);
    ads->ShowRewardVideo(WatchVideoRewardType::ATTACK_BOOSTER, [self] {
        PopupAttackBooster* popup = self.Get();
        if (popup == nullptr || popup->m_IsGranted) return;
        // Set before the grant, so a repeated success in this showing stops at the test above.
        popup->m_IsGranted = true;
        if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AcceptAttackBooster(kBoostSeconds);
        popup->OnClose();
    });
}

}  // namespace quintet
