#pragma once

#include "host/object/Component.h"

namespace host {
class Animator;
}

namespace quintet {

// A button that flashes every five seconds, the first time after a random delay, so buttons
// shown together do not flash in step.
class UIFlashButton : public host::Component {
public:
    static constexpr float kPeriod = 5.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float m_Time = 0.0f;

private:
    host::Animator* m_FlashAnimator = nullptr;
};

}  // namespace quintet
