/*
 * Carries out the developer panel's actions on the player's profile and the engine's time scale.
 * Each action fetches the profile, manager or tables anew and does nothing when what it needs is
 * absent. ChangeLevel is the one that checks typed input, and sends what it rejects to Refuse.
 */
#include "ui/hud/PanelEditor.h"

#include <charconv>

#include "data/GameData.h"
#include "data/WorldLayouts.h"
#include "host/log/Log.h"
#include "host/time/Time.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"
#include "ui/system/PopupMessage.h"

namespace quintet {

namespace {
// Ids into the game texts: the title and the body of the refusal message.
constexpr int kTitleTextID = 6150;
constexpr int kBadLevelTextID = 6151;
}  // namespace

void PanelEditor::UnlockAllHero() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->UnlockAllHero();
}

// Without the tables the answer is 0, which makes ChangeLevel refuse every number. As an example,
// 3 authored worlds of 10 levels would give 30.
int PanelEditor::HighestLevel() {
    const GameData* data = GameData::m_Instance;
    return data != nullptr ? data->GetWorldLayouts().AuthoredWorldCount() * WorldLayouts::kLevelsPerWorld : 0;
}

void PanelEditor::ChangeLevel() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || m_InputLevel == nullptr) return;
    const std::string& text = m_InputLevel->text();
    int level = 0;
    // The conversion stops at the first character that is no digit without reporting an error:
    // "12a" gives 12 with end at the "a". Comparing end with the end of the text is what rejects
    // it. A number too large for int sets error, and "-3" converts but fails the lower bound.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    const int highest = HighestLevel();
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || level < 1 || level > highest) {
        Refuse(text, highest);
        return;
    }
    // The level is stored before the fight is stopped, so whatever follows the stop finds the new
    // value.
    profile->wv = level;
    GUIManager* manager = GUIManager::Instance();
    if (PanelIngame* hud = manager != nullptr ? manager->GetPanelIngame() : nullptr) hud->StopFight();
}

void PanelEditor::Refuse(const std::string& input, int highest) {
    // Logged before the popup is looked up, so the refusal leaves a trace even when the message
    // cannot be shown.
    host::Log::Warning("PanelEditor: level '" + input + "' refused (1 to " + std::to_string(highest) + ")");
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupMessage*>(manager->GetUICanvasByID(UIID::POPUP_MESSAGE)) : nullptr;
    if (popup == nullptr) return;
    const GameData* data = GameData::m_Instance;
    std::string message = data != nullptr ? data->GetGameTextByID(kBadLevelTextID) : std::string();
    // Puts the limit in place of the first "{0}", whose length is the 3: with a limit of 30, "1 to
    // {0}" becomes "1 to 30". A text without the mark is left as it is.
    if (const auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, std::to_string(highest));
    popup->Setup(data != nullptr ? data->GetGameTextByID(kTitleTextID) : std::string(), message);
    manager->ShowUIPopup(popup, false);
}

void PanelEditor::HackGold() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddGold(BigNumber(100000000), true);
}

void PanelEditor::HackGem() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddGem(50000);
}

void PanelEditor::OnTimeScaleChange() {
    // The slider's value goes on unclamped, so its own range sets the limits. The scale reaches
    // beyond the battle: the UICanvas slides run in scaled time, its fades do not.
    if (m_TimeScaleSlider != nullptr) host::Time::SetTimeScale(m_TimeScaleSlider->value());
}

}  // namespace quintet
