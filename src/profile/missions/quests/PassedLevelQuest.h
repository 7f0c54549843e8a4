#pragma once

#include "profile/missions/Quest.h"

namespace quintet {

// Counts the best passed level itself rather than events, so it is right after any restart.
class PassedLevelQuest final : public Quest {
public:
    PassedLevelQuest() : Quest(1, 1, MissionTargetID::PASSED_LEVEL) {}
    explicit PassedLevelQuest(int level) : Quest(1, level, MissionTargetID::PASSED_LEVEL) {}
    // Bound to the profile and counting its best level from the start.
    explicit PassedLevelQuest(const QuestLinks& links);
    void Init() override;
    void Reload() override;
    void OnCollect(BigNumber amount) override;

private:
    int PassedLevel() const;
};

}  // namespace quintet
