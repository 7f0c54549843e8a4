#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/anim/AnimatorControllerData.h"

namespace host {

// Checked, name-resolved controller data, shared by every animator that plays it.
class AnimatorController {
public:
    // Throws std::invalid_argument naming the controller and the state, clip, parameter or
    // transition at fault.
    static std::shared_ptr<const AnimatorController> Build(AnimatorControllerData data);

    // The id of a parameter name: a fixed hash of the text, so callers compute it once.
    static int ParameterId(std::string_view name);

    struct Parameter {
        std::string name;
        int id;
        AnimatorParameterType type;
        float defaultValue;
    };
    struct Event {
        float time;
        std::string method;
        MethodArgument argument;
    };
    struct Clip {
        std::string name;
        float length;
        bool loop;
        std::size_t firstEvent;  // into events(), sorted by time
        std::size_t eventCount;
    };
    struct Condition {
        int parameter;  // index into parameters()
        AnimatorConditionData::Mode mode;
        float threshold;
    };
    struct Transition {
        int to;
        int trigger;  // parameter index, -1 for none
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        int clip;
        float speed;
        int speedParameter;  // -1 for none
        int next;            // -1: hold on the last frame
        std::vector<int> transitions;  // candidates from this state, in authored order
    };

    const std::string& name() const { return m_Name; }
    int defaultState() const { return m_DefaultState; }
    const std::vector<Parameter>& parameters() const { return m_Parameters; }
    const std::vector<Clip>& clips() const { return m_Clips; }
    const std::vector<Event>& events() const { return m_Events; }
    const std::vector<State>& states() const { return m_States; }
    const std::vector<Transition>& transitions() const { return m_Transitions; }
    int FindParameter(int id) const;
    int FindState(std::string_view name) const;

private:
    std::string m_Name;
    int m_DefaultState = 0;
    std::vector<Parameter> m_Parameters;
    std::vector<Clip> m_Clips;
    std::vector<Event> m_Events;
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
};

}  // namespace host
