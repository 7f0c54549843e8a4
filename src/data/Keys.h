#pragma once

namespace quintet {

// Text constants shared by the game: preference keys, remote configuration keys and tags (the
// message names stand in core/Messages.h). Plain C strings so they pass to any text parameter.
struct Keys {
    static constexpr const char* key_language = "key_language";
    static constexpr const char* key_first_check_language = "key_first_check_language";
    static constexpr const char* key_auto_fight = "key_auto_fight";
    // Prefix of the per-level try count; the level number follows.
    static constexpr const char* key_level_try_time = "key_try_level_";
    static constexpr const char* key_try_time_before_win = "key_try_level_";
    static constexpr const char* key_skip_cutscene_spin = "key_skip_cut_scene_spin";
    static constexpr const char* key_free_speed_up = "key_free_speed_up";
    static constexpr const char* key_first_win_box = "k_first_win_box";
    static constexpr const char* key_rate_game = "k_rate_game";
    static constexpr const char* key_remote_auto_popup_win = "fb_auto";
    static constexpr const char* key_remote_time_spider = "fb_spider_time";
    static constexpr const char* key_sound = "sound";
    static constexpr const char* key_music = "music";
    static constexpr const char* Tags_Player = "Player";
};

}  // namespace quintet
