/*
 * Checks the visuals and helpers attached to battle units: health and status bars, pooled effects,
 * a lightning line, shield points and a second collider. The fixture registers bare templates and
 * fills the prefab and sprite managers, so units can spawn their bars without authored assets.
 * Bars read their unit when a frame runs, so a test changes the unit, runs a frame and then looks
 * at the images. Bars and effects return to a pool when they end, which is why the tests look for
 * inactive objects rather than destroyed ones.
 */
#include "battle/units/InGameHealthBar.h"

#include "UnitFixture.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/CharacterTriggerCollision.h"
#include "battle/units/Effect.h"
#include "battle/units/EffectBind.h"
#include "battle/units/ShieldPoint.h"
#include "battle/units/ThunderEffect.h"
#include "battle/units/UIStatusBar.h"
#include "battle/units/UnitsDebugLog.h"
#include "core/PrefabManager.h"
#include "core/SpriteManager.h"
#include "host/log/LogCapture.h"
#include "host/render/LineRenderer.h"
#include "host/ui/Graphic.h"

namespace quintet::testing {
namespace {

class BarsAndEffectsTest : public UnitFixture {
protected:
    // The order matters: the templates must be registered before Find can hand them to the prefab
    // manager, and both managers get their lists before their Init call.
    BarsAndEffectsTest() {
        host::Templates::Register("PrefabHealthBar", [](host::GameObject& root) {
            auto& bar = root.AddComponent<InGameHealthBar>();
            bar.m_UIHp = &host::GameObject::Create("Hp", &root.transform()).AddComponent<host::Image>();
            bar.m_UIShield = &host::GameObject::Create("Shield", &root.transform()).AddComponent<host::Image>();
            // One image serves both roles here, so the team's sprite and the fill for the hit
            // points are read from the same object.
            bar.m_HealthBar = bar.m_UIHp;
            // The first sprite goes to Team1 and the second to Team2.
            bar.m_Sprites = {"bar-hero", "bar-enemy"};
        });
        host::Templates::Register("UIStatusBar", [](host::GameObject& root) {
            auto& bar = root.AddComponent<UIStatusBar>();
            for (int i = 0; i < 3; ++i)
                bar.m_ImageStatus.push_back(&host::GameObject::Create("Icon", &root.transform()).AddComponent<host::Image>());
        });
        host::Templates::Register("Effect_Plain", [](host::GameObject& root) { root.AddComponent<Effect>(); });
        host::Templates::Register("Effect_Bound", [](host::GameObject& root) { root.AddComponent<EffectBind>(); });
        prefabs = &host::GameObject::Create("Prefabs").AddComponent<PrefabManager>();
        prefabs->m_IngameObjectPrefabs = {host::Templates::Find("PrefabHealthBar"), host::Templates::Find("UIStatusBar")};
        prefabs->InitPrefab();
        sprites = &host::GameObject::Create("Sprites").AddComponent<SpriteManager>();
        // Only these two kinds have an icon; the status bar test relies on ARMOR_UP having none.
        sprites->m_BuffMiniSprites = {{BuffType::STUN, host::Sprite("icon-stun")}, {BuffType::ICE, host::Sprite("icon-ice")}};
        sprites->InitSprite();
    }
    // Puts a head point two units above the unit for its bars to follow, and returns the same unit
    // so that the call can wrap MakeUnit.
    ScriptedUnit& WithHead(ScriptedUnit& unit) {
        host::GameObject& head = host::GameObject::Create("Head", &unit.transform());
        head.transform().SetPosition(unit.transform().position() + host::Vector3{0, 2, 0});
        unit.m_HeadPoint = &head.transform();
        return unit;
    }

    PrefabManager* prefabs = nullptr;
    SpriteManager* sprites = nullptr;
};

TEST_F(BarsAndEffectsTest, TheBarShowsTheTeamTheHitPointsAndTheShield) {
    ScriptedUnit& hero = WithHead(MakeUnit(IngameTeam::Team1, BigNumber(1000), {1, 0, 0}));
    ScriptedUnit& enemy = MakeUnit(IngameTeam::Team2);
    hero.InitHealthBar();
    enemy.InitHealthBar();
    InGameHealthBar* bar = hero.HealthBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_HealthBar->sprite, "bar-hero");
    EXPECT_EQ(enemy.HealthBar()->m_HealthBar->sprite, "bar-enemy");
    EXPECT_EQ(bar->Owner(), &hero);
    // 1000 - 250 leaves 750 hit points, a fill of 0.75.
    hero.OnDamaged(BigNumber(250), HitBy(nullptr, DamageType::SKILL));
    engine.RunFrame();
    EXPECT_FLOAT_EQ(bar->m_UIHp->fillAmount, 0.75f);
    // The head is at height 2 and the bar sits 0.25 above it; x comes from the unit's own place at
    // 1.
    EXPECT_FLOAT_EQ(bar->transform().position().y, 2.25f);
    EXPECT_FLOAT_EQ(bar->transform().position().x, 1.0f);
    // Without shield points the shield image is hidden altogether, not just drawn empty.
    EXPECT_FALSE(bar->m_UIShield->gameObject().activeSelf());
    hero.AddShield(BigNumber(100));
    engine.RunFrame();
    EXPECT_TRUE(bar->m_UIShield->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->m_UIShield->fillAmount, 1.0f);
    hero.OnDamaged(BigNumber(100), HitBy(nullptr, DamageType::SKILL));
    engine.RunFrame();
    EXPECT_FALSE(bar->m_UIShield->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->m_UIHp->fillAmount, 0.75f);  // the shield took it all
}

TEST_F(BarsAndEffectsTest, TheBarRedrawsOnlyOnChangeAndAlwaysWhenSpawnedAgain) {
    // A redraw can only be counted through its debug line, and that is written only while this
    // switch is on.
    UnitsDebugLog::SetEnabled(true);
    host::LogCapture log;
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(1000));
    hero.InitHealthBar();
    // Counts over the whole log each time, so the numbers below are running totals: 1 for the
    // first drawing, 2 after the hit, 3 after the bar changes owner.
    const auto redraws = [&] {
        int n = 0;
        for (const auto& entry : log.Entries()) n += entry.text.find(" Update hp ") != std::string::npos ? 1 : 0;
        return n;
    };
    engine.RunFrames(5);
    EXPECT_EQ(redraws(), 1);
    hero.OnDamaged(BigNumber(1), HitBy(nullptr, DamageType::SKILL));
    // Five frames pass but only one redraw is added, because the hit points changed once.
    engine.RunFrames(5);
    EXPECT_EQ(redraws(), 2);
    // The pointer stays usable after the death because the pool switches the bar off instead of
    // destroying it.
    InGameHealthBar* bar = hero.HealthBar();
    hero.Dead();  // the bar goes back to its pool
    EXPECT_EQ(hero.HealthBar(), nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    ScriptedUnit& next = MakeUnit(IngameTeam::Team2, BigNumber(1000));
    next.InitHealthBar();
    ASSERT_EQ(next.HealthBar(), bar);  // the same bar, redrawn for its new owner
    engine.RunFrame();
    EXPECT_EQ(redraws(), 3);
    EXPECT_FLOAT_EQ(bar->m_UIHp->fillAmount, 1.0f);
    EXPECT_EQ(bar->m_HealthBar->sprite, "bar-enemy");
}

// A bar is drawn in these frames just as in the test above, but the switch has not been turned on,
// so the log must stay empty.
TEST_F(BarsAndEffectsTest, TheDebugLineIsOffByDefault) {
    host::LogCapture log;
    MakeUnit(IngameTeam::Team1).InitHealthBar();
    engine.RunFrames(2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BarsAndEffectsTest, TheStatusBarShowsTheRunningBuffsAndLeavesWithItsUnit) {
    ScriptedUnit& hero = WithHead(MakeUnit(IngameTeam::Team1));
    auto stun = BuffFactory::MakeTemplate(BuffType::STUN);
    stun->m_AffectedTime = 5;
    auto armor = BuffFactory::MakeTemplate(BuffType::ARMOR_UP);
    armor->m_AffectedTime = 5;
    // Armour goes on first, so it takes the first place in the status list and stun the second.
    // Slots follow that list, so a kind without an icon leaves its slot hidden instead of moving
    // the others up.
    hero.ApplyBuff(armor);
    hero.ApplyBuff(stun);
    engine.RunFrame();
    UIStatusBar* bar = hero.StatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Owner(), &hero);
    EXPECT_EQ(hero.Status(), (std::vector<BuffType>{BuffType::ARMOR_UP, BuffType::STUN}));
    EXPECT_FALSE(bar->m_ImageStatus[0]->gameObject().activeSelf());  // no icon for armour up
    EXPECT_TRUE(bar->m_ImageStatus[1]->gameObject().activeSelf());
    EXPECT_EQ(bar->m_ImageStatus[1]->sprite, "icon-stun");
    EXPECT_FALSE(bar->m_ImageStatus[2]->gameObject().activeSelf());
    engine.RunFrame();  // a bar spawned in a frame's update follows from the next
    // The bar follows the head point at 2 with an offset of 0.37.
    EXPECT_FLOAT_EQ(bar->transform().position().y, 2.37f);
    // Empties the hit points directly, without a hit or a call to Dead, so the bar has to notice
    // by itself on the next frame.
    hero.SetHp(BigNumber());
    engine.RunFrame();
    EXPECT_EQ(hero.StatusBar(), nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(BarsAndEffectsTest, EffectLifetimes) {
    host::GameObject* set = SimplePool::Spawn(*host::Templates::Find("Effect_Plain"), {}, {});
    set->GetComponent<Effect>()->Setup(0.8f);
    host::GameObject* plain = SimplePool::Spawn(*host::Templates::Find("Effect_Plain"), {}, {});
    // 0.8 s are 48 frames, so at 47 the effect is still there and at 49 it is gone.
    engine.RunFrames(47);
    EXPECT_TRUE(set->activeSelf());
    engine.RunFrames(2);
    EXPECT_FALSE(set->activeSelf());  // 0.8 s
    EXPECT_TRUE(plain->activeSelf());
    // 47 + 2 + 45 = 94 frames, past the 90 that make up the default 1.5 s.
    engine.RunFrames(45);
    EXPECT_FALSE(plain->activeSelf());  // 1.5 s from its enabling
    // Both earlier copies are back in the pool and one of them was set to 0.8 s; a new spawn must
    // still report the default.
    host::GameObject* again = SimplePool::Spawn(*host::Templates::Find("Effect_Plain"), {}, {});
    EXPECT_FLOAT_EQ(again->GetComponent<Effect>()->LifeTime(), 1.5f);
}

TEST_F(BarsAndEffectsTest, ABoundEffectFollowsItsOwnerAndLeavesWhenItDies) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(10), {3, 1, 0});
    host::GameObject* marker = SimplePool::Spawn(*host::Templates::Find("Effect_Bound"), {}, {});
    auto* bind = marker->GetComponent<EffectBind>();
    // The two links do different work: the binding point gives the position, and the owner's death
    // ends the effect.
    bind->SetOwner(&hero);
    bind->SetBindingPoint(&hero.transform());
    bind->m_Offset = {0, 0.5f, 0};
    // 200 frames are 3.3 s, more than twice the 1.5 s an unbound effect lasts.
    engine.RunFrames(200);  // no countdown while bound
    EXPECT_TRUE(marker->activeSelf());
    // The unit's height of 1 plus the offset of 0.5.
    EXPECT_FLOAT_EQ(marker->transform().position().y, 1.5f);
    hero.SetHp(BigNumber());
    engine.RunFrame();
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(BarsAndEffectsTest, TheLightningSpansItsPointsAndNeverRepeatsAFrame) {
    host::GameObject& root = host::GameObject::Create("Thunder");
    auto& thunder = root.AddComponent<ThunderEffect>();
    thunder.m_StartObject = &host::GameObject::Create("Start", &root.transform());
    thunder.m_EndObject = &host::GameObject::Create("End", &root.transform());
    thunder.m_LineObject = &host::GameObject::Create("Line", &root.transform());
    thunder.m_LineRenderer = &thunder.m_LineObject->AddComponent<host::LineRenderer>();
    thunder.m_SpriteList = {"bolt-1", "bolt-2", "bolt-3"};
    thunder.Setup({0, 0, 0}, {0, 2, 0});
    // The end lies straight above the start, so the line turns by 90 degrees. Its scale is the
    // distance of 2 times 100 over 350, about 0.571, and it is centred between the points at
    // height 1.
    EXPECT_NEAR(thunder.m_LineObject->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(thunder.m_LineObject->transform().localScale().x, 200.0f / 350.0f, 1e-5f);
    EXPECT_FLOAT_EQ(thunder.m_LineObject->transform().position().y, 1.0f);
    EXPECT_EQ(thunder.m_LineRenderer->sortingLayerName, "Effect");
    EXPECT_EQ(thunder.m_LineRenderer->sortingOrder, 5);
    thunder.Setup({0, 0, 0}, {-2, 0, 0});
    EXPECT_NEAR(thunder.m_LineObject->transform().eulerAngles().z, 180.0f, 1e-3f);  // turned -180
    // Starts from the index left by Setup, so the first change counted is one made by a frame.
    int last = thunder.CurrentIndex();
    int changes = 0;
    // 120 frames are 2 s, which has room for 40 changes at one per 0.05 s. A repeated index would
    // not be counted, so repeats would pull the total below 35; the gap up to 40 allows for
    // rounding.
    for (int i = 0; i < 120; ++i) {
        engine.RunFrame();
        if (thunder.CurrentIndex() != last) ++changes;
        EXPECT_EQ(thunder.m_LineRenderer->material().mainTexture().name(),
                  thunder.m_SpriteList[static_cast<std::size_t>(thunder.CurrentIndex())]);
        last = thunder.CurrentIndex();
    }
    EXPECT_GE(changes, 35);  // a new frame every 0.05 s, each different from the one before
    // The second point of the line must still sit on the end object after the run.
    EXPECT_EQ(thunder.m_LineRenderer->GetPosition(1).x, thunder.m_EndObject->transform().position().x);
}

// The shield absorbs up to its points: left is the damage that passes through, and point is what
// remains, which may go below zero. A hit of 70 on 50 points lets 20 through and leaves -20; a hit
// of exactly 50 lets nothing through but still uses the shield up.
struct ConsumeCase {
    int shield, amount, left, point;
    bool removed;
};

TEST_F(BarsAndEffectsTest, ShieldPointsConsume) {
    const ConsumeCase cases[] = {{50, 70, 20, -20, true}, {50, 30, 0, 20, false}, {50, 50, 0, 0, true}};
    for (const ConsumeCase& c : cases) {
        ShieldPoint shield;
        shield.Init(BigNumber(c.shield));
        EXPECT_TRUE(SameAmount(shield.Consume(BigNumber(c.amount)), BigNumber(c.left)));
        EXPECT_TRUE(SameAmount(shield.point, BigNumber(c.point)));
        EXPECT_EQ(shield.IsGoodToRemove(), c.removed);
    }
    ShieldPoint timed;
    timed.Init(BigNumber(10));
    // Ten points are untouched, so it is the elapsed time alone that makes the shield removable.
    timed.Update(4.0f);
    EXPECT_TRUE(timed.IsGoodToRemove());
}

TEST_F(BarsAndEffectsTest, ASecondColliderStandsForItsHero) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(100));
    hero.RegisterInScene();
    auto& stand = host::GameObject::Create("Trigger", &hero.transform()).AddComponent<CharacterTriggerCollision>();
    stand.m_Character = &hero;
    EXPECT_EQ(stand.GetID(), hero.id);
    // The stand has no hit points of its own; the hit goes to the hero, 100 - 30 = 70.
    stand.OnHit(BigNumber(30), {}, HitBy(nullptr, DamageType::SKILL));
    EXPECT_TRUE(SameAmount(hero.GetHp(), BigNumber(70)));
    auto ice = BuffFactory::MakeTemplate(BuffType::ICE);
    ice->m_AffectedTime = 1;
    // The id returned is that of the buff now held by the hero, so a caller can use it as if it
    // had asked the hero directly.
    const int id = stand.ApplyBuff(ice);
    ASSERT_EQ(hero.AddedBuffes().size(), 1u);
    EXPECT_EQ(id, hero.AddedBuffes()[0]->id);
    EXPECT_FALSE(stand.IsDead());
}

}  // namespace
}  // namespace quintet::testing
