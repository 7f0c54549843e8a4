#pragma once

#include <functional>
#include <vector>

#include "core/BigNumber.h"
#include "data/BoxRewardPackage.h"
#include "data/ItemPackage.h"

namespace quintet {

class GameData;
class HeroDataConfig;

// The rolls of one box: what it holds, handed package by package to the grant callback in the
// order the cards show them. `goldBase` is the gold of the best passed level the box gold scales by.
class BoxRoll {
public:
    using Grant = std::function<void(const ItemPackage&)>;
    // At most one extra random hero piece in a rare box, two in an epic one.
    static constexpr int kRareHeroRowCap = 1;
    static constexpr int kEpicHeroRowCap = 2;

    BoxRoll(const GameData& data, BigNumber goldBase, Grant grant)
        : m_Data(data), m_GoldBase(goldBase), m_Grant(std::move(grant)) {}

    void Normal();
    // With a hero, its five pieces come first; without one, one or two random pieces.
    void Rare(const HeroDataConfig* hero);
    void Epic();
    void Hero();
    void Equipment();

private:
    // Draws from the rows; once `heroRowCap` draws were random hero pieces, the later draws come
    // from the rows without them. An empty table (or one emptied so) draws nothing.
    void DrawRows(const std::vector<BoxRewardPackage>& rows, int draws, int heroRowCap, int goldFactor, int goldFloor);
    // One row of a gold table, as gold scaled by the best level with its floor.
    void DrawGold(const std::vector<BoxRewardPackage>& rows, int goldFactor, int goldFloor);
    ItemPackage Copy(const BoxRewardPackage& row, int goldFactor, int goldFloor) const;
    BigNumber ScaledGold(BigNumber amount, int goldFactor, int goldFloor) const;

    const GameData& m_Data;
    BigNumber m_GoldBase;
    Grant m_Grant;
};

}  // namespace quintet
