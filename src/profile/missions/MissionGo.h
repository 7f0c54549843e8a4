#pragma once

namespace quintet {

// The "Go" actions of achievements and quests: each closes the popup on top, then opens the
// place where the task is done. Without registered screens they do nothing.
enum class MissionGoTarget {
    NOTHING,
    HERO_TAB,
    MINE_TAB,
    INVENTORY,
    WHEEL_PAGE,
    BOX_PAGE,
    BOSS_CHALLENGE,
};

void MissionGo(MissionGoTarget target);

}  // namespace quintet
