#pragma once

#include <string>

#include "host/anim/SkeletalModelData.h"

namespace host {

// What a track plays. Valid until the track gets its next animation or is cleared.
struct TrackEntry {
    int trackIndex = 0;
    const SkeletalAnimationData* animation = nullptr;
    bool loop = false;
    double trackTime = 0.0;  // seconds since the entry started, at the entry's speed (summed in double)
    float timeScale = 1.0f;
    int completedLoops = 0;
    const std::string& animationName() const;
};

}  // namespace host
