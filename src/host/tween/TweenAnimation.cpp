/*
 * Plays a tween described by a component's fields. Play resumes a live tween or calls Begin, which
 * records the object's value the first time and puts it back on later runs, then creates the tween
 * and applies the settings. Capture, PutBack and Begin each switch on kind and must treat it
 * alike.
 */
#include "host/tween/TweenAnimation.h"

#include <array>

#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/tween/Tweenable.h"
#include "host/tween/Tweens.h"

namespace host {
namespace {

// Returns the first component, in the object's order, that is Tweenable and has an "alpha"
// property; a negative index means it has none. Null when there is no such component.
Tweenable* FindFadable(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* tweenable = dynamic_cast<Tweenable*>(component.get());
        if (tweenable != nullptr && tweenable->FindTweenProperty("alpha") >= 0) return tweenable;
    }
    return nullptr;
}

// Position in this list is cast to TweenAnimationKind, so it must follow that enum's order.
constexpr std::array<std::string_view, 5> kKindNames = {"Move", "LocalMove", "Scale", "LocalRotate", "Fade"};

}  // namespace

// Needs an exact match and leaves kind unchanged on failure.
bool ParseTweenAnimationKind(std::string_view name, TweenAnimationKind& kind) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) {
            kind = static_cast<TweenAnimationKind>(i);
            return true;
        }
    }
    return false;
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Play();
}

void TweenAnimation::Play() {
    // A paused tween goes on from where it stopped, and one already playing is unaffected. Only an
    // ended or never started tween begins anew.
    if (m_Tween.IsActive()) {
        m_Tween.Play();
        return;
    }
    Begin();
}

void TweenAnimation::Pause() { m_Tween.Pause(); }

void TweenAnimation::Restart() {
    // Ends without completing, so the value does not jump to its end and no completion is called.
    // Without this, the old tween would keep driving the same value beside the new one.
    m_Tween.Kill();
    Begin();
}

// Saves the value in the same space that PutBack writes it: world for Move, local for the others
// on the transform. Fade uses the float field instead.
void TweenAnimation::Capture() {
    Transform& t = transform();
    switch (kind) {
        case TweenAnimationKind::Move: m_Original = t.position(); break;
        case TweenAnimationKind::LocalMove: m_Original = t.localPosition(); break;
        case TweenAnimationKind::Scale: m_Original = t.localScale(); break;
        case TweenAnimationKind::LocalRotate: m_Original = t.localEulerAngles(); break;
        case TweenAnimationKind::Fade:
            if (Tweenable* fadable = FindFadable(gameObject())) {
                m_OriginalFloat = fadable->GetTweenProperty(fadable->FindTweenProperty("alpha")).v[0];
            }
            break;
    }
    // Stays set from here on, so every later run returns to the value from before the first play,
    // not to wherever the last run ended.
    m_Captured = true;
}

void TweenAnimation::PutBack() {
    Transform& t = transform();
    switch (kind) {
        case TweenAnimationKind::Move: t.SetPosition(m_Original); break;
        case TweenAnimationKind::LocalMove: t.SetLocalPosition(m_Original); break;
        case TweenAnimationKind::Scale: t.SetLocalScale(m_Original); break;
        case TweenAnimationKind::LocalRotate: t.SetLocalEulerAngles(m_Original); break;
        case TweenAnimationKind::Fade:
            if (Tweenable* fadable = FindFadable(gameObject())) {
                fadable->SetTweenProperty(fadable->FindTweenProperty("alpha"), TweenValue::Of(m_OriginalFloat));
            }
            break;
    }
}

void TweenAnimation::Begin() {
    // Matters most for relative tweens: from x = 100 with an end value of 50, each run ends at
    // 150. Without putting it back, the second run would go from 150 to 200.
    if (m_Captured) {
        PutBack();
    } else {
        Capture();
    }
    Transform& t = transform();
    switch (kind) {
        case TweenAnimationKind::Move: m_Tween = Tweens::Move(t, endValue, duration); break;
        case TweenAnimationKind::LocalMove: m_Tween = Tweens::LocalMove(t, endValue, duration); break;
        case TweenAnimationKind::Scale: m_Tween = Tweens::Scale(t, endValue, duration); break;
        case TweenAnimationKind::LocalRotate: m_Tween = Tweens::LocalRotate(t, endValue, duration); break;
        case TweenAnimationKind::Fade:
            if (Tweenable* fadable = FindFadable(gameObject())) {
                m_Tween = Tweens::Fade(*fadable, endFloat, duration);
            } else {
                Log::Warning("Tween animation on \"" + gameObject().name() + "\": nothing to fade");
                // m_Tween keeps its old, ended handle, so a later Play comes back here and looks
                // for something to fade again.
                return;
            }
            break;
    }
    // Applied right after creation because SetDelay and SetRelative do nothing once the tween has
    // started. unscaled goes through SetUpdate, which sets it together with the update phase.
    m_Tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(relative).SetUpdate(update, unscaled);
}

}  // namespace host
