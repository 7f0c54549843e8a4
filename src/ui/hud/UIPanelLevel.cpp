/*
 * Shows the level, wave, enemies and countdown it is given, and opens the campaign progress popup.
 * Setup writes the labels first and then passes the wave to the dot panel, so the labels are right
 * even without one.
 */
#include "ui/hud/UIPanelLevel.h"

#include <string>

#include "data/EnemyWaveConfig.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/HudText.h"
#include "ui/hud/PopupCampaignProcess.h"
#include "ui/hud/UIEnemy.h"
#include "ui/hud/UIPanelWave.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelLevel::Setup(int level, int wave, int totalWave) {
    SetLabel(m_TextLevel, std::to_string(level));
    SetLabel(m_TextNextLevel, std::to_string(level + 1));
    SetLabel(m_TextWave, HudText(kWaveTextID) + " " + std::to_string(wave) + "/" + std::to_string(totalWave));
    if (m_UIPanelWave == nullptr) return;
    SetShown(&m_UIPanelWave->gameObject(), true);
    m_UIPanelWave->Setup(totalWave);
    // The panel's own Setup lights up wave 1, so the current wave has to be set after it.
    m_UIPanelWave->SetWave(wave);
}

void UIPanelLevel::OnOpenCampaignProgress() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupCampaignProcess*>(manager->GetUICanvasByID(UIID::POPUP_CAMPAIGN_PROCESS));
    if (popup == nullptr) return;
    // The popup is filled before it is shown.
    popup->Setup();
    manager->ShowUIPopup(popup, true);
}

void UIPanelLevel::SetupEnemyList(const EnemyWaveConfig& config) { UIEnemy::Fill(m_UIEnemies, config); }

void UIPanelLevel::SetCountdownTime(float time) {
    if (m_UIProgressTime == nullptr) return;
    SetShown(&m_UIProgressTime->gameObject(), time > 0.0f);
    // With 15 seconds left the bar stands at 15 / 30 = 0.5; at zero or below it is hidden instead.
    if (time > 0.0f) m_UIProgressTime->SetProgress(time / kCountdownSeconds);
}

}  // namespace quintet
