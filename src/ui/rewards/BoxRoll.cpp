/*
 * Rolls the contents of the reward boxes and hands each reward to m_Grant as soon as it is drawn.
 * Normal, Rare and Epic mix a grant of hero pieces with weighted draws from the game data's rows,
 * through DrawRows and DrawGold; Hero and Equipment build their rewards themselves. Nothing is
 * collected first, so rewards already granted stand even if a later draw finds no rows.
 */
#include "ui/rewards/BoxRoll.h"

#include <climits>

#include "core/ChanceTable.h"
#include "data/GameData.h"
#include "host/random/Random.h"

namespace quintet {

namespace {

constexpr int kNoCap = INT_MAX;

// Holds row indices instead of rows, so that DrawRows can take single rows out again.
ChanceTable<int> RowTable(const std::vector<BoxRewardPackage>& rows) {
    ChanceTable<int> table;
    for (std::size_t i = 0; i < rows.size(); ++i) table.AddItem(static_cast<int>(i), rows[i].chance);
    return table;
}

}  // namespace

// The floor replaces a smaller product: an amount of 2 with factor 3 and a base of 1000 makes
// 6000, which a floor of 10000 lifts to 10000.
BigNumber BoxRoll::ScaledGold(BigNumber amount, int goldFactor, int goldFloor) const {
    const BigNumber scaled = amount * BigNumber(goldFactor) * m_GoldBase;
    return scaled >= BigNumber(goldFloor) ? scaled : BigNumber(goldFloor);
}

// A stone gets a random id for the row's value, or keeps the row's i2 when none is found. A gold
// factor of 0 leaves gold as the row states it.
ItemPackage BoxRoll::Copy(const BoxRewardPackage& row, int goldFactor, int goldFloor) const {
    ItemPackage copy(row.itemPack.item, row.itemPack.GetAmount());
    copy.i2 = row.itemPack.i2;
    if (copy.item == Item::STONE) {
        if (const std::optional<int> stone = m_Data.GetRandomStoneID(row.value)) copy.i2 = *stone;
    } else if (copy.item == Item::GOLD && goldFactor > 0) {
        copy.SetAmount(ScaledGold(copy.GetAmount(), goldFactor, goldFloor));
    }
    return copy;
}

void BoxRoll::DrawRows(const std::vector<BoxRewardPackage>& rows, int draws, int heroRowCap, int goldFactor,
                       int goldFloor) {
    ChanceTable<int> table = RowTable(rows);
    int heroRows = 0;
    for (int d = 0; d < draws && table.total > 0; ++d) {
        const BoxRewardPackage& row = rows[static_cast<std::size_t>(table.GetRandomItem())];
        // The draw that reaches the cap is still granted, and the hero rows then leave the table.
        // With a cap of 2, the second hero row drawn is the last. If no other rows remain, the
        // total drops to 0 and the loop ends early.
        if (row.itemPack.item == Item::RANDOM_HERO_PIECE && ++heroRows >= heroRowCap) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].itemPack.item == Item::RANDOM_HERO_PIECE) table.RemoveItem(static_cast<int>(i));
            }
        }
        m_Grant(Copy(row, goldFactor, goldFloor));
    }
}

void BoxRoll::DrawGold(const std::vector<BoxRewardPackage>& rows, int goldFactor, int goldFloor) {
    const ChanceTable<int> table = RowTable(rows);
    if (table.total <= 0) return;
    const BoxRewardPackage& row = rows[static_cast<std::size_t>(table.GetRandomItem())];
    // Only the row's amount is used; the reward is gold whatever item the row names.
    m_Grant(ItemPackage(Item::GOLD, ScaledGold(row.itemPack.GetAmount(), goldFactor, goldFloor)));
}

void BoxRoll::Normal() {
    m_Grant(ItemPackage(Item::RANDOM_HERO_PIECE, host::Random::Range(1, 3)));
    // This draw is an extra that only some boxes get, with its gold unscaled.
    if (host::Random::Range(0, 100) < 30) DrawRows(m_Data.m_NormalBoxRewardPackages, 1, kNoCap, 0, 0);
    DrawGold(m_Data.m_NormalBoxGoldRewardPackages, 3, 10000);
}

void BoxRoll::Rare(const HeroDataConfig* hero) {
    if (hero != nullptr) {
        ItemPackage pieces;
        pieces.initHeroPiece(hero->id, hero->classType, 5);
        m_Grant(pieces);
    } else {
        ChanceTable<int> amounts;
        // Weights of 90 and 10 give one piece nine times in ten, otherwise two.
        amounts.AddItem(1, 90);
        amounts.AddItem(2, 10);
        m_Grant(ItemPackage(Item::RANDOM_HERO_PIECE, amounts.GetRandomItem()));
    }
    const int draws = host::Random::Range(0, 100) < 20 ? 2 : 1;
    DrawRows(m_Data.m_RareBoxRewardPackages, draws, kRareHeroRowCap, 5, 10000);
    DrawGold(m_Data.m_RareBoxGoldRewardPackages, 5, 30000);
}

void BoxRoll::Epic() {
    m_Grant(ItemPackage(Item::RANDOM_HERO_PIECE, 3));
    DrawRows(m_Data.m_EpicBoxRewardPackages, 5, kEpicHeroRowCap, 5, 50000);
    DrawGold(m_Data.m_EpicBoxGoldRewardPackages, 5, 10000);
}

void BoxRoll::Hero() {
    ChanceTable<const HeroDataConfig*> heroes;
    for (const HeroDataConfig* config : m_Data.GetHeroDataConfigsByRace(Race::NONE)) {
        // Each hero carries its race's full chance, so at equal chances a race with twice the
        // heroes comes up twice as often.
        heroes.AddItem(config, HeroTables::GetHeroRaceChance(config->race));
    }
    if (heroes.total <= 0) return;
    for (int i = 0; i < 3; ++i) {
        // Drawn heroes stay in the table, so one hero can come up again, up to 15 pieces in all.
        const HeroDataConfig* hero = heroes.GetRandomItem();
        ItemPackage pieces;
        pieces.initHeroPiece(hero->id, hero->classType, 5);
        m_Grant(pieces);
    }
}

void BoxRoll::Equipment() {
    const ChanceTable<Rarity> rarities = DropTables::GetEquipBoxRarityChance();
    for (int i = 0; i < 3; ++i) {
        const EquipItemConfigData* config = m_Data.GetRandomItemByRarity(rarities.GetRandomItem());
        const auto race = static_cast<Race>(host::Random::Range(1, 5));
        // A rarity without an item skips this round, so the box can give fewer than three.
        if (config == nullptr) continue;
        ItemPackage item;
        item.initEquipment(config->id, config->equipmentType, race, 1);
        m_Grant(item);
    }
}

}  // namespace quintet
