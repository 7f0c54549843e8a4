/*
 * Holds one ad format's settings and the controllers that can serve it, with the index and failure
 * counter that decide which one is current.
 */
#pragma once

#include <functional>
#include <vector>

#include "host/object/Ref.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/ImpressionData.h"

namespace quintet::SDK {

class AdsMediationController;

// One format's configuration: its network, its controllers and the reload counter.
struct AdsConfig {
    AdsType adsType = AdsType::BANNER;
    AdsMediationType adsMediationType = AdsMediationType::MAX;
    bool isActive = true;
    int adsReloadTime = 0;
    int maxReloadTime = 3;
    int currentAdsID = 0;
    // An entry can become empty when its controller is gone; its slot stays, so the other indexes
    // do not shift.
    std::vector<host::Ref<AdsMediationController>> adsMediations;

    void Init(AdsMediationController* controller, std::function<void(ImpressionData)> paidCallback);
    AdsMediationController* GetAdsMediation() const;
    AdsMediationController* GetAdsMediation(AdsMediationType type) const;
    void MarkReloadFail();
    // Clears the failure count but leaves currentAdsID alone, so the current controller stays
    // chosen.
    void RefreshLoadAds() { adsReloadTime = 0; }
    bool IsGoodToChangeAds() const { return adsReloadTime >= maxReloadTime; }
};

}  // namespace quintet::SDK
