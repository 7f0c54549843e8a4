#pragma once

#include "profile/missions/MissionGo.h"
#include "profile/missions/Quest.h"

namespace quintet {

// Counts unlocked heroes at or above a hero level, re-read from the profile on each event.
class OwnHeroLevelQuest final : public Quest {
public:
    OwnHeroLevelQuest() : Quest(10, 1, MissionTargetID::OWN_HERO_LEVEL) {}
    explicit OwnHeroLevelQuest(int level) : Quest(10, level, MissionTargetID::OWN_HERO_LEVEL) {}
    void SetRequiredLevel(int level) { subPs.push_back(level); }
    int RequiredLevel() const { return subPs.empty() ? 0 : subPs.front(); }
    void Reload() override;
    void OnCollect(BigNumber amount) override;
    void Go() override { MissionGo(MissionGoTarget::HERO_TAB); }
    std::string GetDescription() const override;

private:
    int CountHeroes() const;
};

}  // namespace quintet
