/*
 * Publishes the authored layouts as templates, going through the same cache that serves level
 * lookups.
 */
#include "data/WorldTemplates.h"

#include <memory>
#include <string>

#include "data/WorldLayouts.h"
#include "host/resources/Templates.h"

namespace quintet {

int WorldTemplates::Register(const WorldLayouts& layouts) {
    const int count = layouts.AuthoredWorldCount();
    for (int world = 1; world <= count; ++world) {
        // Worlds within the count have a layout, so GetWorld is not null here. Each template owns
        // a copy, which outlives WorldLayouts::Clear.
        host::Templates::RegisterData<ConfigWorld>("Levels/World_" + std::to_string(world),
                                                   std::make_shared<const ConfigWorld>(*layouts.GetWorld(world)));
    }
    return count;
}

}  // namespace quintet
