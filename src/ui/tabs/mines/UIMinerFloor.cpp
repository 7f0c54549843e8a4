#include "ui/tabs/mines/UIMinerFloor.h"

#include <cmath>

#include "data/GameData.h"
#include "data/MineEssenceConfig.h"
#include "data/TextFormat.h"
#include "host/engine/Seam.h"
#include "host/time/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/faces/RewardGranter.h"
#include "profile/mines/MineData.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/MineEnemyPortraits.h"
#include "ui/tabs/mines/MineTexts.h"
#include "ui/tabs/mines/PopupAddHeroToMine.h"
#include "ui/tabs/mines/PopupChallengeMine.h"
#include "ui/tabs/mines/PopupClaimMine.h"
#include "ui/tabs/mines/PopupMineSpeedUp.h"
#include "ui/widgets/UIHeroIcon.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

constexpr int kFloorsAWorld = 10;

void ShowButton(host::Button* button, bool shown) {
    if (button != nullptr) button->gameObject().SetActive(shown);
}

template <class Popup>
Popup* TakePopup(UIID id) {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? dynamic_cast<Popup*>(manager->GetUICanvasByID(id)) : nullptr;
}

void Show(UICanvas* popup, bool isClosePrevious) {
    if (GUIManager* manager = GUIManager::Instance()) manager->ShowUIPopup(popup, isClosePrevious);
}

// The floor's popup, set up with the floor and shown.
template <class Popup>
void OpenFloorPopup(UIID id, int mineID, bool isClosePrevious) {
    auto* popup = TakePopup<Popup>(id);
    if (popup == nullptr) return;
    popup->Setup(mineID);
    Show(popup, isClosePrevious);
}

}  // namespace

void UIMinerFloor::Awake() {
    if (m_ButtonChangeLineUp != nullptr) GUIManager::AddClickEvent(*m_ButtonChangeLineUp, [this] { OnChangeLineUp(); });
    if (m_ButtonFight != nullptr) GUIManager::AddClickEvent(*m_ButtonFight, [this] { OnFight(); });
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
    if (m_ButtonSpeedUp != nullptr) GUIManager::AddClickEvent(*m_ButtonSpeedUp, [this] { OnSpeedUp(); });
}

MineData* UIMinerFloor::GetMineData() const {
    PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr && m_MineID > 0 ? profile->GetMineData(m_MineID) : nullptr;
}

bool UIMinerFloor::IsUnlockedMineFloor() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr && profile->IsUnlockedMineFloor(m_MineID);
}

bool UIMinerFloor::IsDigging() const {
    const MineData* mine = GetMineData();
    return mine != nullptr && mine->IsDigging();
}

void UIMinerFloor::Setup(int mineID) {
    m_MineID = mineID;
    const GameData* data = GameData::m_Instance;
    m_MineConfig = data != nullptr ? data->GetMineEssenceConfig(mineID) : nullptr;
    SetLabel(m_TextStage, MineTexts::Floor(mineID));
    if (m_ImageBG != nullptr && !m_MineBGSprites.empty()) {
        const std::size_t world = static_cast<std::size_t>((mineID - 1) / kFloorsAWorld);
        m_ImageBG->texture = m_MineBGSprites[world % m_MineBGSprites.size()];
        // Each floor shows another strip of its world's picture.
        m_ImageBG->uvX = static_cast<float>(mineID) / static_cast<float>(kFloorsAWorld);
    }
    UpdateMineStatus();
    if (m_MineConfig != nullptr) {
        SetLabel(m_TextGoldPerSecond, std::to_string(m_MineConfig->gold) + "/s");
        if (!m_TextRewards.empty()) SetLabel(m_TextRewards[0], GeneralNumber(m_MineConfig->essenceRate * 10.0f) + "/10s");
    }
    m_ShownSecond = -1;
    m_CheckingTime = kCheckSeconds;
}

void UIMinerFloor::ShowStatusSprite(int index) {
    if (m_ImageStatus == nullptr) return;
    if (index >= 0 && index < static_cast<int>(m_StatusSprites.size()))
        SetSprite(m_ImageStatus, m_StatusSprites[static_cast<std::size_t>(index)]);
}

void UIMinerFloor::ShowTimer(bool shown) {
    if (m_UIProgressTime != nullptr) SetShown(&m_UIProgressTime->gameObject(), shown);
}

void UIMinerFloor::UpdateMineStatus() {
    if (IsUnlockedMineFloor()) {
        SetShown(m_PanelLock, false);
        SetShown(m_PanelEnemy, false);
        SetShown(m_PanelHero, true);
        ShowButton(m_ButtonFight, false);
        ShowButton(m_ButtonClaim, false);
        ShowButton(m_ButtonSpeedUp, false);
        UpdateHero();
        UpdateDiggingStatus();
        return;
    }
    SetShown(m_IconWorking, false);
    if (m_ImageStatus != nullptr) SetShown(&m_ImageStatus->gameObject(), true);
    ShowStatusSprite(0);
    ShowButton(m_ButtonChangeLineUp, false);
    ShowButton(m_ButtonClaim, false);
    ShowButton(m_ButtonSpeedUp, false);
    ShowTimer(false);
    SetShown(m_PanelEnemy, true);
    SetShown(m_PanelHero, false);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool isNext = profile != nullptr && profile->GetNextMineID() == m_MineID;
    SetShown(m_PanelLock, !isNext);
    ShowButton(m_ButtonFight, isNext && !IsLockFight);
    MineEnemyPortraits::Show(m_MineID, m_EnemyImages, m_PanelEnemy);
}

void UIMinerFloor::UpdateHero() {
    const MineData* mine = GetMineData();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    std::size_t shown = 0;
    if (mine != nullptr && profile != nullptr) {
        for (const MineHero& worker : mine->ha) {
            if (shown >= m_UIHeroIcons.size()) break;
            const HeroProfileData* hero = profile->GetHeroProfile(worker.id, worker.cl);
            if (hero == nullptr) continue;
            UIHeroIcon* icon = m_UIHeroIcons[shown++];
            if (icon == nullptr) continue;
            icon->gameObject().SetActive(true);
            icon->Setup(worker.id, worker.cl, hero->GetRace(), hero->lv, hero->GetRank(), true);
        }
    }
    for (std::size_t i = shown; i < m_UIHeroIcons.size(); ++i)
        if (m_UIHeroIcons[i] != nullptr) m_UIHeroIcons[i]->gameObject().SetActive(false);
}

void UIMinerFloor::UpdateDiggingStatus() {
    if (!IsUnlockedMineFloor()) return;
    const MineData* mine = GetMineData();
    if (mine == nullptr) {
        ShowButton(m_ButtonChangeLineUp, true);
        SetShown(m_PanelAddHero, true);
        ShowButton(m_ButtonFight, false);
        ShowTimer(false);
        if (m_ImageStatus != nullptr) SetShown(&m_ImageStatus->gameObject(), true);
        ShowStatusSprite(1);
        SetShown(m_IconWorking, false);
        return;
    }
    ShowButton(m_ButtonChangeLineUp, false);
    SetShown(m_PanelAddHero, false);
    const bool complete = mine->ms == MineStatus::COMPLETE;
    SetShown(m_IconWorking, !complete);
    if (m_ImageStatus != nullptr) SetShown(&m_ImageStatus->gameObject(), complete);
    ShowStatusSprite(complete ? 1 : 2);
    ShowTimer(!complete);
    ShowButton(m_ButtonSpeedUp, !complete);
    ShowButton(m_ButtonClaim, complete);
}

void UIMinerFloor::Update() {
    const MineData* mine = GetMineData();
    if (mine != nullptr && mine->IsGoodToDig()) {
        const bool digging = mine->IsDigging();
        ShowTimer(digging);
        if (digging && m_UIProgressTime != nullptr) {
            // The bar moves when its fill would move by half a pixel: a dig of hours moves it
            // once in seconds, and each move lays the row out again.
            const float progress = mine->GetDigProgress();
            const float pixels = (progress - m_UIProgressTime->GetCurrentProgress()) * m_UIProgressTime->maxProgressSize;
            if (m_UIProgressTime->maxProgressSize <= 0.0f || std::fabs(pixels) >= 0.5f) m_UIProgressTime->SetProgress(progress);
            const long second = static_cast<long>(std::floor(mine->GetDigTime()));
            if (second != m_ShownSecond) {
                m_ShownSecond = second;
                m_UIProgressTime->SetTextProgress(mine->GetRemainingTime());
            }
        }
    }
    m_CheckingTime -= host::Time::deltaTime();
    if (m_CheckingTime <= 0.0f) {
        m_CheckingTime = kCheckSeconds;
        UpdateDiggingStatus();
    }
}

void UIMinerFloor::LockFightButton(bool isLock) {
    IsLockFight = isLock;
    UpdateMineStatus();
}

void UIMinerFloor::OnChangeLineUp() {
    OpenFloorPopup<PopupAddHeroToMine>(UIID::POPUP_ADD_HERO_TO_MINE, m_MineID, false);
}

void UIMinerFloor::OnFight() { OpenFloorPopup<PopupChallengeMine>(UIID::POPUP_CHALLENGE_MINE, m_MineID, true); }

void UIMinerFloor::OnSpeedUp() { OpenFloorPopup<PopupMineSpeedUp>(UIID::POPUP_MINE_SPEED_UP, m_MineID, false); }

void UIMinerFloor::OnClaim() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    const MineData* mine = GetMineData();
    if (profile == nullptr || mine == nullptr || mine->ms != MineStatus::COMPLETE) return;
    const std::vector<ItemPackage> rewards = mine->GetRewards();
    if (auto* popup = TakePopup<PopupClaimMine>(UIID::POPUP_CLAIM_MINE)) {
        popup->Setup(rewards);
        Show(popup, false);
    } else if (RewardGranter* granter = host::Seam<RewardGranter>::Current()) {
        // Without its popup the bag is still paid, never claimed for nothing.
        for (const ItemPackage& reward : rewards) granter->ProcessItemPackage(reward);
    }
    profile->ClaimMineBag(m_MineID);
    Setup(m_MineID);
    host::Seam<MissionNotifier>::Call([](MissionNotifier& notifier) {
        notifier.NotifyMission(static_cast<int>(MissionTargetID::EXPLORE_MINE), "1");
    });
}

}  // namespace quintet
