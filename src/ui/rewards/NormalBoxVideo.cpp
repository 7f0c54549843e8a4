/*
 * Runs one rewarded video at a time and turns its success into an opened normal box. Watch stores
 * the callback and raises m_IsWaiting; success, failure or closing lowers it again, and OnSuccess
 * does nothing while it is down.
 */
#include "ui/rewards/NormalBoxVideo.h"

#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/rewards/BoxOpening.h"

namespace quintet {

bool NormalBoxVideo::CanWatch() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const SDK::AdsManager* ads = SDK::AdsManager::Instance();
    return profile != nullptr && profile->IsGoodToOpenAdsNormalBox() && ads != nullptr && ads->CanShowRewardedVideo();
}

void NormalBoxVideo::Watch(std::function<void()> afterUse) {
    if (m_IsWaiting || !CanWatch()) return;
    m_AfterUse = std::move(afterUse);
    // Set before the call: the facade may answer inside it.
    m_IsWaiting = true;
    SDK::AdsManager::Instance()->ShowRewardVideo(
        WatchVideoRewardType::FREE_BOX, [this] { OnSuccess(); }, [this](bool) { m_IsWaiting = false; },
        [this] { m_IsWaiting = false; });
}

void NormalBoxVideo::OnSuccess() {
    if (!m_IsWaiting) return;
    m_IsWaiting = false;
    PlayerProfile* profile = ProfileManager::MyProfile();
    // Checked again because the profile may have changed while the video played. CanOpen comes
    // before the use, so a box that cannot open now is not used up.
    if (profile == nullptr || !profile->IsGoodToOpenAdsNormalBox() || !BoxOpening::CanOpen()) return;
    profile->ConsumeAdsNormalBox();
    if (m_AfterUse) m_AfterUse();
    BoxOpening::Open(BoxType::NORMAL, 1, 1, false);
}

}  // namespace quintet
