/*
 * Keeps a pooled bar in step with one unit. SetOwner binds the unit and picks the sprite,
 * LateUpdate then copies position, hit points and shield each frame, and Despawn unbinds it before
 * the object returns to the pool. The last drawn ratio is remembered to skip needless redraws.
 */
#include "battle/units/InGameHealthBar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "battle/units/Character.h"
#include "battle/units/UnitsDebugLog.h"
#include "core/SimplePool.h"
#include "host/ui/Graphic.h"

namespace quintet {

namespace {

// The tolerance grows with the values but has a floor of about 0.00000095, which keeps comparisons
// near zero workable.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
}

// What a progress bar's SetProgress does to its fill: at most full.
void SetFill(host::Image* bar, float progress) {
    if (bar != nullptr) bar->fillAmount = std::min(progress, 1.0f);
}

void Show(host::Image* bar, bool shown) {
    // Calls SetActive only on a real change, as this runs every frame.
    if (bar != nullptr && bar->gameObject().activeSelf() != shown) bar->gameObject().SetActive(shown);
}

}  // namespace

host::Transform& InGameHealthBar::Transform() {
    if (cachedTransform == nullptr) cachedTransform = &transform();
    return *cachedTransform;
}

void InGameHealthBar::Init() { freeBuffPoses.assign(m_BuffPoses.begin(), m_BuffPoses.end()); }

void InGameHealthBar::SetOwner(Character* owner) {
    m_Owner = Handle<Character>(owner);
    // A null owner also gets sprite 1.
    const std::size_t sprite = owner != nullptr && owner->GetTeam() == IngameTeam::Team1 ? 0 : 1;
    if (m_HealthBar != nullptr && sprite < m_Sprites.size()) m_HealthBar->sprite = m_Sprites[sprite];
    // No real ratio is near -1, so the next LateUpdate is sure to redraw.
    lastHpProgress = -1.0f;
}

void InGameHealthBar::Despawn() {
    // Without this the pooled bar would keep its old unit; LateUpdate returns early once the
    // handle is empty.
    m_Owner.Reset();
    SimplePool::Despawn(gameObject());
}

host::Transform* InGameHealthBar::GetFreeBuffPoses() {
    if (m_BuffPoses.empty()) return nullptr;
    host::Transform* first = m_BuffPoses.front();
    m_BuffPoses.erase(m_BuffPoses.begin());
    return first;
}

void InGameHealthBar::LateUpdate() {
    Character* owner = m_Owner.Get();
    if (owner == nullptr) return;
    const float p = owner->GetCurrentHpPercentage() / 100.0f;
    if (!Approximately(p, lastHpProgress)) {
        SetFill(m_UIHp, p);
        lastHpProgress = p;
        if (UnitsDebugLog::Enabled()) UnitsDebugLog::Write(owner->gameObject().name() + " Update hp " + std::to_string(p));
    }
    Transform().SetPosition(owner->HeadPoint().position() + host::Vector3{0.0f, 0.25f, 0.0f});
    if (owner->GetShield() > BigNumber()) {
        Show(m_UIShield, true);
        SetFill(m_UIShield, owner->GetShieldProgress());
    } else {
        Show(m_UIShield, false);
    }
}

}  // namespace quintet
