#pragma once

#include <string>

#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenAnimationKind.h"

namespace host {

// A tween authored in a template: what it tweens and how, set as fields; it plays when enabled
// (with autoPlay) or when told, and can be paused. Deactivating its object ends the tween; the
// next Play starts it again from the value the object had before its first play.
class TweenAnimation : public Component {
public:
    TweenAnimationKind kind = TweenAnimationKind::LocalMove;
    Vector3 endValue;          // positions, scales, rotations
    float endFloat = 0.0f;     // Fade
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    int loops = 1;             // -1 for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;
    bool unscaled = false;
    TweenUpdate update = TweenUpdate::Normal;

    void OnEnable() override;

    void Play();
    void Pause();
    // From the start again.
    void Restart();
    bool isPlaying() const { return m_Tween.IsPlaying(); }
    const Tween& tween() const { return m_Tween; }

private:
    void Begin();
    void Capture();
    void PutBack();

    Tween m_Tween;
    bool m_Captured = false;
    Vector3 m_Original;
    float m_OriginalFloat = 0.0f;
};

}  // namespace host
