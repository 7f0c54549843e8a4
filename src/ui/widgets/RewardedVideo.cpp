/*
 * Asks the ads facade for one rewarded video at a time and passes its success on once. Show stamps
 * each request with a number, and the facade's callbacks act only while that number is current and
 * still waiting.
 */
#include "ui/widgets/RewardedVideo.h"

#include "host/ui/Button.h"
#include "services/ads/facade/AdsManager.h"

namespace quintet {

bool RewardedVideo::IsReady() {
    const SDK::AdsManager* ads = SDK::AdsManager::Instance();
    return ads != nullptr && ads->CanShowRewardedVideo();
}

void RewardedVideo::ShowButton(host::Button* button, bool offered) const {
    if (button == nullptr) return;
    const bool interactable = offered && !m_State->waiting && IsReady();
    if (button->interactable != interactable) button->interactable = interactable;
}

// The new number outdates a pending answer: if request 1 is cancelled, the next Show takes 3, and
// a late answer to 1 no longer matches.
void RewardedVideo::Cancel() {
    m_State->waiting = false;
    ++m_State->request;
}

bool RewardedVideo::Show(WatchVideoRewardType placement, std::function<void()> success) {
    return Show(std::string(WatchVideoRewardTypeName(placement)), std::move(success));
}

bool RewardedVideo::Show(std::string placement, std::function<void()> success) {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    // The facade answers nothing when no video can be shown: waiting for it would lock the button.
    if (ads == nullptr || m_State->waiting || !ads->CanShowRewardedVideo()) return false;
    const int request = ++m_State->request;
    m_State->waiting = true;
    // Weak, so a callback the facade still holds does not keep the state alive after its owner.
    const std::weak_ptr<State> weak = m_State;
    auto pending = [weak, request]() -> State* {
        const std::shared_ptr<State> state = weak.lock();
        return state != nullptr && state->waiting && state->request == request ? state.get() : nullptr;
    };
    auto paid = [pending, success = std::move(success)] {
        State* state = pending();
        if (state == nullptr) return;
        // Cleared before the call, so success may itself ask for another video.
        state->waiting = false;
        success();
    };
    auto ended = [pending] {
        if (State* state = pending()) state->waiting = false;
    };
    ads->ShowRewardVideo(std::move(placement), std::move(paid), [ended](bool) { ended(); }, ended);
    return true;
}

}  // namespace quintet
