/*
 * Builds the table that links names in scene data to component classes and their members. Each
 * Component call opens an entry, and the Field and Method calls chained to it add members to that
 * entry.
 */
#include "battle/flow/SceneDecorationTypes.h"

#include "battle/flow/AngelMovement.h"
#include "battle/flow/AnimControl.h"
#include "battle/flow/AnimationTest.h"
#include "battle/flow/AutoDestroy.h"
#include "battle/flow/BGTest.h"
#include "battle/flow/CameraFollower.h"
#include "battle/flow/SkeletalEventHandler.h"
#include "host/anim/Animator.h"
#include "host/object/Transform.h"
#include "host/resources/ComponentTypes.h"

namespace quintet {

// The strings are separate from the C++ names: renaming a member does not rename its string, and
// changing a string breaks scene data that still uses the old one.
void DeclareSceneDecorationTypes(host::ComponentTypes& types) {
    types.Component<AngelMovement>("AngelMovement");
    types.Component<AutoDestroy>("AutoDestroy");
    // Scene data must spell these names exactly as written here, CamZOffeset included.
    types.Component<CameraFollower>("CameraFollower")
        .Field("target", &CameraFollower::target)
        .Field("helpCameraFollowFaster", &CameraFollower::helpCameraFollowFaster)
        .Field("CamZOffeset", &CameraFollower::CamZOffeset);
    // The fields carry animation names, while the methods are declared so that they too can be
    // reached by name.
    types.Component<AnimControl>("AnimControl")
        .Field("runAnimationName", &AnimControl::runAnimationName)
        .Field("idleAnimationName", &AnimControl::idleAnimationName)
        .Field("atkAnimationName_1", &AnimControl::atkAnimationName_1)
        .Field("hitAnimationName", &AnimControl::hitAnimationName)
        .Field("deathAnimationName", &AnimControl::deathAnimationName)
        .Field("stunAnimationName", &AnimControl::stunAnimationName)
        .Field("skillAnimationName_1", &AnimControl::skillAnimationName_1)
        .Method("running", &AnimControl::running)
        .Method("idle", &AnimControl::idle)
        .Method("getHit", &AnimControl::getHit)
        .Method("death", &AnimControl::death)
        .Method("stun", &AnimControl::stun)
        .Method("attack_1", &AnimControl::attack_1)
        .Method("skill_1", &AnimControl::skill_1);
    // Only the effects and event names are declared; the animation reference and listener ids are
    // left out because Start fills them at run time.
    types.Component<SkeletalEventHandler>("SkeletalEventHandler")
        .Field("attack_fx", &SkeletalEventHandler::attack_fx)
        .Field("skill_fx", &SkeletalEventHandler::skill_fx)
        .Field("attackEventName", &SkeletalEventHandler::attackEventName)
        .Field("skillEventName", &SkeletalEventHandler::skillEventName);
    types.Component<AnimationTest>("AnimationTest")
        .Field("m_AttackSpeed", &AnimationTest::m_AttackSpeed)
        .Field("m_Animator", &AnimationTest::m_Animator);
    // Declared with no fields or methods, so only the type itself can be named.
    types.Component<BGTest>("BGTest");
}

}  // namespace quintet
