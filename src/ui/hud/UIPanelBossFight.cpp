/*
 * Writes the values it is handed to the boss panel's labels and bars. Init sets the name, passes
 * the hit points on to SetProgress and then reveals the panel; widgets that aren't bound are
 * skipped.
 */
#include "ui/hud/UIPanelBossFight.h"

#include <cmath>

#include "core/Utilss.h"
#include "host/text/UpperCase.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelBossFight::Init(const std::string& bossName, float progressHP, const std::string& hps) {
    SetLabel(m_TextBossName, host::ToUpperInvariant(bossName));
    SetProgress(progressHP, hps);
    SetShown(m_PanelBossHPBar, true);
}

void UIPanelBossFight::SetProgress(float f, const std::string& hps) {
    if (m_UIBossHPBar != nullptr) m_UIBossHPBar->fillAmount = f;
    SetLabel(m_TextBossHP, hps);
}

void UIPanelBossFight::SetProgressCreepTime(float p) {
    if (m_UIBossCreepTimeProgressBar != nullptr) m_UIBossCreepTimeProgressBar->SetProgress(p);
}

// Seconds are compared after rounding down: 61.2 and 61.9 both give 61, so the second call returns
// early.
void UIPanelBossFight::SetFightTingTime(double seconds) {
    const auto second = static_cast<long long>(std::floor(seconds));
    if (second == m_ShownSecond) return;
    m_ShownSecond = second;
    SetLabel(m_TextFightingTime, Utilss::GetTimeStringFromSecond2(seconds));
}

}  // namespace quintet
