#include "ui/tabs/mines/PopupMineSpeedUp.h"

#include <cmath>

#include "core/WatchVideoRewardType.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/mines/MineData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/GemPriceLabel.h"
#include "ui/tabs/mines/MineTexts.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kMinutesText = 199;

}  // namespace

void PopupMineSpeedUp::Awake() {
    Init(false);
    if (m_ButtonFree != nullptr) GUIManager::AddClickEvent(*m_ButtonFree, [this] { OnFreeSpeedUp(); });
    if (m_ButtonWatchVideo != nullptr) GUIManager::AddClickEvent(*m_ButtonWatchVideo, [this] { OnWatchVideo(); });
    if (m_ButtonGem != nullptr) GUIManager::AddClickEvent(*m_ButtonGem, [this] { OnSpeedUpByGem(); });
}

MineData* PopupMineSpeedUp::GetMineData() const {
    PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr && m_MineID > 0 ? profile->GetMineData(m_MineID) : nullptr;
}

MineData* PopupMineSpeedUp::DiggingMine() const {
    MineData* mine = GetMineData();
    return mine != nullptr && mine->IsDigging() ? mine : nullptr;
}

void PopupMineSpeedUp::Setup(int mineID) {
    m_MineID = mineID;
    m_ShownSecond = -1;
    if (const MineData* mine = GetMineData()) SetLabel(m_TextCurrentProgressTime, mine->GetRemainingTime());
    SetLabel(m_TextVideoBenefit, "-30 " + MineTexts::Upper(kMinutesText));
    SetLabel(m_TextGemBenefit, "-60 " + MineTexts::Upper(kMinutesText));
    SetLabel(m_TextGemPrice, std::to_string(m_GemPrice));
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool free = profile != nullptr && profile->IsGoodToFreeSpeedUp();
    if (m_ButtonFree != nullptr) m_ButtonFree->gameObject().SetActive(free);
    SetShown(m_PanelButton, !free);
}

void PopupMineSpeedUp::Update() {
    const MineData* mine = GetMineData();
    if (mine == nullptr) return;
    const long second = static_cast<long>(std::floor(mine->GetDigTime()));
    if (second != m_ShownSecond) {
        m_ShownSecond = second;
        SetLabel(m_TextCurrentProgressTime, mine->GetRemainingTime());
    }
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool affordable = profile != nullptr && profile->IsEnoughGem(m_GemPrice);
    if (m_ButtonGem != nullptr) m_ButtonGem->interactable = affordable;
    ShowGemPrice(m_TextGemPrice, affordable);
}

void PopupMineSpeedUp::OnFreeSpeedUp() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (IsClosing || profile == nullptr || !profile->IsGoodToFreeSpeedUp()) return;
    if (MineData* mine = DiggingMine()) {
        mine->BoostTime(kFreeSeconds, true);
        profile->MarkFreeSpeedUp();
    }
    OnClose();
}

void PopupMineSpeedUp::OnWatchVideo() {
    if (IsClosing) return;
    if (DiggingMine() == nullptr) {
        OnClose();
        return;
    }
    if (SDK::AdsManager* ads = SDK::AdsManager::Instance())
        ads->ShowRewardVideo(WatchVideoRewardType::MINE_SPEED, [this] { OnWatchVideoSuccess(); });
}

void PopupMineSpeedUp::OnWatchVideoSuccess() {
    // The dig may have ended, or the floor been claimed, while the video played.
    if (MineData* mine = DiggingMine()) mine->BoostTime(kVideoSeconds, true);
    OnClose();
}

void PopupMineSpeedUp::OnSpeedUpByGem() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (IsClosing || profile == nullptr) return;
    MineData* mine = DiggingMine();
    if (mine != nullptr && profile->IsEnoughGem(m_GemPrice)) {
        profile->ConsumeGem(m_GemPrice);
        mine->BoostTime(kGemSeconds, false);
    }
    OnClose();
}

}  // namespace quintet
