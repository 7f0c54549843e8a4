#pragma once

#include <string>

#include "host/anim/SkeletalAnimation.h"
#include "host/object/Component.h"
#include "host/object/Ref.h"

namespace host {
class Template;
}  // namespace host

namespace quintet {

// Test scene: shows a model's attack and skill events as effects at the model, and logs when its
// tracks start and end, so an animator can check where a clip's events sit.
class SkeletalEventHandler : public host::Component {
public:
    void Start() override;
    void OnDestroy() override;

    const host::Template* attack_fx = nullptr;
    const host::Template* skill_fx = nullptr;
    std::string attackEventName = "Hit";
    std::string skillEventName = "Skill";

private:
    void Spawn(const host::Template* effect);

    host::Ref<host::SkeletalAnimation> m_Animation;
    int m_EventListener = 0;
    int m_StartListener = 0;
    int m_EndListener = 0;
};

}  // namespace quintet
