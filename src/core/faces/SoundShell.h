#pragma once

#include <optional>

#include "host/math/Vector.h"

namespace quintet {

// What the sound manager reads from the game shell above it: the player's switches and where
// the main camera stands. The shell registers itself (host::Seam<SoundShell>); with none
// registered no effect plays and the tracks stay silent.
class SoundShell {
public:
    virtual ~SoundShell() = default;
    virtual int SoundState() const = 0;  // 1: effects on
    virtual int MusicState() const = 0;  // 1: music on
    virtual std::optional<host::Vector3> MainCameraPosition() const = 0;  // nullopt: no camera
};

}  // namespace quintet
