/*
 * Creates its record on the first update, then keeps the boss panel hidden and fills the bar, 50
 * percent giving 0.5.
 */
#include "battle/units/InGameHealthBarManager.h"

#include "host/ui/Graphic.h"

namespace quintet {

void InGameHealthBarManager::Update() {
    if (!m_HealthBarInfor) m_HealthBarInfor = std::make_unique<HealthBarInfor>();
    if (m_BossHealthBarPanel != nullptr && m_BossHealthBarPanel->activeSelf()) m_BossHealthBarPanel->SetActive(false);
    if (m_IGOImageBar != nullptr) m_IGOImageBar->fillAmount = m_HealthBarInfor->m_CurrentPercent / 100.0f;
}

}  // namespace quintet
