#pragma once

#include <string>
#include <vector>

#include "ui/framework/UICanvas.h"

namespace host {
class Dropdown;
class Image;
}  // namespace host

namespace quintet {

// The settings: the language, and the sound and music switches (preferences "sound" and
// "music", 1 = on).
class PopupSettings : public UICanvas {
public:
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kMusicKey = "music";

    PopupSettings() : UICanvas(UIID::POPUP_SETTINGS) {}

    // Lists the languages with the current one chosen (the first when it is not listed),
    // without raising the change, and refreshes both switches.
    void Setup();
    void OnLanguageChange();
    void OnSound();
    void OnUpdateSoundStateButton();
    void OnMusic();
    void OnUpdateMusicStateButton();
    void OnShowEditorPanel();

    host::Dropdown* m_DropDown = nullptr;
    host::Image* m_ImageSound = nullptr;
    host::Image* m_ImageMusic = nullptr;
    // [0] off, [1] on.
    std::vector<std::string> m_SpriteSounds;
    std::vector<std::string> m_SpriteMusics;
};

}  // namespace quintet
