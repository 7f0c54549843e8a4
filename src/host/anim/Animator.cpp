/*
 * Runs a controller's state machine for one object. Advance takes pending triggers, then a
 * transition on conditions, then moves the clip's time and lets FireEvents call the methods named
 * by the events it passed. State changes go through Enter, which raises a serial number;
 * FireEvents compares it after each call, because a called method may itself change the state.
 * Parameter values are floats in the controller's parameter order, so they must be rebuilt
 * whenever the controller changes.
 */
#include "host/anim/Animator.h"

#include <algorithm>

#include "host/anim/NamedMethods.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/time/TimeTolerance.h"

namespace host {
namespace {
// Lets currentState return a reference when there is no state; a temporary would dangle.
const std::string kNoState;
}  // namespace

// The method ids are stored by event index of the old controller, so they are dropped here and
// resolved again on the next delivery.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_EventMethods.clear();
    ResetToDefaults();
}

// The values are filled in parameter order, which makes the index from FindParameter valid for
// m_Values. Without a controller the state is -1, which the other methods test before they index.
void Animator::ResetToDefaults() {
    m_PendingTriggers.clear();
    m_Values.clear();
    if (!m_Controller) {
        m_State = -1;
        return;
    }
    m_PendingTriggers.reserve(8);
    for (const auto& p : m_Controller->parameters()) m_Values.push_back(p.defaultValue);
    Enter(m_Controller->defaultState(), 0.0f);
}

// The serial rises even when the same state is entered again, so a callback that restarts its own
// state also ends the delivery in progress.
void Animator::Enter(int state, float time) {
    m_State = state;
    m_Time = time;
    m_FreshState = true;
    ++m_Serial;
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    ResetToDefaults();
}

// Names that are unknown or not of type Trigger are dropped before the test record, which thus
// lists accepted triggers only. Setting one twice queues it twice.
void Animator::SetTrigger(int id) {
    const int index = Index(id);
    if (index < 0 || m_Controller->parameters()[static_cast<std::size_t>(index)].type != AnimatorParameterType::Trigger) {
        return;
    }
    m_PendingTriggers.push_back(index);
    if (Engine::Current().keepsTestRecords()) {
        m_TriggersSet.push_back(m_Controller->parameters()[static_cast<std::size_t>(index)].name);
    }
}

// Removes every queued copy. An unknown id gives -1, which is never queued, so nothing is erased.
void Animator::ResetTrigger(int id) {
    const int index = Index(id);
    std::erase(m_PendingTriggers, index);
}

// Booleans share the float storage as 1 and 0, which is what the IsTrue and IsFalse conditions
// test.
void Animator::SetBool(int id, bool value) {
    const int index = Index(id);
    if (index >= 0) m_Values[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const int index = Index(id);
    return index >= 0 && m_Values[static_cast<std::size_t>(index)] != 0.0f;
}

void Animator::SetFloat(int id, float value) {
    const int index = Index(id);
    if (index >= 0) m_Values[static_cast<std::size_t>(index)] = value;
}

float Animator::GetFloat(int id) const {
    const int index = Index(id);
    return index >= 0 ? m_Values[static_cast<std::size_t>(index)] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const { return Index(StringToId(name)) >= 0; }

// A missing controller is handled like an unknown state. The start is clamped to the clip: 0.25 of
// a 2 second clip starts at 0.5. Events exactly at the start still fire, earlier ones do not.
bool Animator::Play(std::string_view state, float normalizedTime) {
    const int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": no state \"" + std::string(state) + "\"");
        return false;
    }
    const auto& clip = m_Controller->clips()[static_cast<std::size_t>(m_Controller->states()[static_cast<std::size_t>(index)].clip)];
    Enter(index, std::clamp(normalizedTime, 0.0f, 1.0f) * clip.length);
    return true;
}

const std::string& Animator::currentState() const {
    return m_State < 0 ? kNoState : m_Controller->states()[static_cast<std::size_t>(m_State)].name;
}

// The division needs no test for 0, since Build refuses clips without a positive length.
float Animator::normalizedTime() const {
    if (m_State < 0) return 0.0f;
    const auto& state = m_Controller->states()[static_cast<std::size_t>(m_State)];
    return static_cast<float>(m_Time / m_Controller->clips()[static_cast<std::size_t>(state.clip)].length);
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const float v = m_Values[static_cast<std::size_t>(c.parameter)];
        switch (c.mode) {
            case AnimatorConditionData::Mode::IsTrue: if (v == 0.0f) return false; break;
            case AnimatorConditionData::Mode::IsFalse: if (v != 0.0f) return false; break;
            case AnimatorConditionData::Mode::Greater: if (!(v > c.threshold)) return false; break;
            case AnimatorConditionData::Mode::Less: if (!(v < c.threshold)) return false; break;
        }
    }
    return true;
}

bool Animator::FireEvents(double from, double to, bool includeFrom) {
    const auto& state = m_Controller->states()[static_cast<std::size_t>(m_State)];
    const auto& clip = m_Controller->clips()[static_cast<std::size_t>(state.clip)];
    if (clip.eventCount == 0) return true;
    // Resolves the events of the whole controller at once, so that m_EventMethods[i] matches
    // events()[i] for every clip.
    if (m_EventMethods.empty() && !m_Controller->events().empty()) {
        m_Methods = &NamedMethods::Current();
        for (const auto& e : m_Controller->events()) m_EventMethods.push_back(m_Methods->Id(e.method));
    }
    const unsigned serial = m_Serial;
    for (std::size_t i = clip.firstEvent; i < clip.firstEvent + clip.eventCount; ++i) {
        const auto& e = m_Controller->events()[i];
        // Within the tolerance an event belongs to the window it was reached in, not the next one.
        const double at = e.time;
        // The window leaves out its start and takes in its end. For steps 0.4 to 0.5 and 0.5 to
        // 0.6, an event at 0.5 fires in the first only. includeFrom adds the start for a clip just
        // begun, or its events at 0 would be lost.
        if (at + kTimeTolerance < from || (at <= from + kTimeTolerance && !includeFrom) || at > to + kTimeTolerance) continue;
        m_Methods->Invoke(gameObject(), m_EventMethods[i], e.argument);
        // The called method may have played another state, destroyed the object or disabled the
        // animator; the remaining events then belong to a state that was left.
        if (serial != m_Serial || gameObject().IsDestroyed() || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!m_Controller || m_State < 0) return;
    const auto& states = m_Controller->states();
    const auto& transitions = m_Controller->transitions();

    // Triggers in call order; taking one may open or close the next one's transitions.
    if (!m_PendingTriggers.empty()) {
        for (std::size_t k = 0; k < m_PendingTriggers.size(); ++k) {
            const int trigger = m_PendingTriggers[k];
            for (const int t : states[static_cast<std::size_t>(m_State)].transitions) {
                const auto& transition = transitions[static_cast<std::size_t>(t)];
                if (transition.trigger != trigger || !ConditionsHold(transition)) continue;
                // A trigger that leads to the current state is used up without restarting the
                // clip.
                if (transition.to != m_State) Enter(transition.to, 0.0f);
                break;
            }
        }
        m_PendingTriggers.clear();
    }
    for (const int t : states[static_cast<std::size_t>(m_State)].transitions) {
        const auto& transition = transitions[static_cast<std::size_t>(t)];
        // Transitions with a trigger had their turn above. One that leads to the current state is
        // passed over, so a later one in the list can still be taken.
        if (transition.trigger >= 0 || transition.to == m_State || !ConditionsHold(transition)) continue;
        Enter(transition.to, 0.0f);
        break;
    }

    // Each turn covers the clip up to its end at most. A looping 0.5 second clip stepped by 1.2 at
    // rate 1 from 0 uses 0.5 twice and stops at 0.2. The limit bounds the work of one long step.
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        const auto& state = states[static_cast<std::size_t>(m_State)];
        const auto& clip = m_Controller->clips()[static_cast<std::size_t>(state.clip)];
        float rate = state.speed * speed;
        if (state.speedParameter >= 0) rate *= m_Values[static_cast<std::size_t>(state.speedParameter)];
        const double from = m_Time;
        const bool fresh = m_FreshState;
        // Cleared before the events go out, since a callback that enters a state sets it again and
        // that must last.
        m_FreshState = false;
        const double length = clip.length;
        // A negative rate counts as 0, so the clip stands still instead of running backwards.
        const double to = from + std::max(0.0, static_cast<double>(deltaTime) * rate);
        // Either the step ends short of the clip's end, or the clip is already held there; the
        // latter keeps its end events from firing each frame.
        if (to + kTimeTolerance < length || (!clip.loop && state.next < 0 && from + kTimeTolerance >= length)) {
            m_Time = std::min(to, length);
            FireEvents(from, m_Time, fresh);
            return;
        }
        // The clip ends within this step. Its time is at the end first, so that an event that
        // throws is not delivered again in the next frame.
        m_Time = length;
        if (!FireEvents(from, length, fresh)) return;
        const double rest = std::max(0.0, to - length);
        // Turns leftover clip time back into frame time: 0.5 past the end at rate 2 leaves 0.25
        // for the next turn.
        deltaTime = rate > 0.0f ? static_cast<float>(rest / rate) : 0.0f;
        if (clip.loop) {
            m_Time = 0.0;
            m_FreshState = true;  // the next loop's events at 0 come in this step too
            continue;
        }
        if (state.next < 0) {
            m_Time = length;
            return;
        }
        Enter(state.next, 0.0f);
        return;  // the next state starts in the next step, with its events at 0
    }
}

}  // namespace host
