#pragma once

#include <string>

namespace quintet {

// What an enemy template carries, readable without creating the enemy: its name, the
// id of its "Enemy" row and the kind, platform, movement and model it is built with.
struct EnemyTemplateInfo {
    std::string name;
    int m_EnemyID = 0;
    int type = 0;      // EnemyType
    int platform = 0;  // Platform
    int movement = 0;
    std::string model;
};

}  // namespace quintet
