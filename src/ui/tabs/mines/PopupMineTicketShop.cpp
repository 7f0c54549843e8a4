#include "ui/tabs/mines/PopupMineTicketShop.h"

#include "core/WatchVideoRewardType.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/GemPriceLabel.h"

namespace quintet {

void PopupMineTicketShop::Awake() {
    Init(false);
    if (m_ButtonBuy != nullptr) GUIManager::AddClickEvent(*m_ButtonBuy, [this] { OnBuyMineTicket(); });
    if (m_ButtonWatch != nullptr) GUIManager::AddClickEvent(*m_ButtonWatch, [this] { OnWatchVideo(); });
}

void PopupMineTicketShop::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool affordable = profile != nullptr && profile->IsEnoughGem(kGemPrice);
    if (m_ButtonBuy != nullptr) m_ButtonBuy->interactable = affordable;
    ShowGemPrice(m_TextGemPrice, affordable);
}

void PopupMineTicketShop::OnBuyMineTicket() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !profile->IsEnoughGem(kGemPrice)) return;
    profile->ConsumeGem(kGemPrice);
    profile->AddMineTicket(kTicketsForGems);
}

void PopupMineTicketShop::OnWatchVideo() {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    if (ads == nullptr) return;
    ads->ShowRewardVideo(WatchVideoRewardType::MINE_TICKET, [] {
        if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddMineTicket(1);
    });
}

}  // namespace quintet
