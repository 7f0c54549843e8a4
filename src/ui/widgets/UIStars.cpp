/*
 * Switches a row of star objects on and off, picks their shared sprite and drives their "Blink"
 * animator flag. The methods that take an index go through Star, which turns a 1-based position
 * into an object or null, so an index outside the row does nothing.
 */
#include "ui/widgets/UIStars.h"

#include "host/anim/Animator.h"
#include "host/ui/Graphic.h"

namespace quintet {

host::GameObject* UIStars::Star(int index) const {
    return index >= 1 && index <= static_cast<int>(m_Stars.size()) ? m_Stars[static_cast<std::size_t>(index - 1)] : nullptr;
}

void UIStars::SetStar(int star) {
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        // Any count is accepted: 0 or less hides the whole row, and 7 on a row of five shows all
        // five, with the second sprite if there is one.
        if (m_Stars[i] != nullptr) m_Stars[i]->SetActive(static_cast<int>(i) < star);
    }
    if (m_StarSprites.empty()) return;
    // With one sprite only, stars above five keep the plain one.
    const std::size_t pick = star > kPlainStars && m_StarSprites.size() > 1 ? 1 : 0;
    for (host::GameObject* object : m_Stars) {
        if (object == nullptr) continue;
        if (auto* image = object->GetComponent<host::Image>()) image->sprite = m_StarSprites[pick];
    }
}

void UIStars::Active(int index) {
    if (host::GameObject* star = Star(index)) star->SetActive(true);
}

void UIStars::Deactive(int index) {
    if (host::GameObject* star = Star(index)) star->SetActive(false);
}

void UIStars::Blink(int index) {
    // The star is shown first, so blinking also works on one that SetStar has hidden; Idle stops
    // the blinking but leaves the star visible.
    Active(index);
    if (host::GameObject* star = Star(index)) {
        if (auto* animator = star->GetComponent<host::Animator>()) animator->SetBool("Blink", true);
    }
}

void UIStars::Idle(int index) {
    if (host::GameObject* star = Star(index)) {
        if (auto* animator = star->GetComponent<host::Animator>()) animator->SetBool("Blink", false);
    }
}

void UIStars::IdleAllStars() {
    for (int i = 1; i <= static_cast<int>(m_Stars.size()); ++i) Idle(i);
}

}  // namespace quintet
