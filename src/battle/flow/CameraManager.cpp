/*
 * Moves the camera in straight slides and hands it to the shaker between them. Slide stores the
 * target and pauses the shaker, Update advances the camera and the background row, and arrival
 * lifts the pause. Awake must come first, as the other methods use m_Transform unchecked.
 */
#include "battle/flow/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/BackgroundManager.h"
#include "battle/flow/BattlefieldShift.h"
#include "battle/flow/CameraShaker.h"
#include "host/input/Input.h"
#include "host/object/Transform.h"
#include "host/time/Time.h"

namespace quintet {
namespace {

const host::Vector3 kRestPosition{0.0f, 0.0f, -20.0f};

}  // namespace

void CameraManager::Awake() {
    m_Transform = &transform();
    m_ShakeSeam = host::Seam<CameraShake>::Register(*this);
}

void CameraManager::ResetCamera() {
    IsMoving = false;
    m_Transform->SetPosition(kRestPosition);
    if (m_CameraShaker != nullptr) {
        // The pause set here lasts until a slide arrives, the one place in this class that lifts
        // it.
        m_CameraShaker->IsPause = true;
        m_CameraShaker->SetOriginalPos(kRestPosition);
    }
}

void CameraManager::Slide(float distance, float speed) {
    m_Speed = speed;
    IsMoving = true;
    const host::Vector3 at = m_Transform->position();
    m_Target = {at.x + distance, at.y, at.z};
    if (m_CameraShaker != nullptr) {
        m_CameraShaker->IsPause = true;
        // The shaker's rest point moves to the target in advance; otherwise it would pull the
        // camera back to the old screen once unpaused.
        m_CameraShaker->SetOriginalPos(m_Target);
    }
}

void CameraManager::MoveToNextRound(float distance) { Slide(distance, kForwardSpeed); }

void CameraManager::MoveToPreviousRound(float distance) { Slide(-distance, kBackSpeed); }

void CameraManager::ShakeCamera() {
    if (m_CameraShaker != nullptr) m_CameraShaker->ShakeCamera();
}

void CameraManager::Update() {
    if (host::Input::GetKeyDown(host::KeyCode::G)) MoveToNextRound(kScreenShift);
    if (!IsMoving) return;
    const host::Vector3 at = m_Transform->position();
    const host::Vector3 d{m_Target.x - at.x, m_Target.y - at.y, m_Target.z - at.z};
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A near-zero distance gets a zero direction, which avoids dividing by zero.
    m_Direction = dist <= 0.00001f ? host::Vector3{} : host::Vector3{d.x / dist, d.y / dist, d.z / dist};
    // A 10.24 shift takes about 2.56 s forward at speed 4 and about 1.02 s back at speed 10.
    const float step = std::min(m_Speed * host::Time::deltaTime(), dist);
    m_Transform->SetPosition({at.x + m_Direction.x * step, at.y + m_Direction.y * step, at.z + m_Direction.z * step});
    if (m_BackgroundManager != nullptr) m_BackgroundManager->UpdateBGPosition(*m_Transform);
    // Exact on purpose: the last step is clamped to the distance left, so it lands on the target.
    if (m_Transform->position().x == m_Target.x) {
        if (m_CameraShaker != nullptr) m_CameraShaker->IsPause = false;
        IsMoving = false;
    }
}

}  // namespace quintet
