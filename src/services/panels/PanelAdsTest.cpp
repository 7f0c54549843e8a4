/*
 * Connects a developer's buttons to the ads facade and rewrites the status labels from the ad
 * managers each frame. Start installs the click handlers, which call the small Show and Hide
 * methods or go straight to a format's manager. Update only reads, so a label follows the
 * manager's own state and not the last click. The facade is looked up anew on each use, and each
 * path does nothing when it is null.
 */
#include "services/panels/PanelAdsTest.h"

#include <charconv>

#include "services/ads/facade/AdsManager.h"

namespace quintet {

namespace {

SDK::AdsManager* Facade() { return SDK::AdsManager::Instance(); }

}  // namespace

std::string PanelAdsTest::InvariantNumber(float value) {
    // A float's shortest form fits easily in 32 characters, so the error code is not consulted.
    // to_chars writes no terminator, which is why the string is cut at result.ptr. The value 30
    // becomes \"30\" and 0.5 becomes \"0.5\", whatever the locale.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void PanelAdsTest::Start() {
    m_ButtonMREC.onClick = [this] {
        // The flag records this button's clicks, not the ad's state: it flips even when the facade
        // is null. The MREC label asks the manager instead.
        if (IsShowingMREC) {
            HideMRec();
        } else {
            ShowMRec();
        }
        IsShowingMREC = !IsShowingMREC;
    };
    m_ButtonShowBanner.onClick = [this] { ShowBanner(); };
    m_ButtonHideBanner.onClick = [this] { HideBanner(); };
    m_ButtonDestroyBanner.onClick = [] {
        // Destroying goes to the format's own manager, so both the facade and that manager are
        // tested.
        if (SDK::AdsManager* facade = Facade(); facade && facade->BannerAdManager) facade->BannerAdManager->DestroyAd();
    };
    m_ButtonShowCollapsibleBanner.onClick = [this] { ShowCollapsibleBanner(); };
    m_ButtonHideCollapsibleBanner.onClick = [this] { HideCollapsibleBanner(); };
    m_ButtonDestroyCollapsibleBanner.onClick = [] {
        if (SDK::AdsManager* facade = Facade(); facade && facade->CollapsibleBannerAdManager) {
            facade->CollapsibleBannerAdManager->DestroyAd();
        }
    };
}

void PanelAdsTest::Update() {
    SDK::AdsManager* facade = Facade();
    // Until the facade is ready the labels keep their last text; below, a null manager likewise
    // leaves its own labels alone.
    if (facade == nullptr || !facade->IsReady) return;
    if (SDK::BannerAdManager* banner = facade->BannerAdManager.Get()) {
        // Showing is tested before ready, so an ad that is both reads as showing.
        m_TextBannerStatus = banner->IsShowingAd() ? "Banner Ad Showing"
                             : banner->IsAdReady() ? "Banner Ad Loaded"
                                                   : "Banner Ad Not Loaded";
        m_TextBannerCountTime = InvariantNumber(banner->BannerAutoResetTime);
    }
    if (SDK::CollapsibleBannerAdManager* collapsible = facade->CollapsibleBannerAdManager.Get()) {
        // This format counts as showing only while expanded; once collapsed, a loaded one reads
        // \"Loaded\".
        m_TextCollapsibleBannerStatus = collapsible->IsExpanded  ? "Collapsible Banner Ad Showing"
                                        : collapsible->IsLoaded() ? "Collapsible Banner Ad Loaded"
                                                                  : "Collapsible Banner Ad Not Loaded";
    }
    if (SDK::MRecAdManager* mrec = facade->MRecAdManager.Get()) {
        m_TextMRECStatus = mrec->IsShowingAd() ? "MREC Ad Showing"
                           : mrec->IsAdReady() ? "MREC Ad Loaded"
                                               : "MREC Ad Not Loaded";
    }
    if (SDK::InterstitialAdManager* interstitial = facade->InterstitialAdManager.Get()) {
        m_TextInterstitialStatus = interstitial->IsLoaded() ? "Interstitial Ad Loaded" : "Interstitial Ad Not Loaded";
        // A format never initialised has no cooldown: its label stays as it was.
        if (const SDK::CooldownSystem* cooldown = interstitial->CooldownSystem()) {
            m_TextInterstitialCooldown = InvariantNumber(cooldown->CooldownTime) + "s";
        }
    }
    if (SDK::RewardAdManager* rewarded = facade->RewardAdManager.Get()) {
        m_TextRewardedStatus = rewarded->IsLoaded() ? "Rewarded Ad Loaded" : "Rewarded Ad Not Loaded";
    }
}

void PanelAdsTest::ShowBanner() {
    if (SDK::AdsManager* facade = Facade()) facade->ShowBannerAds();
}

void PanelAdsTest::HideBanner() {
    if (SDK::AdsManager* facade = Facade()) facade->HideBannerAds();
}

void PanelAdsTest::ShowCollapsibleBanner() {
    if (SDK::AdsManager* facade = Facade()) {
        // The ordinary banner is told to hide before the collapsible one is requested.
        // HideCollapsibleBanner does not ask for it back, so ShowBanner has to be called again.
        facade->HideBannerAds();
        facade->ShowCollapsibleBannerAds(nullptr);
    }
}

void PanelAdsTest::HideCollapsibleBanner() {
    if (SDK::AdsManager* facade = Facade(); facade && facade->CollapsibleBannerAdManager) {
        facade->CollapsibleBannerAdManager->Hide();
    }
}

void PanelAdsTest::ShowMRec() {
    if (SDK::AdsManager* facade = Facade()) facade->ShowMRecAds();
}

void PanelAdsTest::HideMRec() {
    if (SDK::AdsManager* facade = Facade()) facade->HideMRecAds();
}

// Start wires no button to this method or to ShowReward, so a scene has to call them itself.
void PanelAdsTest::ShowInter() {
    if (SDK::AdsManager* facade = Facade()) facade->ShowInterstitial(nullptr, nullptr, nullptr, true, true);
}

void PanelAdsTest::ShowReward() {
    if (SDK::AdsManager* facade = Facade()) facade->ShowRewardVideo(std::string(), nullptr, nullptr, nullptr);
}

}  // namespace quintet
