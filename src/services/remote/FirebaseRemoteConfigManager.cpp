/*
 * Supplies the advertising defaults and passes the three asynchronous steps to the backend, each
 * with its own completion callback. Nothing here chains the steps: the caller starts the next one
 * from the previous callback.
 */
#include "services/remote/FirebaseRemoteConfigManager.h"

#include <chrono>
#include <cstdint>

#include "services/remote/SDKKeys.h"

namespace quintet {

// Each value is written in its exact type, as a bare 5 would be an int and a bare literal a char
// pointer.
std::vector<std::pair<std::string, platform::DefaultValue>> FirebaseRemoteConfigManager::AdvertisingDefaults() {
    using K = SDK::Keys;
    return {
        {K::key_remote_aoa_active, true},
        {K::key_remote_aoa_show_first_time_active, true},
        {K::key_remote_ads_resume_ads_active, true},
        {K::key_remote_ads_resume_ads_type, std::string("APP_OPEN")},
        {K::key_remote_ads_resume_pause_time, std::int64_t{5}},
        {K::key_remote_ads_resume_capping_time, std::int64_t{10}},
        {K::key_remote_interstitial_level, std::int64_t{3}},
        {K::key_remote_interstitial_capping_time, std::int64_t{30}},
        {K::key_remote_inter_reward_interspersed, false},
        {K::key_remote_inter_reward_interspersed_time, std::int64_t{10}},
        {K::key_remote_mrec_active, false},
        {K::key_remote_free_ads, std::int64_t{1}},
        {K::key_remote_banner_auto_refresh, false},
        {K::key_remote_banner_auto_refresh_time, std::int64_t{15}},
    };
}

void FirebaseRemoteConfigManager::SetDefaultsAsync(std::function<void(platform::TaskResult<bool>)> done) const {
    std::map<std::string, platform::DefaultValue> defaults;
    // The list is a temporary, so its strings can be moved out. The map sorts by key, and emplace
    // would keep the first of two equal keys.
    for (auto& [key, value] : AdvertisingDefaults()) defaults.emplace(std::move(key), std::move(value));
    m_Backend->SetDefaultsAsync(std::move(defaults), std::move(done));
}

void FirebaseRemoteConfigManager::FetchAsync(std::function<void(platform::TaskResult<bool>)> done) const {
    // A zero cache age means earlier fetched values never count as fresh enough to skip the
    // request.
    m_Backend->FetchAsync(std::chrono::seconds::zero(), std::move(done));
}

void FirebaseRemoteConfigManager::ActivateAsync(std::function<void(platform::TaskResult<bool>)> done) const {
    m_Backend->ActivateAsync(std::move(done));
}

}  // namespace quintet
