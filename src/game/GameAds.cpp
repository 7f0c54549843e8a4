/*
 * Builds the scene's advertising objects and joins them by hand into one facade. The AdMob
 * controller sits on a child of the facade's object, the format managers on that object itself,
 * and the caller gets the finished facade.
 */
#include "game/GameAds.h"

#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "services/ads/mediation/AdmobMediationController.h"
#include "services/ads/facade/AdsManager.h"
#include "services/analytics/AdsTracker.h"
#include "services/analytics/FirebaseManager.h"
#include "services/ads/mediation/SDKSetup.h"

namespace quintet {

SDK::AdsManager& GameAds::Place() {
    host::GameObject::Create("FirebaseManager").AddComponent<FirebaseManager>();
    host::GameObject::Create("AdsTracker").AddComponent<AdsTracker>();

    host::GameObject& root = host::GameObject::Create("AdsManager");
    auto& admob = host::GameObject::Create("AdmobMediation", &root.transform()).AddComponent<SDK::AdmobMediationController>();
    admob.SetIsActive(true);
    SDK::AdsManager& facade = root.AddComponent<SDK::AdsManager>();
    // The facade reaches the controller through this list and the format managers through the
    // fields below; a new format needs its component added here and its field set.
    facade.AdsMediationControllers.emplace_back(admob);
    facade.InterstitialAdManager = root.AddComponent<SDK::InterstitialAdManager>();
    facade.RewardAdManager = root.AddComponent<SDK::RewardAdManager>();
    facade.BannerAdManager = root.AddComponent<SDK::BannerAdManager>();
    facade.CollapsibleBannerAdManager = root.AddComponent<SDK::CollapsibleBannerAdManager>();
    facade.MRecAdManager = root.AddComponent<SDK::MRecAdManager>();
    facade.AppOpenAdManager = root.AddComponent<SDK::AppOpenAdManager>();
    facade.ResumeAdManager = root.AddComponent<SDK::ResumeAdManager>();
    // Stays last, so that the setup record is applied to a facade whose controller list and
    // manager fields are already filled.
    facade.UpdateAdsMediationConfig(SDKSetup::LoadAsset());
    return facade;
}

}  // namespace quintet
