#pragma once

#include "host/anim/Animator.h"

namespace quintet {

// The animator parameters the units drive, as ids (computed once; the ids are stable hashes).
struct UnitAnimatorIds {
    static int IsRunning() { static const int id = host::Animator::StringToId("IsRunning"); return id; }
    static int AttackSpeed() { static const int id = host::Animator::StringToId("AttackSpeed"); return id; }
    static int Stun() { static const int id = host::Animator::StringToId("Stun"); return id; }
    static int Idle() { static const int id = host::Animator::StringToId("Idle"); return id; }
    static int Die() { static const int id = host::Animator::StringToId("Die"); return id; }
};

}  // namespace quintet
