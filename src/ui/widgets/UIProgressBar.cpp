#include "ui/widgets/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace quintet {

void UIProgressBar::MeasureFrame() {
    if (m_FullProgressBar != nullptr) maxProgressSize = std::fabs(m_FullProgressBar->rect().width);
}

void UIProgressBar::OnEnable() {
    MeasureFrame();
    currentProgress = targetProgress = std::min(targetProgress, 1.0f);
    UpdateProgressBar(currentProgress);
}

// The frame's width as this frame's layout will have it differs from the last pass's only while
// the layout moves, and then by one frame.
void UIProgressBar::Update() {
    if (m_FullProgressBar != nullptr) maxProgressSize = std::fabs(m_FullProgressBar->laidOutRect().width);
}

void UIProgressBar::SetProgress(float f) {
    f = std::min(f, 1.0f);
    currentProgress = targetProgress = f;
    UpdateProgressBar(f);
}

void UIProgressBar::UpdateProgressBar(float f) {
    if (m_ProgressBar == nullptr) return;
    m_ProgressBar->sizeDelta = {maxProgressSize * f, m_ProgressBar->sizeDelta.y};
}

void UIProgressBar::SetTextProgress(const std::string& text) {
    if (m_TextProgress != nullptr && m_TextProgress->text != text) m_TextProgress->text = text;
}

void UIProgressBar::SetColor(host::Color c) {
    if (m_TextProgress != nullptr) m_TextProgress->color = c;
}

}  // namespace quintet
