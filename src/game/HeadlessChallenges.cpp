#include "game/HeadlessChallenges.h"

#include "battle/flow/IngameManager.h"
#include "core/UIID.h"
#include "core/WatchVideoRewardType.h"
#include "data/GameData.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/boss/BossFightData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/boss/PopupBossChallenge.h"
#include "ui/framework/GUIManager.h"
#include "ui/framework/UICanvas.h"

namespace quintet {

namespace {

constexpr UIID kResultPopups[] = {UIID::POPUP_WIN_BOSS_FIGHT, UIID::POPUP_LOSE_BOSS_FIGHT, UIID::POPUP_END_CHALLENGE_MINE};

UICanvas* OpenResultPopup() {
    const GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return nullptr;
    for (UIID id : kResultPopups)
        if (manager->HasCurrentPopup(id)) return manager->GetRegistered(id);
    return nullptr;
}

}  // namespace

bool HeadlessChallenges::TryStart() {
    // The mode played last waits its turn: tries of a long boss challenge leave room for the mine.
    const bool started = m_MineFirst ? TryMineChallenge() || TryBossFight() : TryBossFight() || TryMineChallenge();
    if (started) m_MineFirst = IngameManager::Instance()->GameMode() == GameMode::BOSS_FIGHT;
    return started;
}

// The challenge popup's buttons: accept the rolled boss, then the free try, a video or gems.
bool HeadlessChallenges::TryBossFight() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    IngameManager* director = IngameManager::Instance();
    BossFightData* boss = profile != nullptr ? profile->GetBossFightData() : nullptr;
    if (director == nullptr || boss == nullptr || !profile->IsReadyToActiveBossFightMode()) return false;
    if (boss->s == BossState::ACTIVE) {
        const GameData* data = GameData::m_Instance;
        const auto pool = data != nullptr ? data->GetHeroPool() : GameData::HeroList{};
        if (pool.empty()) return false;
        profile->AcceptBossFight(*pool[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(pool.size())))]);
    }
    if (boss->s != BossState::CHALLENGING) return false;
    if (m_VideoEarned) {
        m_VideoEarned = false;
        m_VideoPending = false;
    } else if (m_VideoPending) {
        return false;
    } else if (boss->f > 0) {
        boss->ConsumeFreeFightTime();
    } else if (SDK::AdsManager* ads = SDK::AdsManager::Instance(); ads != nullptr && ads->CanShowRewardedVideo()) {
        // The advert ends frames later; the fight starts at the next roll, never in the middle of a level.
        m_VideoPending = true;
        const std::weak_ptr<bool> life = m_Life;
        ads->ShowRewardVideo(
            WatchVideoRewardType::BOSS_FIGHT,
            [this, life] {
                if (!life.expired()) m_VideoEarned = true;
            },
            [this, life](bool) {
                if (!life.expired()) m_VideoPending = false;
            },
            [this, life] {
                if (!life.expired()) m_VideoPending = false;
            });
        return false;
    } else if (profile->IsEnoughGem(PopupBossChallenge::kGemPrice)) {
        profile->ConsumeGem(PopupBossChallenge::kGemPrice);
    } else {
        return false;
    }
    director->StartBossFight();
    return director->GameMode() == GameMode::BOSS_FIGHT;
}

// The mine tab's fight button on the next floor, then the challenge popup's.
bool HeadlessChallenges::TryMineChallenge() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    IngameManager* director = IngameManager::Instance();
    // The mine tab opens with the first level passed.
    if (director == nullptr || profile == nullptr || director->GameMode() != GameMode::CAMPAIGN ||
        profile->GetPassedLevel() <= 0 || profile->GetTotalMineTicket() <= 0)
        return false;
    const int floor = profile->GetNextMineID();
    if (!profile->IsGoodToUnlockNextMineFloor((floor - 1) / 10 + 1)) return false;
    profile->SetSelectedMineID(floor);
    profile->ConsumeMineTicket();
    director->StartMineChallenge();
    if (director->GameMode() == GameMode::MINE_CHALLENGE) return true;
    profile->AddMineTicket(1);
    return false;
}

bool HeadlessChallenges::FinishMatch(GameMode mode, bool won) {
    IngameManager* director = IngameManager::Instance();
    if (director == nullptr) return true;
    if (CloseResultPopup()) return false;
    if (director->GameMode() == GameMode::CAMPAIGN && OpenResultPopup() == nullptr) {
        m_EndWait = 0.0f;
        return true;
    }
    // No result popup came (a run without the HUD): its close's calls.
    m_EndWait += host::Time::deltaTime();
    if (m_EndWait < kNoPopupWait) return false;
    m_EndWait = 0.0f;
    if (mode == GameMode::BOSS_FIGHT && won) director->ClaimBossRewards();
    else if (director->GameMode() != GameMode::CAMPAIGN) director->StartCampaign();
    return true;
}

// True while a result popup is up (closed once it has been read).
bool HeadlessChallenges::CloseResultPopup() {
    UICanvas* popup = OpenResultPopup();
    if (popup == nullptr) {
        m_PopupShown = 0.0f;
        return false;
    }
    m_PopupShown += host::Time::deltaTime();
    if (m_PopupShown >= kReadPopup) {
        m_PopupShown = 0.0f;
        popup->OnClose();
    }
    return true;
}

}  // namespace quintet
