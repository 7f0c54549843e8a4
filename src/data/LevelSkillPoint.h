#pragma once

namespace quintet {

// The skill points granted for reaching one level.
struct LevelSkillPoint {
    int level = 0;
    int skillPoint = 0;
};

}  // namespace quintet
