/*
 * Checks the registry that files units by id and by team and answers searches for the nearest,
 * random or ranged targets. Units are filed through RegisterInScene and then looked up through the
 * registry's queries. Most searches take the team of the one who asks and look through the other
 * side. Order matters throughout: ties go to the earlier entry, and freed places are filled again.
 * A unit that is dead, unregistered or spawned again from its pool must not be found through its
 * old entry.
 */
#include "battle/units/IngameEntityManager.h"

#include <algorithm>
#include <set>

#include "UnitFixture.h"
#include "core/SimplePool.h"

namespace quintet::testing {
namespace {

class IngameEntityManagerTest : public UnitFixture {
protected:
    // One instance serves all the tests, and the first of them expects id 0, so it has to be empty
    // when a test begins.
    IngameEntityManager& registry = IngameEntityManager::Instance();

    ScriptedUnit& Filed(IngameTeam team, host::Vector3 at, const char* name = "Unit") {
        ScriptedUnit& unit = MakeUnit(team, BigNumber(100), at, false, name);
        unit.RegisterInScene();
        return unit;
    }
};

TEST_F(IngameEntityManagerTest, IdsStepPastLiveHoldersAndAreFreedByUnregistering) {
    ScriptedUnit& a = Filed(IngameTeam::Team1, {});
    ScriptedUnit& b = Filed(IngameTeam::Team1, {});
    ScriptedUnit& c = Filed(IngameTeam::Team1, {});
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(c.id, 2);
    b.UnregisterInScene();
    EXPECT_EQ(b.id, -1);
    EXPECT_EQ(registry.GetEntityFromID(1), nullptr);
    EXPECT_EQ(registry.GetNearestEnemy(host::Vector3{}, IngameTeam::Team2), &a);  // b left the team map too
    ScriptedUnit& d = Filed(IngameTeam::Team1, {});
    EXPECT_EQ(d.id, 3);  // ids below the counter are not reused
    d.UnregisterInScene();
    // Id 3 was freed while it was still the newest, so it passes from d to e, whereas 1, freed
    // earlier, stays unused.
    ScriptedUnit& e = Filed(IngameTeam::Team1, {});
    EXPECT_EQ(e.id, 3);
}

TEST_F(IngameEntityManagerTest, NearestKeepsTheEarlierOfEqualCandidatesAndRespectsTheRadar) {
    ScriptedUnit& hero = Filed(IngameTeam::Team1, {0, 0, 0});
    ScriptedUnit& first = Filed(IngameTeam::Team2, {3, 0, 0});
    // Both enemies stand 3 units away, so only the order of filing decides between them.
    ScriptedUnit& second = Filed(IngameTeam::Team2, {-3, 0, 0});
    EXPECT_EQ(registry.GetNearestEnemy(hero.transform(), IngameTeam::Team1), &first);
    first.IsHideOnRadar = true;
    EXPECT_EQ(registry.GetNearestEnemy(hero.transform(), IngameTeam::Team1), &second);
    hero.IsHideOnRadar = true;  // the radar hides only enemies of the player
    EXPECT_EQ(registry.GetNearestEnemy(second.transform(), IngameTeam::Team2), &hero);
    EXPECT_EQ(registry.GetNearestEnemy(hero.transform(), IngameTeam::None), nullptr);
    // The first enemy is still hidden and the second is now dead, so nobody is left to find.
    second.SetHp(BigNumber());
    EXPECT_EQ(registry.GetNearestEnemy(hero.transform(), IngameTeam::Team1), nullptr);
    Filed(IngameTeam::Team2, {9999999.0f, 0, 0});
    EXPECT_EQ(registry.GetNearestEnemy(hero.transform(), IngameTeam::Team1), nullptr);  // too far to be found
}

TEST_F(IngameEntityManagerTest, RandomHandfulsAndXIntervals) {
    std::vector<ScriptedUnit*> enemies;
    for (int i = 0; i < 5; ++i) enemies.push_back(&Filed(IngameTeam::Team2, {static_cast<float>(i), 0, 0}));
    // Stands where the first enemy stands, so a search that mixed up the teams could pick it.
    Filed(IngameTeam::Team1, {});
    IngameEntityManager::ObjectList found;
    registry.GetRandomEnemies(3, IngameTeam::Team1, found);
    EXPECT_EQ(found.size(), 3u);
    // A set drops duplicates, so size 3 means three different units.
    EXPECT_EQ(std::set<IngameObject*>(found.begin(), found.end()).size(), 3u);
    for (IngameObject* o : found) EXPECT_EQ(static_cast<Character*>(o)->GetTeam(), IngameTeam::Team2);
    // The list still holds three units from the call before; asking for none must empty it.
    registry.GetRandomEnemies(0, IngameTeam::Team1, found);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(registry.GetRandomEnemies(3, IngameTeam::None).empty());
    enemies[0]->SetHp(BigNumber());
    // Takes the team to pick from, while GetRandomEnemies takes the team that asks. Asking for
    // more than there are gives each living unit and no repeats to fill up.
    registry.GetRandomCharacter(10, IngameTeam::Team2, found);
    EXPECT_EQ(found.size(), 4u);  // the dead one is left out
    // Both ends of the interval count, so the units at x 1 and x 3 are included.
    registry.GetAllEnemyInRange(IngameTeam::Team1, {1, 5, 0}, {3, -5, 0}, found);
    ASSERT_EQ(found.size(), 3u);  // x 1, 2 and 3, in map order; y is ignored
    EXPECT_EQ(found[0], enemies[1]);
    EXPECT_EQ(found[2], enemies[3]);
    // An interval given from right to left is not turned round: it matches nothing, and the list
    // is cleared.
    registry.GetAllEnemyInRange(IngameTeam::Team1, {3, 0, 0}, {1, 0, 0}, found);
    EXPECT_TRUE(found.empty());
    // Team2 and None both search the player's side.
    EXPECT_EQ(registry.GetAllEnemyInRange(IngameTeam::None, {-1, 0, 0}, {1, 0, 0}).size(), 1u);
}

TEST_F(IngameEntityManagerTest, RegisteringAgainDropsTheEarlierEntries) {
    ScriptedUnit& unit = Filed(IngameTeam::Team2, {});
    const int first = unit.id;
    // Registered a second time without unregistering. The old id must stop resolving and both maps
    // must stay at one entry, or searches would meet the same unit twice.
    unit.RegisterInScene();
    EXPECT_NE(unit.id, first);
    EXPECT_EQ(registry.GetEntityFromID(first), nullptr);
    EXPECT_EQ(registry.Objects().size(), 1u);
    EXPECT_EQ(registry.Team2().size(), 1u);
    EXPECT_EQ(*registry.GetName(unit.id), "Unit");
}

TEST_F(IngameEntityManagerTest, AnObjectSpawnedAgainFromItsPoolReadsAbsent) {
    host::Templates::Register("PooledUnit", [](host::GameObject& root) {
        root.AddComponent<host::BoxCollider2D>();
        root.AddComponent<ScriptedUnit>();
    });
    host::GameObject* object = SimplePool::Spawn(*host::Templates::Find("PooledUnit"), {}, {});
    auto* unit = object->GetComponent<ScriptedUnit>();
    unit->MaxHp = unit->m_HP = BigNumber(10);
    unit->SetTeam(IngameTeam::Team2);
    unit->RegisterInScene();
    const int id = unit->id;
    // Despawned without unregistering, so the entry is left behind when the pool hands the object
    // out again.
    SimplePool::Despawn(*object);
    host::GameObject* again = SimplePool::Spawn(*host::Templates::Find("PooledUnit"), {}, {});
    // The rest proves something only if the pool returned the very same object under the old
    // entry.
    ASSERT_EQ(again, object);
    EXPECT_EQ(registry.GetEntityFromID(id), nullptr);
    EXPECT_EQ(registry.GetNearestEnemy(host::Vector3{}, IngameTeam::Team1), nullptr);
    ScriptedUnit& other = Filed(IngameTeam::Team2, {});
    EXPECT_EQ(other.id, id);  // the stale entry does not hold the id
}

TEST_F(IngameEntityManagerTest, ReuseTakesThePlaceOfTheLastRemovedEntry) {
    ScriptedUnit& hero = Filed(IngameTeam::Team1, {});
    ScriptedUnit& a = Filed(IngameTeam::Team2, {2, 0, 0});
    ScriptedUnit& b = Filed(IngameTeam::Team2, {-2, 0, 0});
    a.UnregisterInScene();
    // It ties with b at distance 2. If it were filed at the end, b would come first and win.
    ScriptedUnit& c = Filed(IngameTeam::Team2, {2, 0, 0});  // takes a's place, before b
    EXPECT_EQ(registry.GetNearestEnemy(hero.transform(), IngameTeam::Team1), &c);
    (void)b;
}

TEST_F(IngameEntityManagerTest, QueriesWithAKeptListAllocateNothing) {
    for (int i = 0; i < 8; ++i) Filed(IngameTeam::Team2, {static_cast<float>(i), 0, 0});
    IngameEntityManager::ObjectList found;
    // Room for 16 is more than the 8 units need, so the list never has to grow, and an unchanged
    // data pointer shows that the queries fill it in place.
    found.reserve(16);
    registry.GetRandomEnemies(3, IngameTeam::Team1, found);
    const auto* before = found.data();
    for (int i = 0; i < 10; ++i) registry.GetAllEnemyInRange(IngameTeam::Team1, {0, 0, 0}, {9, 0, 0}, found);
    EXPECT_EQ(found.data(), before);
}

}  // namespace
}  // namespace quintet::testing
