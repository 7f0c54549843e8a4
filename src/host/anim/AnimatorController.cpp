/*
 * Compiles authored controller data into the form the animator runs. Build replaces names by
 * indices into flat vectors and throws at the first fault, so the animator can index without
 * checks. It works in dependency order: parameters and clips first, then the states that use them,
 * then the links between states, and last the transitions, whose indices are stored in the states
 * they may leave. The result is handed out as const and can be shared.
 */
#include "host/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

[[noreturn]] void Fail(const std::string& controller, const std::string& what) {
    throw std::invalid_argument("animator controller \"" + controller + "\": " + what);
}

// A linear search that gives the first match or -1. Build uses it both to resolve a name and to
// find duplicates among the items added so far.
template <class Items>
int IndexOf(const Items& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int AnimatorController::ParameterId(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast gives bytes above 127 the same hash whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // The result can be any int, negative ones included, so an id must go through FindParameter
    // and not be tested against -1.
    return static_cast<int>(hash);
}

int AnimatorController::FindParameter(int id) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const { return IndexOf(m_States, name); }

// Takes the data by value because it sorts the events and moves their texts out.
std::shared_ptr<const AnimatorController> AnimatorController::Build(AnimatorControllerData data) {
    auto built = std::make_shared<AnimatorController>();
    AnimatorController& c = *built;
    c.m_Name = data.name;
    const std::string& n = data.name;

    for (auto& p : data.parameters) {
        if (p.name.empty()) Fail(n, "a parameter has no name");
        if (IndexOf(c.m_Parameters, p.name) >= 0) Fail(n, "parameter \"" + p.name + "\" is named twice");
        c.m_Parameters.push_back({p.name, ParameterId(p.name), p.type, p.defaultValue});
    }
    for (auto& clip : data.clips) {
        // Written as a negation so that NaN is refused too. The animator divides by this length,
        // and a looping clip of length 0 would use up no time.
        if (!(clip.length > 0.0f)) Fail(n, "clip \"" + clip.name + "\" needs a length above 0");
        if (IndexOf(c.m_Clips, clip.name) >= 0) Fail(n, "clip \"" + clip.name + "\" is named twice");
        // FireEvents delivers in stored order, so sorting gives time order; the stable sort keeps
        // events at the same time as authored.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        // All clips share one event vector, each owning a range of it. Clips with 2, 0 and 3
        // events start at 0, 2 and 2.
        const std::size_t first = c.m_Events.size();
        for (auto& e : clip.events) {
            if (e.method.empty()) Fail(n, "an event of clip \"" + clip.name + "\" names no method");
            // Both ends are allowed: an event at the clip's length fires when the clip reaches its
            // end.
            if (e.time < 0.0f || e.time > clip.length) {
                Fail(n, "event \"" + e.method + "\" of clip \"" + clip.name + "\" lies outside the clip");
            }
            c.m_Events.push_back({e.time, std::move(e.method), std::move(e.argument)});
        }
        c.m_Clips.push_back({clip.name, clip.length, clip.loop, first, c.m_Events.size() - first});
    }
    if (data.states.empty()) Fail(n, "it has no state");
    for (const auto& s : data.states) {
        if (IndexOf(c.m_States, s.name) >= 0) Fail(n, "state \"" + s.name + "\" is named twice");
        const int clip = IndexOf(c.m_Clips, s.clip);
        if (clip < 0) Fail(n, "state \"" + s.name + "\" plays the unknown clip \"" + s.clip + "\"");
        int speed = -1;
        if (!s.speedParameter.empty()) {
            speed = IndexOf(c.m_Parameters, s.speedParameter);
            if (speed < 0 || c.m_Parameters[static_cast<std::size_t>(speed)].type != AnimatorParameterType::Float) {
                Fail(n, "state \"" + s.name + "\" takes its speed from \"" + s.speedParameter + "\", not a float parameter");
            }
        }
        // The next state stays -1 until all states are stored, because it may name one further
        // down the list.
        c.m_States.push_back({s.name, clip, s.speed, speed, -1, {}});
    }
    c.m_DefaultState = data.defaultState.empty() ? 0 : IndexOf(c.m_States, data.defaultState);
    if (c.m_DefaultState < 0) Fail(n, "the default state \"" + data.defaultState + "\" is unknown");
    for (std::size_t i = 0; i < data.states.size(); ++i) {
        const auto& s = data.states[i];
        // The -1 stays and makes the animator stop at the clip's end; a "next" given as well is
        // not looked at.
        if (s.holdAtEnd) continue;
        // A state without a next one returns to the default state. If it is the default itself, it
        // starts over.
        int next = c.m_DefaultState;
        if (!s.next.empty()) {
            next = IndexOf(c.m_States, s.next);
            if (next < 0) Fail(n, "state \"" + s.name + "\" goes on to the unknown state \"" + s.next + "\"");
        }
        c.m_States[i].next = next;
    }

    const auto stateIndex = [&](const std::string& name, const std::string& role) {
        const int index = IndexOf(c.m_States, name);
        if (index < 0) Fail(n, "a transition " + role + " the unknown state \"" + name + "\"");
        return index;
    };
    for (const auto& t : data.transitions) {
        // A trigger of -1 marks a transition on conditions alone. The name built hides the shared
        // pointer within this loop.
        Transition built{stateIndex(t.to, "leads to"), -1, {}};
        if (!t.trigger.empty()) {
            built.trigger = IndexOf(c.m_Parameters, t.trigger);
            if (built.trigger < 0 ||
                c.m_Parameters[static_cast<std::size_t>(built.trigger)].type != AnimatorParameterType::Trigger) {
                Fail(n, "a transition to \"" + t.to + "\" waits for \"" + t.trigger + "\", not a trigger");
            }
        }
        for (const auto& cond : t.conditions) {
            const int p = IndexOf(c.m_Parameters, cond.parameter);
            if (p < 0) Fail(n, "a transition to \"" + t.to + "\" tests the unknown parameter \"" + cond.parameter + "\"");
            built.conditions.push_back({p, cond.mode, cond.threshold});
        }
        // An empty condition list holds, so such a transition would be taken at once whenever its
        // state is reached.
        if (built.trigger < 0 && built.conditions.empty()) {
            Fail(n, "the transition to \"" + t.to + "\" has neither a trigger nor a condition");
        }
        // An empty "from" allows every state. notFrom is applied last and wins: with states idle,
        // run and die, only "notFrom": ["die"] leaves idle and run.
        std::vector<bool> allowed(c.m_States.size(), t.from.empty());
        for (const auto& f : t.from) allowed[static_cast<std::size_t>(stateIndex(f, "comes from"))] = true;
        for (const auto& f : t.notFrom) allowed[static_cast<std::size_t>(stateIndex(f, "spares"))] = false;
        const int index = static_cast<int>(c.m_Transitions.size());
        c.m_Transitions.push_back(std::move(built));
        for (std::size_t s = 0; s < allowed.size(); ++s) {
            // Indices are added in authored order, which is the priority: the animator takes the
            // first that fits. The flags also keep a state listed twice from getting the
            // transition twice.
            if (allowed[s]) c.m_States[s].transitions.push_back(index);
        }
    }
    return built;
}

}  // namespace host
