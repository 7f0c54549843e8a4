/*
 * Runs a wait down frame by frame and draws the rest on a bar, with IsAutoSkip as the running mark
 * that Reset sets and Step clears when time is up.
 */
#include "ui/results/NextMatchCountdown.h"

#include "host/object/GameObject.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

void NextMatchCountdown::Reset(bool isAutoSkip, UIProgressBar* bar) {
    IsAutoSkip = isAutoSkip;
    m_NextMatchTime = m_NextMatchMaxTime;
    if (bar == nullptr) return;
    bar->gameObject().SetActive(isAutoSkip);
    if (isAutoSkip) bar->SetProgress(1.0f);
}

bool NextMatchCountdown::Step(float deltaTime, UIProgressBar* bar) {
    if (!IsAutoSkip) return false;
    m_NextMatchTime -= deltaTime;
    // With 5 of 15 seconds left the bar gets a third.
    if (bar != nullptr) bar->SetProgress(m_NextMatchTime > 0.0f ? m_NextMatchTime / m_NextMatchMaxTime : 0.0f);
    if (m_NextMatchTime > 0.0f) return false;
    IsAutoSkip = false;
    return true;
}

}  // namespace quintet
