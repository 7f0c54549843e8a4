/*
 * Drives the hero line-up through its life: spawning on markers, edits between and during fights,
 * death, reset and the empty line-up. The fixture registers two small warrior templates, pools
 * them, lays out three markers and hands the manager a pointer to its own line-up map. Tests then
 * edit that map in place and call UpdateLineUp, which applies the edit at once between fights but
 * only notes it during combat, leaving it for ResetHeroes. The faked director supplies the play
 * state that decides between the two.
 */
#include "battle/flow/HeroManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/flow/HeroPositions.h"
#include "battle/units/Hero.h"
#include "battle/units/HeroWaitState.h"
#include "battle/units/UnitTypes.h"
#include "battle/units/Warrior.h"
#include "battle/units/Weapon.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/PrefabManager.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/Templates.h"
#include "profile/faces/ProfileFixture.h"
#include "profile/heroes/HeroProfileData.h"

namespace quintet::test {
namespace {

// Answers the units' questions in the director's place: a test sets the play state directly, and
// each summon effect is counted instead of shown.
struct Field : UnitsDirector {
    PlayState state = PlayState::WAIT;
    int summons = 0;
    PlayState GetPlayState() const override { return state; }
    void PutSummonEffect(host::Vector3) override { ++summons; }
};

class HeroManagerTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        DeclareUnitTypes(host::ComponentTypes::Of());
        for (const char* name : {"Warrior_1", "Warrior_2"}) {
            host::Templates::Register(name, [](host::GameObject& root) {
                // With no gravity a hero stays at the height of its marker, so positions can be
                // compared exactly.
                root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
                root.AddComponent<host::BoxCollider2D>();
                Weapon& weapon = root.AddComponent<Weapon>();
                weapon.attackType = AttackType::NORMAL_ATTACK;
                Warrior& hero = root.AddComponent<Warrior>();
                hero.m_Class = Class::WARRIOR;
                hero.m_Weapons = {&weapon};
            });
        }
        // The templates must be registered before Find can return them, and the list must be
        // complete before InitPrefab reads it.
        PrefabManager& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        prefabs.m_SubCharacterPrefabs = {host::Templates::Find("Warrior_1"), host::Templates::Find("Warrior_2")};
        prefabs.InitPrefab();

        host::GameObject& formation = host::GameObject::Create("HeroPositions");
        // The object stays inactive while its marker lists are filled, so whatever the component
        // does on activation sees them complete.
        formation.SetActive(false);
        positions = &formation.AddComponent<HeroPositions>();
        for (int i = 0; i < 3; ++i) {
            positions->m_HeroGroundPositions.push_back(&host::GameObject::Create("G").transform());
            // Slots count from 1 and markers from 0: the markers stand at x -4, -3 and -2, so slot
            // 3 uses index 2 and lands at -2.
            positions->m_HeroGroundPositions.back()->SetPosition({-4.0f + static_cast<float>(i), 0.0f, 0.0f});
            positions->m_HeroFlyPositions.push_back(&host::GameObject::Create("F").transform());
        }
        formation.SetActive(true);

        for (auto [record, id] : {std::pair<HeroProfileData*, int>{&first, 1}, std::pair<HeroProfileData*, int>{&second, 2}}) {
            record->Init(id, Class::WARRIOR);
            record->Unlock();
            record->Load();
        }
        // Slot 2 is listed with no record, which is not the same as leaving it out: it still gets
        // an entry in the manager's hero list.
        lineUp = {{1, &first}, {2, nullptr}, {3, &second}};
        manager = &host::GameObject::Create("HeroManager").AddComponent<HeroManager>();
        manager->m_HeroPoisitons = positions;
        // The manager keeps looking at this map, so later edits need no second call here.
        manager->SetLineUpSource(&lineUp);
        manager->InitHeroes();
    }
    Hero* At(int slot) const { return manager->GetHero(slot); }

    Field field;
    // Declared after the field it registers, so the registration is destroyed first and never
    // refers to a dead object.
    host::Seam<UnitsDirector>::Registration seam = host::Seam<UnitsDirector>::Register(field);
    HeroPositions* positions = nullptr;
    HeroManager* manager = nullptr;
    HeroProfileData first, second;
    HeroManager::LineUp lineUp;
};

TEST_F(HeroManagerTest, OneHeroPerOccupiedSlotOnItsMarker) {
    ASSERT_EQ(manager->m_Heros.size(), 3u);
    ASSERT_NE(At(1), nullptr);
    EXPECT_EQ(At(2), nullptr);
    ASSERT_NE(At(3), nullptr);
    EXPECT_EQ(At(1)->m_CharacterID, 1);
    EXPECT_EQ(At(3)->m_SlotID, 3);
    EXPECT_FLOAT_EQ(At(3)->transform().position().x, -2.0f);
    EXPECT_EQ(At(1)->GetTeam(), IngameTeam::Team1);
    EXPECT_TRUE(At(1)->GetHp() == At(1)->GetMaxHp());
    EXPECT_EQ(field.summons, 2);
    EXPECT_EQ(manager->InstageTeamDamage().size(), 2u);
    // Damage rows skip the empty slot: hero 2 stands in slot 3 but owns the second row, index 1.
    manager->AddDamageDeal(2, Class::WARRIOR, BigNumber(40));
    EXPECT_TRUE(manager->InstageTeamDamage()[1].damaged == BigNumber(40));
    EXPECT_FALSE(manager->IsAllHeroDead());
}

// Runs each edit through the same three steps: back to the first line-up, the edit under the
// case's play state, then a reset. The two expected ids show whether the edit took hold at once or
// only at the reset.
TEST_F(HeroManagerTest, LineUpRefresh) {
    struct Case {
        const char* name;
        PlayState state;
        int slot;
        HeroProfileData* entry;  // the edit
        int idBeforeReset, idAfterReset;  // 0: the slot is empty
        bool deadBeforeEdit = false;      // the slot's hero lies dead when the edit comes
    };
    const Case cases[] = {
        // Its object goes back to the pool dead; the next case's first line-up spawns it again.
        {"dead hero replaced between fights", PlayState::WAIT, 1, &second, 2, 2, true},
        {"slot emptied between fights", PlayState::WAIT, 3, nullptr, 0, 0},
        {"hero replaced between fights", PlayState::WAIT, 1, &second, 2, 2},
        {"hero replaced during combat", PlayState::COMBAT, 1, &second, 1, 2},
        {"slot filled during combat", PlayState::COMBAT, 2, &first, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the first line-up: a refresh between fights.
        field.state = PlayState::WAIT;
        lineUp = {{1, &first}, {2, nullptr}, {3, &second}};
        manager->UpdateLineUp();
        ASSERT_EQ(At(1)->m_CharacterID, 1);
        EXPECT_FALSE(At(1)->IsDead()) << "a reused object that went back dead comes out alive and full";
        EXPECT_TRUE(At(1)->GetHp() == At(1)->GetMaxHp());
        if (c.deadBeforeEdit) {
            At(c.slot)->SetHp(BigNumber());
            At(c.slot)->Dead();
        }
        field.state = c.state;
        lineUp[c.slot] = c.entry;
        manager->UpdateLineUp();
        // The flag is raised only while an edit is waiting; between fights nothing is left to do.
        EXPECT_EQ(manager->IsNeedUpdate, c.state == PlayState::COMBAT);
        EXPECT_EQ(At(c.slot) != nullptr ? At(c.slot)->m_CharacterID : 0, c.idBeforeReset);
        manager->UpdateHeroStats();  // an upgrade while the edit waits leaves the old unit its record
        if (At(c.slot) != nullptr) {
            // In the combat replacement the line-up already names hero 2 while unit 1 still
            // stands, so the unit must keep the record of hero 1.
            EXPECT_EQ(At(c.slot)->Record()->cid, At(c.slot)->m_CharacterID);
        }
        field.state = PlayState::WAIT;
        manager->ResetHeroes(false);
        EXPECT_FALSE(manager->IsNeedUpdate);
        EXPECT_EQ(At(c.slot) != nullptr ? At(c.slot)->m_CharacterID : 0, c.idAfterReset);
        if (At(c.slot) != nullptr) {
            EXPECT_EQ(At(c.slot)->GetStateMachine().CurrentState(), HeroWaitState::Instance());
        }
        // Rows are counted per occupied slot, not per different hero: with the second record in
        // slots 1 and 3 there are still two rows.
        int occupied = 0;
        for (const auto& [slot, entry] : lineUp) occupied += entry != nullptr ? 1 : 0;
        EXPECT_EQ(manager->InstageTeamDamage().size(), static_cast<std::size_t>(occupied));
    }
}

TEST_F(HeroManagerTest, ADeadHeroComesBackFullOnItsSlot) {
    Hero& hero = *At(1);
    hero.transform().SetPosition({7.0f, 0.0f, 0.0f});
    hero.SetHp(BigNumber());
    hero.Dead();
    EXPECT_FALSE(manager->IsAllHeroDead());
    // Only the HP is drained here, without a call to Dead, and that is enough for the hero to
    // count as dead.
    At(3)->SetHp(BigNumber());
    EXPECT_TRUE(manager->IsAllHeroDead());
    manager->ResetHeroes(false);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_TRUE(hero.GetHp() == hero.GetMaxHp());
    // The reset also undoes the move to x 7 and puts the hero back on the marker of slot 1.
    EXPECT_FLOAT_EQ(hero.transform().position().x, -4.0f);
    EXPECT_EQ(hero.GetStateMachine().CurrentState(), HeroWaitState::Instance());
}

TEST_F(HeroManagerTest, FightSkipsEmptySlotsAndAnEmptyLineUpCountsAsDead) {
    manager->HeroFight(1.5f);
    EXPECT_TRUE(At(1)->IsIncombat);
    EXPECT_TRUE(At(3)->IsIncombat);
    // The slots stay listed but hold no record, so every question below has to cope with having no
    // hero at all.
    lineUp = {{1, nullptr}, {2, nullptr}, {3, nullptr}};
    manager->UpdateLineUp();
    EXPECT_TRUE(manager->IsAllHeroDead());
    EXPECT_TRUE(manager->InstageTeamDamage().empty());
    EXPECT_TRUE(manager->GetLevelUpPositions(0, 1, Class::WARRIOR).empty());
}

}  // namespace
}  // namespace quintet::test
