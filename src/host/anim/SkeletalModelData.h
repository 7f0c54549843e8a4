#pragma once

#include <string>
#include <vector>

namespace host {

// A skeletal model as content: its skins and its animations with their events. Nothing is drawn;
// the stand-in plays the timing.
struct SkeletalEventData {
    float time = 0.0f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletalAnimationData {
    std::string name;
    float duration = 1.0f;
    std::vector<SkeletalEventData> events;  // any order; played in time order
};

struct SkeletalModelData {
    std::string name;
    std::vector<std::string> skins;  // the first is the default skin
    std::vector<SkeletalAnimationData> animations;
};

}  // namespace host
