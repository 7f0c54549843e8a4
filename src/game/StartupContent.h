#pragma once

#include <string>
#include <vector>

#include "host/engine/EngineOptions.h"

namespace quintet {

// The content's start-up check, run before the game: the tables, layouts and templates are
// loaded in an engine of their own with memory-only preferences, so a broken set is refused
// before any player's save is read or written.
class StartupContent {
public:
    // Every fault found, each naming its file and id; empty when the set holds. Needs that no
    // other engine is alive.
    static std::vector<std::string> Check(const host::EngineOptions& options);
    // The same in the live engine, which must hold no tables or templates yet (tests plant
    // their faults in its resources first).
    static std::vector<std::string> CheckHere();
};

}  // namespace quintet
