/*
 * Guards the ads facade with one flag: Watch raises it, the first answer lowers it, and
 * UpdateButton reads it to decide whether taps are taken.
 */
#include "ui/shop/RewardedWatch.h"

#include "host/object/Component.h"
#include "host/object/Ref.h"
#include "host/ui/Button.h"
#include "services/ads/facade/AdsManager.h"

namespace quintet {

bool RewardedWatch::CanWatch() {
    const SDK::AdsManager* ads = SDK::AdsManager::Instance();
    return ads != nullptr && ads->CanShowRewardedVideo();
}

void RewardedWatch::UpdateButton(host::Button* button, bool offered) const {
    if (button == nullptr) return;
    const bool interactable = offered && !m_IsWaiting && CanWatch();
    if (button->interactable != interactable) button->interactable = interactable;
}

bool RewardedWatch::Watch(host::Component& owner, std::string placement, std::function<void()> success) {
    if (m_IsWaiting || !CanWatch()) return false;
    m_IsWaiting = true;
    // The callbacks hold a raw `this` but test only the owner, so this object must live as long as
    // the owner, as a member does.
    const host::Ref<host::Component> self(owner);
    const auto done = [self, this] {
        if (self) m_IsWaiting = false;
    };
    SDK::AdsManager::Instance()->ShowRewardVideo(
        std::move(placement),
        [self, this, success = std::move(success)] {
            if (!self || !m_IsWaiting) return;
            // Lowered before success() runs, so that call may itself start another video through
            // Watch.
            m_IsWaiting = false;
            success();
        },
        [done](bool) { done(); }, done);
    return true;
}

}  // namespace quintet
