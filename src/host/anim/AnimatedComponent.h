#pragma once

#include "host/object/Component.h"

namespace host {

// A component the frame's animation step advances (animators, skeletal models): it joins the
// step when enabled and leaves it when disabled, so animations of inactive objects do not run.
class AnimatedComponent : public Component {
public:
    ~AnimatedComponent() override;
    // A kind that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

    // How time reaches the animation.
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode() const { return m_UpdateMode; }
    void SetUpdateMode(UpdateMode mode) { m_UpdateMode = mode; }

protected:
    friend class AnimationSystem;
    // One animation step of the frame; deltaTime already follows the update mode.
    virtual void Advance(float deltaTime) = 0;

private:
    UpdateMode m_UpdateMode = UpdateMode::Normal;
    int m_StepIndex = -1;  // place in the animation step, -1 when out of it
};

}  // namespace host
