#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/GameData.h"
#include "data/StoneConfig.h"
#include "profile/record/PlayerProfile.h"
#include "ui/tabs/TabsFixture.h"

namespace quintet::test {

// The main scene with a player holding exactly the stone stacks a case gives.
class StoneScreensTest : public TabsTest {
protected:
    static constexpr int kRed = 1;  // StoneType::RED

    // A stone's id by kind (1..6) and level (1..10), as the tables number them.
    static int Stone(int kind, int level) {
        const StoneConfig* stone = GameData::m_Instance->GetStoneConfigByLevel(static_cast<StoneType>(kind), level);
        return stone != nullptr ? stone->id : 0;
    }
    void HoldStones(const std::vector<std::pair<int, int>>& stacks) {
        profile->stones.sd.clear();
        for (const auto& [id, amount] : stacks) profile->stones.sd.emplace_back(id, amount);
    }
    void HoldGold(BigNumber gold) {
        profile->ConsumeGold(profile->GetGold());
        profile->AddGold(gold, false);
    }
    int Held(int stoneID) const { return profile->GetStoneAmount(stoneID); }
};

}  // namespace quintet::test
