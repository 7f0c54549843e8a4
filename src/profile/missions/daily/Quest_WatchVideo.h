/*
 * A daily quest fed by WATCH_VIDEO events, with a description of its own.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"

namespace quintet {

class Quest_WatchVideo final : public DailyQuest {
public:
    static constexpr int kTextId = 206;
    // Unlike the other daily kinds, a default-built one is already started, with target 1 and rank
    // 3.
    Quest_WatchVideo() : DailyQuest(2, MissionTargetID::WATCH_VIDEO, Counting::AMOUNT_AS_INT) { Start(1, 3, kTextId); }
    Quest_WatchVideo(int target, int rank) : DailyQuest(2, MissionTargetID::WATCH_VIDEO, Counting::AMOUNT_AS_INT) { Start(target, rank, kTextId); }
    // Its text has no amount to fill.
    std::string GetDescription() const override { return qif ? DescriptionFormat() : "Default Description"; }
};

}  // namespace quintet
