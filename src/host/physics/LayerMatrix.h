#pragma once

#include <string_view>

namespace host {

// The layer matrix as content: {"layers": {"Unit": 9, ...}, "ignore": [["Unit", "Unit"], ...]}
// names the game's physics layers and the pairs that neither touch nor push
// (Physics2D::IgnoreLayerCollision). Throws std::invalid_argument naming the resource and the
// entry at fault; nothing is set then.
class LayerMatrix {
public:
    static void Load(std::string_view where, std::string_view text);
    static void LoadResource(std::string_view path);
};

}  // namespace host
