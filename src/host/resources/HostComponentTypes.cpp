/*
 * Fills the one registry it is given by passing it to each host module in turn; the modules do the
 * declaring themselves.
 */
#include "host/resources/HostComponentTypes.h"

#include "host/anim/AnimationTypes.h"
#include "host/media/MediaTypes.h"
#include "host/physics/PhysicsTypes.h"
#include "host/render/RenderTypes.h"
#include "host/tween/TweenTypes.h"

namespace host {

void DeclareHostTypes(ComponentTypes& types) {
    DeclareMediaTypes(types);
    DeclarePhysicsTypes(types);
    DeclareRenderTypes(types);
    DeclareAnimationTypes(types);
    DeclareTweenTypes(types);
}

}  // namespace host
