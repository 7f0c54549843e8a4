/*
 * Gives a frame slot the name used in messages, such as the error for a slot that is already
 * taken.
 */
#include "host/engine/FrameStep.h"

namespace host {

std::string_view FrameStepName(FrameStep slot) {
    switch (slot) {
        case FrameStep::Physics: return "Physics";
        case FrameStep::MessageDrain: return "MessageDrain";
        case FrameStep::InterfaceEvents: return "InterfaceEvents";
        case FrameStep::Animation: return "Animation";
        case FrameStep::Tweens: return "Tweens";
        case FrameStep::LateTweens: return "LateTweens";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

}  // namespace host
