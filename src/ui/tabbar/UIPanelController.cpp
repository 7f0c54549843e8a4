/*
 * Slides the panel's top edge between two heights. Collapse and Expand only set the target, the
 * blocker and the moving flag; Update then moves the edge frame by frame and commits m_State on
 * arrival. Until then m_State holds the old height, so a slide can't be reversed midway.
 */
#include "ui/tabbar/UIPanelController.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelController::AwakeSingleton() {
    if (m_Rect == nullptr) m_Rect = GetComponent<host::RectTransform>();
    EventManager::StartListening(Messages::CollapseTab, *this, [this] { Collapse(); });
}

void UIPanelController::Start() {
    m_TargetFull = -350.0f;
    m_TargetHalf = -1118.0f;
    if (m_ButtonCollapse != nullptr) GUIManager::AddClickEvent(*m_ButtonCollapse, [this] { ExpandnCollapse(); });
    // m_State begins as FULL, which lets this first call pass its check and slide the panel to
    // half height.
    Collapse();
}

void UIPanelController::Collapse() {
    if (m_State != UIState::FULL) return;
    isMoving = true;
    SetShown(m_Blocker, true);
    SetShown(m_PanelBlack, false);
    m_TargetState = UIState::HALF;
}

void UIPanelController::Expand() {
    // The lock stops expansion only; a panel at full height can still collapse.
    if (m_State != UIState::HALF || IsLockExtend) return;
    isMoving = true;
    SetShown(m_Blocker, true);
    SetShown(m_PanelBlack, true);
    m_TargetState = UIState::FULL;
}

void UIPanelController::ExpandnCollapse() {
    if (m_State == UIState::HALF) {
        Expand();
    } else {
        Collapse();
    }
}

float UIPanelController::TopOffset() const { return m_Rect != nullptr ? m_Rect->offsetMax().y : 0.0f; }

void UIPanelController::SetTopOffset(float y) {
    if (m_Rect == nullptr) return;
    host::Vector2 top = m_Rect->offsetMax();
    top.y = y;
    m_Rect->SetRect(m_Rect->offsetMin(), top);
}

void UIPanelController::Update() {
    if (!isMoving) return;
    const bool toHalf = m_TargetState == UIState::HALF;
    if (m_ImageNarrow != nullptr) m_ImageNarrow->transform().SetLocalEulerAngles({0.0f, 0.0f, toHalf ? 0.0f : 180.0f});
    const float target = toHalf ? m_TargetHalf : m_TargetFull;
    const float y = TopOffset();
    // From -350 towards -1118 the first step covers a quarter of 768 and gives -542, the next
    // gives -686.
    const float next = y + (target - y) * m_Duration;
    SetTopOffset(next);
    // The steps shrink and never quite land, so a gap of 0.05 counts as arrival and ends the
    // slide.
    if (std::fabs(next - target) <= kArrived) {
        m_State = m_TargetState;
        isMoving = false;
        SetShown(m_Blocker, false);
    }
}

}  // namespace quintet
