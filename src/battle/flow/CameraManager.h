#pragma once

#include "battle/units/faces/CameraShake.h"
#include "host/engine/Seam.h"
#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

class BackgroundManager;
class CameraShaker;

// The battle camera: slides a screen forward after a win and back after a loss, drags the
// background row along, and answers the units' shake (host::Seam<CameraShake>).
class CameraManager : public host::Component, public CameraShake {
public:
    static constexpr float kForwardSpeed = 4.0f;
    static constexpr float kBackSpeed = 10.0f;

    void Awake() override;
    void Update() override;

    void ResetCamera();
    void MoveToNextRound(float distance);
    void MoveToPreviousRound(float distance);
    void ShakeCamera() override;

    host::Transform& Transform() { return *m_Transform; }

    float m_Speed = kForwardSpeed;
    CameraShaker* m_CameraShaker = nullptr;
    // The row of background tiles the slide drags along; none in scenes without one.
    BackgroundManager* m_BackgroundManager = nullptr;
    host::Vector3 m_Direction;
    host::Vector3 m_Target;
    bool IsMoving = false;

private:
    void Slide(float distance, float speed);

    host::Transform* m_Transform = nullptr;
    host::Seam<CameraShake>::Registration m_ShakeSeam;
};

}  // namespace quintet
