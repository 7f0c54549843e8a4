/*
 * Pays out the gold earned while the player was away. Setup stores the income and labels the
 * buttons; the gem and video paths multiply the stored amount and then call OnClose, which is the
 * only place that pays. A multiplier must therefore be applied before closing.
 */
#include "ui/offers/PopupOfflineGold.h"

#include <string>

#include "data/GameData.h"
#include "host/object/GameObject.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/offers/OfferHud.h"
#include "ui/rewards/BoxOpening.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupOfflineGold::Awake() {
    UICanvas::Awake();
    if (m_ButtonGemX3 != nullptr) GUIManager::AddClickEvent(*m_ButtonGemX3, [this] { OnGemX3(); });
    if (m_ButtonWatchX2 != nullptr) GUIManager::AddClickEvent(*m_ButtonWatchX2, [this] { OnWatch(); });
    if (m_ButtonClose != nullptr) GUIManager::AddClickEvent(*m_ButtonClose, [this] { OnClose(); });
}

void PopupOfflineGold::Setup() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    Setup(profile != nullptr ? profile->GetOfflineIncome() : BigNumber());
}

void PopupOfflineGold::Setup(BigNumber income) {
    m_Video.Cancel();
    m_Income = income;
    SetLabel(m_TextBaseIncome, m_Income.ToString3());
    ShowGemButton();
    if (const GameData* data = GameData::m_Instance) {
        // The labels follow the real multipliers rather than the button names: m_ButtonGemX3 pays
        // five times and m_ButtonWatchX2 three times.
        const std::string claim = host::ToUpperInvariant(data->GetGameTextByID(kClaimTextID));
        SetLabel(m_TextGetX5, claim + " x5");
        SetLabel(m_TextGetX3, claim + " x3");
    }
}

void PopupOfflineGold::ShowGemButton() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile())
        BoxOpening::ShowGemPrice(m_ButtonGemX3, m_TextGemPrice, m_X3Cost, *profile);
}

void PopupOfflineGold::Update() { m_Video.ShowButton(m_ButtonWatchX2); }

void PopupOfflineGold::OnGemX3() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    // No gems are taken while a video is pending, so that one income is not bought with both.
    if (IsClosing || m_Video.IsWaiting() || profile == nullptr || !profile->IsEnoughGem(m_X3Cost)) return;
    profile->ConsumeGem(m_X3Cost);
    // Changed before OnClose, which pays whatever m_Income then holds: 1000 becomes 5000.
    m_Income = m_Income * BigNumber(kGemTimes);
    if (m_ButtonGemX3 != nullptr) OfferHud::FlyGold(m_ButtonGemX3->gameObject());
    OnClose();
}

void PopupOfflineGold::OnWatch() {
    if (IsClosing) return;
    m_Video.Show(WatchVideoRewardType::OFFLINE_GOLD, [this] {
        // The popup may have closed while the video ran; its income is already paid by then, so
        // nothing more is done.
        if (IsClosing) return;
        m_Income = m_Income * BigNumber(kVideoTimes);
        if (m_ButtonWatchX2 != nullptr) OfferHud::FlyGold(m_ButtonWatchX2->gameObject());
        OnClose();
    });
}

// A plain close pays the income unmultiplied. The IsClosing check lets only the first call pay,
// and any pending video is dropped before the payment.
void PopupOfflineGold::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    m_Video.Cancel();
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->ApplyOfflineGold(m_Income);
}

}  // namespace quintet
