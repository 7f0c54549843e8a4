/*
 * Runs one cancellable refresh loop on behalf of a banner manager, which supplies the coroutine
 * host, the period and the showing flag.
 */
#include "services/ads/formats/BannerRefresh.h"

#include "services/ads/formats/UnitAdManager.h"

namespace quintet::SDK {

void BannerRefresh::Start(UnitAdManager& banner, const float& periodSeconds) {
    Stop(banner);
    m_Cancelled = std::make_shared<bool>(false);
    m_Loop = banner.StartCoroutine(Loop(banner, m_Cancelled, &periodSeconds));
}

void BannerRefresh::Stop(UnitAdManager& banner) {
    if (m_Cancelled) *m_Cancelled = true;
    m_Cancelled.reset();
    if (m_Loop.IsRunning()) banner.StopCoroutine(m_Loop);
    m_Loop = {};
}

host::Coroutine BannerRefresh::Loop(UnitAdManager& banner, std::shared_ptr<bool> cancelled, const float* periodSeconds) {
    // The coroutine holds its own share of the flag, so this pointer stays valid after Stop has
    // dropped the member.
    const bool* stop = cancelled.get();
    while (!*stop && !banner.RemoveAdsOn() && !banner.CheatAdsOn() && banner.IsShowingAd()) {
        // The cast cuts the period to whole milliseconds: 1.2345 s becomes 1234 ms, so 1.234 s.
        const host::WaitForSecondsRealtime period{static_cast<float>(static_cast<int>(*periodSeconds * 1000.0f)) /
                                                  1000.0f};
        co_await period;
        // Stop may have come during the wait; without this check a stopped loop could still
        // destroy the banner once.
        if (*stop) co_return;
        if (banner.IsShowingAd()) {
            banner.DestroyAd();
            banner.RequestAd();
        }
    }
}

}  // namespace quintet::SDK
