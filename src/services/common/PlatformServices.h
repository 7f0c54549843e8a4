#pragma once

#include <filesystem>
#include <memory>

#include "platform/AdsSdk.h"
#include "platform/AnalyticsBackend.h"
#include "platform/ConsentService.h"
#include "platform/HttpHead.h"

namespace quintet {

// The outside services the game talks to, per Engine. Each is made on first use from the
// local stand-ins unless a test or the shell set one before.
class PlatformServices {
public:
    // The live Engine's services.
    static PlatformServices& Current();

    platform::AnalyticsBackend& analytics();
    platform::AdsSdk& ads();
    platform::ConsentService& consent();
    platform::HttpHead& http();

    void SetAnalytics(std::shared_ptr<platform::AnalyticsBackend> analytics) { m_Analytics = std::move(analytics); }
    // The SDK and its consent service are often one object.
    void SetAds(std::shared_ptr<platform::AdsSdk> ads, std::shared_ptr<platform::ConsentService> consent);
    void SetHttp(std::shared_ptr<platform::HttpHead> http) { m_Http = std::move(http); }
    // Whether an SDK was set (or made) already.
    bool HasAds() const { return m_Ads != nullptr; }

    // Where the local remote-configuration server file is: $QUINTET_REMOTE_CONFIG, else
    // "remote/remote_config.json" under the assets. Events go to $QUINTET_ANALYTICS_EVENTS, else to
    // "analytics_events.jsonl" beside the preference file (none when preferences stay in memory).
    static std::filesystem::path DefaultServerFile();
    static std::filesystem::path DefaultEventsFile();

private:
    void MakeAds();

    std::shared_ptr<platform::AnalyticsBackend> m_Analytics;
    std::shared_ptr<platform::AdsSdk> m_Ads;
    std::shared_ptr<platform::ConsentService> m_Consent;
    std::shared_ptr<platform::HttpHead> m_Http;
};

}  // namespace quintet
