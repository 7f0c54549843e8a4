#pragma once

namespace quintet {

// One entry of an enemy template's id table: from `world` on, the template plays enemy `id`.
struct EnemyIDConfig {
    int world = 0;
    int id = 0;
};

}  // namespace quintet
