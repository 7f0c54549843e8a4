/*
 * Shows as many dots as there are waves and lights those up to the current one. Setup goes back to
 * wave 1, so a later wave must be set after it.
 */
#include "ui/hud/UIPanelWave.h"

#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// A count of 2 shows indexes 0 and 1. The signed comparison makes a zero or negative count hide
// all dots.
void ShowFirst(const std::vector<host::GameObject*>& dots, int count) {
    for (std::size_t i = 0; i < dots.size(); ++i) SetShown(dots[i], static_cast<int>(i) < count);
}

}  // namespace

void UIPanelWave::Setup(int totalWave) {
    m_TotalWave = totalWave;
    ShowFirst(m_WavePoints, totalWave);
    SetWave(1);
}

void UIPanelWave::SetWave(int wave) {
    m_CurrentWave = wave;
    ShowFirst(m_WaveActivePoints, wave);
}

}  // namespace quintet
