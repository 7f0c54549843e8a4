/*
 * Shows whether the banner is loaded and passes load, show and destroy requests on. Load and
 * destroy go to the banner's manager, while showing goes through the facade.
 */
#include "services/panels/TestingBanner.h"

#include "services/ads/facade/AdsManager.h"

namespace quintet {

namespace {

// Null when either the facade or its banner manager is absent, so callers need one test.
SDK::BannerAdManager* Banner() {
    SDK::AdsManager* facade = SDK::AdsManager::Instance();
    return facade ? facade->BannerAdManager.Get() : nullptr;
}

}  // namespace

void TestingBanner::Update() {
    SDK::BannerAdManager* banner = Banner();
    // A null banner reads as \"False\".
    m_TextStatus = std::string("Banner Load: ") + (banner && banner->IsAdReady() ? "True" : "False");
}

void TestingBanner::OnLoadBanner() {
    if (SDK::BannerAdManager* banner = Banner()) banner->RequestAd();
}

void TestingBanner::OnShowBanner() {
    if (SDK::AdsManager* facade = SDK::AdsManager::Instance()) facade->ShowBannerAds();
}

void TestingBanner::OnDestroyBanner() {
    if (SDK::BannerAdManager* banner = Banner()) banner->DestroyAd();
}

}  // namespace quintet
