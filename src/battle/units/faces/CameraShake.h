#pragma once

namespace quintet {

// The battle camera's shake, asked by a warrior's skill attack; reached through
// host::Seam<CameraShake> (the camera manager registers itself).
class CameraShake {
public:
    virtual ~CameraShake() = default;
    virtual void ShakeCamera() = 0;
};

}  // namespace quintet
