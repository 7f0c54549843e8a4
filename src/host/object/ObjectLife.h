#pragma once

#include <cstdint>

namespace host {

class GameObject;

// The small block an object shares with its handles: the object while it lives (nullptr once
// destroyed) and its generation (a pool spawn starts a new one).
struct ObjectLife {
    GameObject* object = nullptr;
    std::uint32_t generation = 0;
};

}  // namespace host
