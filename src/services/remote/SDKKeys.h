/*
 * Keeps the key strings as compile-time constants in one struct that needs no instance, so code
 * names a constant and not a literal. The constants hold keys, not settings.
 */
#pragma once

namespace quintet::SDK {

// The advertising keys of the remote configuration.
struct Keys {
    // The string is the key itself and often differs from the constant's name, so neither can be
    // worked out from the other.
    static constexpr const char* key_remote_aoa_active = "show_open_ads";
    static constexpr const char* key_remote_aoa_show_first_time_active = "show_open_ads_first_open";
    static constexpr const char* key_remote_ads_resume_ads_active = "ads_resume_active";
    static constexpr const char* key_remote_ads_resume_capping_time = "ads_resume_capping_time";
    static constexpr const char* key_remote_ads_resume_pause_time = "ads_resume_pause_time";
    static constexpr const char* key_remote_ads_resume_ads_type = "ads_resume_type";
    static constexpr const char* key_remote_interstitial_level = "level_show_inter";
    // The text here is "ads_interval", unlike "ads_resume_capping_time" above, though both
    // constants end in capping_time.
    static constexpr const char* key_remote_interstitial_capping_time = "ads_interval";
    static constexpr const char* key_remote_inter_reward_interspersed = "inter_reward_interspersed";
    static constexpr const char* key_remote_inter_reward_interspersed_time = "inter_reward_interspersed_time";
    static constexpr const char* key_remote_free_ads = "time_free_ads";
    static constexpr const char* key_remote_mrec_active = "show_mrec_admob";
    static constexpr const char* key_remote_banner_auto_refresh = "banner_auto_refresh";
    static constexpr const char* key_remote_banner_auto_refresh_time = "banner_auto_refresh_time";
};

}  // namespace quintet::SDK
