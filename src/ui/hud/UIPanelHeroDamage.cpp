/*
 * Fills a fixed set of rows from a fight's damage list and folds the list in or out. The last fold
 * state is kept, so the button can switch to the other one.
 */
#include "ui/hud/UIPanelHeroDamage.h"

#include "host/ui/Button.h"
#include "ui/hud/UIHeroDamaged.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelHeroDamage::UpdateDamage(const std::vector<HeroDamaged>& damages) {
    // The largest damage goes to each filled row as the common scale.
    BigNumber max;
    for (const HeroDamaged& entry : damages)
        if (max < entry.damaged) max = entry.damaged;
    // Rows past the end of the list are hidden, and entries beyond the last row are dropped.
    for (std::size_t i = 0; i < m_UIHeroDamaged.size(); ++i) {
        UIHeroDamaged* row = m_UIHeroDamaged[i];
        if (row == nullptr) continue;
        SetShown(&row->gameObject(), i < damages.size());
        if (i < damages.size()) row->Setup(damages[i].heroID, damages[i].classType, damages[i].damaged, max);
    }
}

void UIPanelHeroDamage::ShowHeroDamage(ShowState state) {
    m_ShowState = state;
    const bool shown = state == ShowState::SHOW;
    SetShown(m_PanelHeroDamages, shown);
    if (m_ButtonShowHide != nullptr) m_ButtonShowHide->transform().SetLocalEulerAngles({0.0f, 0.0f, shown ? -90.0f : 90.0f});
}

void UIPanelHeroDamage::OnShowHide() {
    ShowHeroDamage(m_ShowState == ShowState::SHOW ? ShowState::HIDE : ShowState::SHOW);
}

}  // namespace quintet
