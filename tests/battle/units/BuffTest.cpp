/*
 * Follows buffs from the factory through their life on a unit: copying, refreshing, ticking,
 * ending by time, by death or by a reset. Tests configure a template, apply it to a unit, run
 * frames and compare the unit's stats before and after. The rule behind most checks is that what a
 * buff adds to its carrier is taken back exactly once, however the buff ends. Damage is counted
 * through the texts the fixture's director records.
 */
#include "battle/units/Buff.h"

#include "UnitFixture.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/DamageOverTimeBuff.h"
#include "battle/units/Effect.h"
#include "battle/units/EffectBind.h"
#include "core/SimplePool.h"

namespace quintet::testing {
namespace {

class BuffTest : public UnitFixture {
protected:
    // Sets only the value and the duration; tests that need tick damage or a last word add it to
    // the result before applying it.
    static std::shared_ptr<Buff> Template(BuffType type, float value, float time) {
        std::shared_ptr<Buff> made = BuffFactory::MakeTemplate(type);
        made->value = value;
        made->m_AffectedTime = time;
        return made;
    }
    void Frames(int n) { engine.RunFrames(n); }
    // Counts the texts of one damage type since the test began, one for each hit dealt.
    int Ticks(DamageType type) const {
        int n = 0;
        for (const auto& text : director.texts) n += text.type == type ? 1 : 0;
        return n;
    }
};

TEST_F(BuffTest, TheFactoryHalvesControlTimesOnBosses) {
    const auto stun = Template(BuffType::STUN, 0, 2.0f);
    EXPECT_FLOAT_EQ(BuffFactory::GetNewBuff(*stun, true)->GetTime(), 1.0f);
    EXPECT_FLOAT_EQ(BuffFactory::GetNewBuff(*stun, false)->GetTime(), 2.0f);
    const auto ice = Template(BuffType::ICE, 30, 5.0f);
    // Ice is not among the halved kinds and keeps its 5 s even on a boss.
    EXPECT_FLOAT_EQ(BuffFactory::GetNewBuff(*ice, true)->GetTime(), 5.0f);
    EXPECT_EQ(BuffFactory::GetNewBuff(*Template(BuffType::ARMOR_UP, 1, 1), false)->buffType, BuffType::ARMOR_UP);
    // A kind the factory does not make yields null, so the result has to be checked before use.
    EXPECT_EQ(BuffFactory::GetNewBuff(Buff(BuffType::ARMOR_DOWN), false), nullptr);
    // The copy is released at the end of the statement, so the next call may hand out the same
    // object; the id must be new even then.
    const int a = BuffFactory::GetNewBuff(*stun, false)->id;
    const int b = BuffFactory::GetNewBuff(*stun, false)->id;
    EXPECT_EQ(b, a + 1);  // every copy a new id
}

TEST_F(BuffTest, ACopyNobodyHoldsIsReused) {
    const auto fire = Template(BuffType::FIRE, 0, 5.0f);
    // Only the address is kept, while the copy itself is released at once. That makes it free for
    // the next call, and the pointer is compared but never followed.
    Buff* first = BuffFactory::GetNewBuff(*fire, false).get();
    const auto second = BuffFactory::GetNewBuff(*fire, false);
    EXPECT_EQ(second.get(), first);
    // A reused copy must not carry over the state of its former life.
    EXPECT_FALSE(second->IsStarted());
    EXPECT_NE(BuffFactory::GetNewBuff(*fire, false).get(), first);  // held: a new one
}

TEST_F(BuffTest, ApplyingAKindAgainRefreshesItsTime) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team2);
    const int id = unit.ApplyBuff(Template(BuffType::STUN, 0, 2.0f));
    EXPECT_TRUE(unit.IsStun);
    Frames(30);
    // After 0.5 s the stun has 1.5 s left. The second one sets the time to 3 s instead of adding
    // to it, and gives back the id of the buff already there.
    EXPECT_EQ(unit.ApplyBuff(Template(BuffType::STUN, 0, 3.0f)), id);
    ASSERT_EQ(unit.AddedBuffes().size(), 1u);
    EXPECT_FLOAT_EQ(unit.AddedBuffes()[0]->GetTime(), 3.0f);
    unit.ApplyBuff(Template(BuffType::ICE, 30, 5.0f));
    unit.ApplyBuff(Template(BuffType::ICE, 30, 5.0f));
    EXPECT_EQ(unit.AddedBuffes().size(), 2u);
    EXPECT_FLOAT_EQ(unit.GetReduceAttackSpeed(), 30.0f);  // not stacked
    // Two frames more than the 5 s of ice, the longest buff on the unit.
    Frames(60 * 5 + 2);
    EXPECT_TRUE(unit.AddedBuffes().empty());
    EXPECT_FALSE(unit.IsStun);
    EXPECT_FLOAT_EQ(unit.GetReduceAttackSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(unit.Movement().slowRate, 0.0f);
}

TEST_F(BuffTest, FireAndPoisonTickCounts) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team2, BigNumber(100000));
    auto fire = Template(BuffType::FIRE, 0, 5.0f);
    // The cast holds because the factory builds FIRE and POISON templates as DamageOverTimeBuff;
    // it would be invalid for a kind made as another class.
    static_cast<DamageOverTimeBuff&>(*fire).damageOverTime = BigNumber(10);
    auto poison = Template(BuffType::POISON, 20, 5.0f);
    static_cast<DamageOverTimeBuff&>(*poison).damageOverTime = BigNumber(7);
    unit.ApplyBuff(fire);
    unit.ApplyBuff(poison);
    EXPECT_FLOAT_EQ(unit.GetReduceOutDamage(), 20.0f);
    Frames(60 * 6);
    const int fireTicks = Ticks(DamageType::FIRE);
    // A tick every 0.5 s over 5 s makes 10 ticks, and poison at one a second makes 5. The extra
    // one allowed covers a tick falling on the edge of the duration.
    EXPECT_GE(fireTicks, 10);
    EXPECT_LE(fireTicks, 11);
    EXPECT_GE(Ticks(DamageType::POISON), 5);
    EXPECT_LE(Ticks(DamageType::POISON), 6);
    EXPECT_FLOAT_EQ(unit.GetReduceOutDamage(), 0.0f);
    // Ties the texts to the damage really dealt: 10 fire and 5 poison ticks, for example, must
    // cost 10 * 10 + 7 * 5 = 135 hit points.
    EXPECT_TRUE(SameAmount(BigNumber(100000) - unit.GetHp(), BigNumber(10 * fireTicks + 7 * Ticks(DamageType::POISON))));
}

TEST_F(BuffTest, TheLastWordIsDealtOnceAsASkillHitOnItsCarrier) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team2, BigNumber(1000));
    auto ice = Template(BuffType::ICE, 10, 0.5f);
    ice->lastWordDamage = BigNumber(300);
    unit.ApplyBuff(ice);
    unit.ApplyBuff(Template(BuffType::TIME_UP, 10, 0.5f));  // no last word
    // One second, twice the duration of both buffs, so a last word dealt again after the end would
    // show as well.
    Frames(60);
    EXPECT_TRUE(SameAmount(unit.GetHp(), BigNumber(700)));
    EXPECT_EQ(Ticks(DamageType::SKILL), 1);
}

TEST_F(BuffTest, ALethalLastWordEndsItsBuffOnceAndTheRespawnedUnitIsClean) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team2, BigNumber(100));
    auto ice = Template(BuffType::ICE, 40, 0.5f);
    // 500 against 100 hit points: the unit dies while the ice is ending, and the death itself ends
    // the unit's buffs. Undoing the ice in both places would leave the reduced attack speed at -40
    // instead of 0.
    ice->lastWordDamage = BigNumber(500);
    auto poison = Template(BuffType::POISON, 25, 5.0f);
    static_cast<DamageOverTimeBuff&>(*poison).damageOverTime = BigNumber(1);
    unit.ApplyBuff(ice);
    unit.ApplyBuff(poison);
    unit.ApplyBuff(Template(BuffType::ATTACK_SPEED, 50, 5.0f));
    Frames(60);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_TRUE(unit.AddedBuffes().empty());
    // Every change undone exactly once: nothing is left over for the next life.
    EXPECT_FLOAT_EQ(unit.GetReduceAttackSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(unit.Movement().slowRate, 0.0f);
    EXPECT_FLOAT_EQ(unit.GetReduceOutDamage(), 0.0f);
    EXPECT_FLOAT_EQ(unit.GetBonusAttackSpeed(), 0.0f);
    // A unit reused after death gets its full hit points back and must not inherit any change from
    // its buffs.
    unit.Reset();
    EXPECT_TRUE(SameAmount(unit.GetHp(), BigNumber(100)));
    EXPECT_FALSE(unit.IsDead());
    EXPECT_FLOAT_EQ(unit.GetReduceAttackSpeed(), 0.0f);
}

TEST_F(BuffTest, ALethalTickEndsTheBuffsOnce) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team2, BigNumber(5));
    auto poison = Template(BuffType::POISON, 25, 5.0f);
    static_cast<DamageOverTimeBuff&>(*poison).damageOverTime = BigNumber(10);
    unit.ApplyBuff(Template(BuffType::ARMOR_UP, 30, 5.0f));
    // Poison stands between two other buffs, so the death it causes clears the list from the
    // middle, with one buff before it and one after.
    unit.ApplyBuff(poison);
    unit.ApplyBuff(Template(BuffType::ATTACK, 15, 5.0f));
    // Two frames are enough because the first tick comes right after the buff starts, and 10
    // damage exceeds the 5 hit points.
    Frames(2);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_TRUE(unit.AddedBuffes().empty());
    EXPECT_FLOAT_EQ(unit.GetReduceOutDamage(), 0.0f);
    EXPECT_FLOAT_EQ(unit.GetReduceInDamage(), 0.0f);
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), 0.0f);
}

TEST_F(BuffTest, ResetEndsBuffsWithoutTheirLastWords) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team2, BigNumber(1000));
    auto silence = Template(BuffType::SILENCE, 0, 5.0f);
    silence->lastWordDamage = BigNumber(400);
    unit.ApplyBuff(silence);
    unit.ApplyBuff(Template(BuffType::TIME_UP, 20, 6.0f));
    EXPECT_TRUE(unit.IsSilence);
    EXPECT_FLOAT_EQ(unit.GetBonusCooldownTime(), 20.0f);
    // Both buffs still have time left. Ending them this way takes back their changes but deals no
    // damage, so the 400 of the last word must show neither in the hit points nor as a text.
    unit.Reset();
    EXPECT_TRUE(unit.AddedBuffes().empty());
    EXPECT_FALSE(unit.IsSilence);
    EXPECT_FLOAT_EQ(unit.GetBonusCooldownTime(), 0.0f);
    EXPECT_TRUE(SameAmount(unit.GetHp(), BigNumber(1000)));
    EXPECT_EQ(Ticks(DamageType::SKILL), 0);
}

TEST_F(BuffTest, KindsChangeTheirStatsAndShowTheirMarkers) {
    // Only this marker is examined as an object, so only its template is registered here; the
    // others are checked by name.
    host::Templates::Register("Effect_AttackUp", [](host::GameObject& root) { root.AddComponent<EffectBind>(); });
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    host::GameObject& head = host::GameObject::Create("Head", &unit.transform());
    head.transform().SetPosition({0, 2, 0});
    unit.m_HeadPoint = &head.transform();
    unit.ApplyBuff(Template(BuffType::ATTACK, 15, 6.0f));
    unit.ApplyBuff(Template(BuffType::SHIELD, 250, 4.0f));
    unit.ApplyBuff(Template(BuffType::DISARM, 0, 2.0f));
    // With a duration of 0 the knock-back is over at once, and it adds no marker to the list of
    // effects.
    unit.ApplyBuff(Template(BuffType::KNOCK_BACK, 3, 0.0f));
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), 15.0f);
    EXPECT_TRUE(SameAmount(unit.GetShield(), BigNumber(250)));
    EXPECT_TRUE(unit.IsDisarm);
    // Markers appear in the order the buffs were applied.
    EXPECT_EQ(director.effects,
              (std::vector<std::string>{"Effect_AttackUp", "Effect_HB01_Shield", "Effect_Disarm"}));
    // The reference is used only before the unit dies, since its death empties the list.
    Buff& attack = *unit.AddedBuffes()[0];
    ASSERT_NE(attack.effect.Get(), nullptr);
    auto* marker = dynamic_cast<EffectBind*>(attack.effect.Get());
    ASSERT_NE(marker, nullptr);
    // The marker outlasts its buff by half a second: 6 + 0.5.
    EXPECT_FLOAT_EQ(marker->LifeTime(), 6.5f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(marker->transform().position().y, 2.5f);  // bound to the head point, half a unit up
    EXPECT_EQ(unit.AddedBuffes().size(), 3u);  // the knock-back ended at the next buff run
    unit.Dead();
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), 0.0f);
    EXPECT_FALSE(unit.IsDisarm);
    EXPECT_EQ(unit.GetShield(), BigNumber(250));  // the shield points stay with the unit
    EXPECT_FALSE(marker->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace quintet::testing
