#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/AnimatedComponent.h"
#include "host/anim/AnimatorController.h"

namespace host {

// Plays a controller's states on its object, in the frame's animation step.
//  - Triggers set during a frame apply at the animator's next step, in call order (so the last
//    one that can be taken wins); a trigger that no transition takes is dropped, not kept.
//  - Then at most one transition on bool and float conditions is taken.
//  - Then the clip advances by the frame time × state speed × its speed parameter × speed; the
//    events it passes go by name to the components of this object, in time order, several in one
//    frame when crossed. A state left (by a transition, Play or a deactivation) fires none of its
//    pending events. A clip that does not loop goes on to its next state at its end.
//  - Disabling the animator (or its object) returns it to the default state with the parameters
//    at their defaults; values set while it is disabled hold when it is enabled again.
class Animator : public AnimatedComponent {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return m_Controller; }

    // Parameters by name or by AnimatorController::ParameterId; unknown ones are ignored.
    static int StringToId(std::string_view name) { return AnimatorController::ParameterId(name); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToId(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToId(name)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToId(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToId(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToId(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToId(name)); }
    float GetFloat(int id) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to the state at once (the clip starts over, at a fraction of its length); false
    // (logged) for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);

    // The state playing; empty without a controller.
    const std::string& currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    // Seconds into the current clip, and that as a fraction of the clip's length.
    float stateTime() const { return static_cast<float>(m_Time); }
    float normalizedTime() const;

    // Multiplies the playing speed of every state.
    float speed = 1.0f;

    void OnDisable() override;

    // Every trigger set on it, by name, oldest first, while the engine keeps test records
    // (Engine::KeepTestRecords).
    const std::vector<std::string>& triggersSet() const { return m_TriggersSet; }

protected:
    void Advance(float deltaTime) override;

private:
    void ResetToDefaults();
    void Enter(int state, float time);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    // False when the animator stopped or changed state meanwhile.
    bool FireEvents(double from, double to, bool includeFrom);
    int Index(int id) const { return m_Controller ? m_Controller->FindParameter(id) : -1; }

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;          // by parameter index
    std::vector<int> m_PendingTriggers;   // parameter indices, in call order
    std::vector<std::string> m_TriggersSet;
    std::vector<int> m_EventMethods;      // NamedMethods ids by event index, resolved on first use
    NamedMethods* m_Methods = nullptr;    // this engine's registry, found with them
    int m_State = -1;
    double m_Time = 0.0;  // summed in double: an event at t fires on the first frame reaching t
    bool m_FreshState = true;  // events at the clip's start are still to come
    unsigned m_Serial = 0;     // counts state changes, so a delivery notices one made by a callback
};

}  // namespace host
