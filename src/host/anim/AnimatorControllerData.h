#pragma once

#include <string>
#include <vector>

#include "host/anim/NamedMethods.h"

namespace host {

// What an animator plays, as authored (templates carry it as data; AnimatorController::Build
// checks it and resolves its names).
enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;  // a bool: 0 or 1
};

// A named method called on the components of the animator's object when the clip passes `time`.
struct AnimationEventData {
    float time = 0.0f;
    std::string method;
    MethodArgument argument;
};

struct AnimationClipData {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEventData> events;
};

struct AnimatorStateData {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    // A float parameter multiplying the speed ("AttackSpeed"); empty for none.
    std::string speedParameter;
    // Where a clip that does not loop goes at its end: this state, else the default state;
    // with holdAtEnd it stays on its last frame.
    std::string next;
    bool holdAtEnd = false;
};

struct AnimatorConditionData {
    enum class Mode { IsTrue, IsFalse, Greater, Less };
    std::string parameter;
    Mode mode = Mode::IsTrue;
    float threshold = 0.0f;
};

// Taken when its trigger was set (if it names one) and all its conditions hold, from any state
// listed in `from` (every state when empty) except those in `notFrom` (the states it may not
// interrupt). A transition never restarts the state already playing; Animator::Play does.
struct AnimatorTransitionData {
    std::vector<std::string> from;
    std::vector<std::string> notFrom;
    std::string to;
    std::string trigger;
    std::vector<AnimatorConditionData> conditions;
};

struct AnimatorControllerData {
    std::string name;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorParameterData> parameters;
    std::vector<AnimationClipData> clips;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;
};

}  // namespace host
