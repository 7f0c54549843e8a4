#pragma once

namespace host {

class ComponentTypes;

// The animation module's component types as templates name them: Animator (its controller by
// asset name) and SkeletalAnimation (its model by asset name), see AnimationAssets.
void DeclareAnimationTypes(ComponentTypes& types);

}  // namespace host
