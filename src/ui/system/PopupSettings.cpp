/*
 * Shows and changes the language, sound and music settings. The switches hold no state of their
 * own: a tap flips the stored preference, the picture is then drawn from the stored value, and a
 * message announces the change. A language is chosen by its place in GameData's list, so the
 * dropdown must keep that list's order.
 */
#include "ui/system/PopupSettings.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/engine/Seam.h"
#include "host/storage/PlayerPrefs.h"
#include "host/ui/Dropdown.h"
#include "ui/system/DeveloperPanel.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

void ShowSwitch(host::Image* image, const std::vector<std::string>& sprites, bool on) {
    const std::size_t pick = on ? 1 : 0;
    if (pick < sprites.size()) SetSprite(image, sprites[pick]);
}

// A missing key reads as 1, so the first toggle stores 0 and the next stores 1. The redraw methods
// use the same default and must stay in step with it.
void Toggle(const char* key) { host::PlayerPrefs::SetInt(key, host::PlayerPrefs::GetInt(key, 1) == 1 ? 0 : 1); }

}  // namespace

void PopupSettings::Setup() {
    const GameData* data = GameData::m_Instance;
    if (m_DropDown != nullptr && data != nullptr) {
        // Without the clear, a second Setup would append the whole list again.
        m_DropDown->options.clear();
        int selected = -1;
        const LANGUAGE_ID current = GameData::GetCurrentLanguage();
        for (std::size_t i = 0; i < data->m_LanguageInfoList.size(); ++i) {
            const LanguageInfo& language = data->m_LanguageInfoList[i];
            m_DropDown->options.push_back(language.name);
            if (language.languageID == current && selected < 0) selected = static_cast<int>(i);
        }
        if (selected < 0) selected = 0;
        m_DropDown->SetValueWithoutNotify(selected);
    }
    OnUpdateSoundStateButton();
    OnUpdateMusicStateButton();
}

void PopupSettings::OnLanguageChange() {
    GameData* data = GameData::m_Instance;
    if (m_DropDown == nullptr || data == nullptr) return;
    // A negative value becomes a very large index, so the single bounds check below rejects it
    // too.
    const auto index = static_cast<std::size_t>(m_DropDown->value());
    if (index >= data->m_LanguageInfoList.size()) return;
    data->LoadGameText(data->m_LanguageInfoList[index].languageID);
}

void PopupSettings::OnSound() {
    Toggle(kSoundKey);
    OnUpdateSoundStateButton();
}

void PopupSettings::OnUpdateSoundStateButton() {
    ShowSwitch(m_ImageSound, m_SpriteSounds, host::PlayerPrefs::GetInt(kSoundKey, 1) != 0);
    // Sent from the redraw, so Setup raises SoundChange as well as a tap; MusicChange comes from
    // OnMusic instead.
    EventManager::TriggerEvent(Messages::SoundChange);
}

void PopupSettings::OnMusic() {
    Toggle(kMusicKey);
    OnUpdateMusicStateButton();
    EventManager::TriggerEvent(Messages::MusicChange);
}

void PopupSettings::OnUpdateMusicStateButton() {
    ShowSwitch(m_ImageMusic, m_SpriteMusics, host::PlayerPrefs::GetInt(kMusicKey, 1) != 0);
}

void PopupSettings::OnShowEditorPanel() {
    host::Seam<DeveloperPanel>::Call([](DeveloperPanel& panel) { panel.OnShowEditorPanel(); });
}

}  // namespace quintet
