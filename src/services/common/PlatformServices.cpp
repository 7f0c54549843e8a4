/*
 * Hands out references to the outside services, building a local one only when its slot is still
 * empty at first use. Setters replace what a slot holds, so a service set early keeps the local
 * one from being made. The analytics backend takes its two file paths from the environment first,
 * then from the engine's asset root and options.
 */
#include "services/common/PlatformServices.h"

#include <cstdlib>

#include "host/engine/Engine.h"
#include "host/resources/Resources.h"
#include "platform/LocalAnalyticsBackend.h"
#include "platform/SettingHttpHead.h"
#include "platform/SimulatedAdNetwork.h"

namespace quintet {

PlatformServices& PlatformServices::Current() { return host::Engine::Current().Local<PlatformServices>(); }

std::filesystem::path PlatformServices::DefaultServerFile() {
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("QUINTET_REMOTE_CONFIG"); path != nullptr && *path != '\0') return path;
    return host::Resources::Root() / "remote" / "remote_config.json";
}

std::filesystem::path PlatformServices::DefaultEventsFile() {
    if (const char* path = std::getenv("QUINTET_ANALYTICS_EVENTS"); path != nullptr && *path != '\0') return path;
    // Beside the preference store; a run that keeps its preferences in memory writes no events either.
    const auto& store = host::Engine::Current().options().preferenceFile;
    // The empty path tells the backend settings that there is no events file.
    if (!store) return {};
    return store->parent_path() / "analytics_events.jsonl";
}

platform::AnalyticsBackend& PlatformServices::analytics() {
    if (!m_Analytics) {
        platform::LocalAnalyticsSettings settings;
        settings.serverFile = DefaultServerFile();
        settings.eventsFile = DefaultEventsFile();
        m_Analytics = std::make_shared<platform::LocalAnalyticsBackend>(std::move(settings));
    }
    return *m_Analytics;
}

// A null argument empties its slot, and the next ads() or consent() call fills it again.
void PlatformServices::SetAds(std::shared_ptr<platform::AdsSdk> ads, std::shared_ptr<platform::ConsentService> consent) {
    m_Ads = std::move(ads);
    m_Consent = std::move(consent);
}

// Fills empty slots only. If SetAds gave an SDK and a null consent service, consent() comes here
// and the new network serves consent alone.
void PlatformServices::MakeAds() {
    platform::SimulatedNetworkSettings settings;
    settings.seed = host::Engine::Current().options().seed;
    auto network = std::make_shared<platform::SimulatedAdNetwork>(std::move(settings));
    if (!m_Ads) m_Ads = network;
    if (!m_Consent) m_Consent = network;
}

platform::AdsSdk& PlatformServices::ads() {
    if (!m_Ads) MakeAds();
    return *m_Ads;
}

platform::ConsentService& PlatformServices::consent() {
    if (!m_Consent) MakeAds();
    return *m_Consent;
}

platform::HttpHead& PlatformServices::http() {
    if (!m_Http) m_Http = std::make_shared<platform::SettingHttpHead>();
    return *m_Http;
}

}  // namespace quintet
