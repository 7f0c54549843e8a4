#pragma once

namespace quintet {

class WorldLayouts;

// The campaign's world layouts as templates "Levels/World_" + n, each carrying its ConfigWorld
// (Template::Data<ConfigWorld>()), read from the same files as the layouts' reader reads.
class WorldTemplates {
public:
    // Registers one template per authored world (World_1 on, while they follow one another; a
    // broken layout ends the run and is logged). Returns how many were registered.
    static int Register(const WorldLayouts& layouts);
};

}  // namespace quintet
