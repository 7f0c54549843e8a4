#pragma once

#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

// Holds the camera at its rest position and, when asked, shakes it for a moment. Paused while
// the camera slides; a shake asked meanwhile waits for the slide's end.
class CameraShaker : public host::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShakeCamera() { shakeDuration = 0.25f; }
    void SetOriginalPos(host::Vector3 position) { originalPos = position; }

    host::Transform* camTransform = nullptr;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    host::Vector3 originalPos;
    bool IsPause = false;
};

}  // namespace quintet
