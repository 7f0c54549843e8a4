/*
 * Registers a format's controllers and rotates between them: Init appends one, MarkReloadFail
 * moves currentAdsID on after repeated failures, and GetAdsMediation reads the entry at that
 * index.
 */
#include "services/ads/mediation/AdsConfig.h"

#include "services/ads/mediation/AdsMediationController.h"

namespace quintet::SDK {

void AdsConfig::Init(AdsMediationController* controller, std::function<void(ImpressionData)> paidCallback) {
    if (controller == nullptr) {
        isActive = false;
        return;
    }
    adsMediations.emplace_back(controller);
    adsMediationType = controller->GetAdsMediationType();
    controller->AdRevenuePaidCallback = std::move(paidCallback);
    controller->SetIsActive(isActive);
    isActive = true;
}

AdsMediationController* AdsConfig::GetAdsMediation() const {
    if (currentAdsID < 0 || currentAdsID >= static_cast<int>(adsMediations.size())) return nullptr;
    return adsMediations[static_cast<std::size_t>(currentAdsID)].Get();
}

AdsMediationController* AdsConfig::GetAdsMediation(AdsMediationType type) const {
    for (const auto& controller : adsMediations) {
        if (controller && controller->GetAdsMediationType() == type) return controller.Get();
    }
    // No live controller has the type, so the first entry stands in; the caller may get a
    // controller of another type, or null.
    return adsMediations.empty() ? nullptr : adsMediations.front().Get();
}

void AdsConfig::MarkReloadFail() {
    ++adsReloadTime;
    // With maxReloadTime 3 and two controllers, the third failure moves the index from 0 to 1 and
    // the sixth wraps it back to 0.
    if (adsReloadTime < maxReloadTime) return;
    adsReloadTime = 0;
    ++currentAdsID;
    if (currentAdsID >= static_cast<int>(adsMediations.size())) currentAdsID = 0;
}

}  // namespace quintet::SDK
