#pragma once

#include <memory>
#include <string_view>

#include "host/anim/AnimatorController.h"
#include "host/anim/SkeletalModelData.h"

namespace host {

// Animator controllers and skeletal models authored as data, found by asset name: the
// resources "animators/<name>" ({"controller": {...}}) and "models/<name>" ({"model": {...}}).
// Each is read once per engine and shared by every copy that names it.
class AnimationAssets {
public:
    // Throw std::invalid_argument naming the resource and the field at fault (or "no such
    // resource").
    static std::shared_ptr<const AnimatorController> Controller(std::string_view name);
    static std::shared_ptr<const SkeletalModelData> Model(std::string_view name);

    // The documents themselves; `where` names them in errors.
    static std::shared_ptr<const AnimatorController> ParseController(std::string_view where, std::string_view text);
    static std::shared_ptr<const SkeletalModelData> ParseModel(std::string_view where, std::string_view text);
};

}  // namespace host
