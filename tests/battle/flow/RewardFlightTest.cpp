/*
 * Tests the small moving things of the battle screen: single flights, bursts of reward icons and
 * floating numbers. Time is advanced frame by frame, and each flight is checked shortly before and
 * shortly after its one second is over. Reward bursts are judged by the messages their icons raise
 * on arrival and by the pool counts, which must return to zero. Objects that did not come from a
 * pool are destroyed at the end instead, so tests watch them through a handle.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/Flyer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/UIDamagedEffect.h"
#include "battle/flow/UIEffectHealPoint.h"
#include "battle/flow/UIEffectLevelUp.h"
#include "battle/flow/UIGoldEffect.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/ItemPackage.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/render/SpriteRenderer.h"
#include "host/resources/Templates.h"
#include "host/ui/WorldText.h"

using namespace quintet;

namespace {

constexpr int kFramesPerSecond = 60;

// Copies of a pool that are out of it now.
int Out(std::string_view pool) {
    // Made minus inactive gives the copies in use: ten made and seven resting means three are out.
    // A pool that is not listed counts as 0.
    for (const SimplePool::PoolSize& size : SimplePool::Sizes())
        if (size.name == pool) return size.made - size.inactive;
    return 0;
}

void RunSeconds(host::Engine& engine, double seconds) {
    // Adding a half rounds to the nearest frame, so 0.9 seconds gives 54 frames even if the
    // product falls just short of it.
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond + 0.5); ++i) engine.RunFrame();
}

TEST(FlyerTest, AFlightEndsAfterOneSecondNearItsPointAndCallsBackOnce) {
    host::Engine engine;
    host::GameObject& icon = host::GameObject::Create("Icon");
    icon.transform().SetPosition({0, 0, 0});
    Flyer& flyer = icon.AddComponent<Flyer>();
    int calls = 0;
    flyer.FlyToTargetOneSide(host::Vector3{10, 0, 0}, [&] { ++calls; }, false, 1, 0.5f);
    // The handle can still be asked after the icon is gone, when the plain reference may no longer
    // be used.
    const host::Ref<host::GameObject> handle(icon);

    RunSeconds(engine, 0.9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(handle.IsAlive());
    const float nearlyThere = icon.transform().position().x;
    // After 54 of 60 frames the icon is within half a unit of its goal but has not reached it.
    EXPECT_GT(nearlyThere, 9.5f);
    EXPECT_LT(nearlyThere, 10.0f);

    // Twelve more frames make 1.1 seconds in all, just past the end of the flight.
    RunSeconds(engine, 0.2);
    EXPECT_EQ(calls, 1);
    // Not from a pool: the flight's end takes it away.
    EXPECT_FALSE(handle.IsAlive());
    // A further second shows that the callback is not repeated.
    RunSeconds(engine, 1.0);
    EXPECT_EQ(calls, 1);
}

TEST(FlyerTest, AFlightFollowsAMovingTargetInItsOwnPlaneAndSkipsAnEmptyCallback) {
    host::Engine engine;
    host::GameObject& target = host::GameObject::Create("Counter");
    target.transform().SetPosition({4, 0, 7});
    host::GameObject& icon = host::GameObject::Create("Icon");
    icon.transform().SetPosition({0, 0, 2});
    icon.AddComponent<Flyer>().FlyToTargetOneSide(target.transform(), {}, false, -1, 0.5f);

    RunSeconds(engine, 0.5);
    // Halfway through, the target jumps to the other side, so the icon ends at a negative x only
    // if the flight reads the target's position again as it goes.
    target.transform().SetPosition({-4, 3, 7});
    RunSeconds(engine, 0.45);
    EXPECT_LT(icon.transform().position().x, 0.0f);
    EXPECT_GT(icon.transform().position().y, 2.0f);
    // The target lies at z 7, but the icon keeps its own depth of 2.
    EXPECT_FLOAT_EQ(icon.transform().position().z, 2.0f);
    RunSeconds(engine, 0.2);  // the empty callback at the end is skipped without harm
}

// The shell with the two flight templates and a listener counting the arrivals.
class BlowRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Templates::Register("FlyingReward", [](host::GameObject& root) {
            root.AddComponent<host::SpriteRenderer>();
            root.AddComponent<Flyer>();
        });
        // An empty object is enough for the burst, since the tests only count how many copies are
        // out.
        host::Templates::Register("Effect_Reward", [](host::GameObject&) {});
        auto& bus = host::GameObject::Create("EventManager").AddComponent<EventManager>();
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        m_Prefabs->m_IngameObjectPrefabs = {host::Templates::Find("FlyingReward"),
                                            host::Templates::Find("Effect_Reward")};
        m_Prefabs->InitPrefab();
        m_Shell = &host::GameObject::Create("GameManager").AddComponent<GameManager>();
        // Each arriving icon raises the message it was given, so this counter equals the number of
        // icons that landed. The event manager itself serves as the owner of the listener.
        EventManager::StartListening(Messages::UpdateGold, bus, [this] { ++m_Arrived; });
    }

    host::Engine m_Engine;
    PrefabManager* m_Prefabs = nullptr;
    GameManager* m_Shell = nullptr;
    int m_Arrived = 0;
};

TEST_F(BlowRewardTest, IconCountsFollowTheAmountAndEachArrivalRaisesTheMessage) {
    // Up to the limit of ten there is one icon for each unit; an amount of 0 still sends one, and
    // 50 is held to ten.
    const struct {
        int amount;
        int icons;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {50, 10}};
    for (const auto& c : cases) {
        m_Arrived = 0;
        m_Shell->BlowReward(host::Sprite("coin"), c.amount, {0, 0, 0}, host::Vector3{3, 5, 0},
                            std::string(Messages::UpdateGold));
        // This early every icon must still be on its way.
        RunSeconds(m_Engine, 0.1);
        EXPECT_EQ(m_Arrived, 0) << c.amount;
        RunSeconds(m_Engine, 1.2);
        EXPECT_EQ(m_Arrived, c.icons) << c.amount;
        // Catches icons that would arrive late or raise the message twice.
        RunSeconds(m_Engine, 1.0);
        EXPECT_EQ(m_Arrived, c.icons) << c.amount;
        // Every icon and the burst are back in their pools.
        EXPECT_EQ(Out("FlyingReward"), 0) << c.amount;
        EXPECT_EQ(Out("Effect_Reward"), 0) << c.amount;
    }
}

TEST_F(BlowRewardTest, AGoldPackageAlwaysFliesTenOneByOneAndOtherPackagesTheirAmount) {
    host::GameObject& counter = host::GameObject::Create("Counter");
    // Neither the amount of 3 nor the absent target changes the result: gold sends ten icons and
    // all of them arrive.
    m_Shell->BlowReward(ItemPackage(Item::GOLD, 3), 3, {0, 0, 0}, nullptr, std::string(Messages::UpdateGold));
    // The moving-target form lets the icons go 0.025 to 0.05 s apart.
    RunSeconds(m_Engine, 0.15);
    // At the shortest gap, 0.15 seconds hold six gaps, so about seven icons can have left; all ten
    // being out would mean they went together.
    EXPECT_GE(Out("FlyingReward"), 1);
    EXPECT_LT(Out("FlyingReward"), 10);
    // Nine gaps of at most 0.05 seconds and a flight of one second come to about 1.5 seconds, well
    // inside this wait.
    RunSeconds(m_Engine, 2.0);
    EXPECT_EQ(m_Arrived, 10);

    m_Arrived = 0;
    m_Shell->BlowReward(ItemPackage(Item::ESSENCE, 40), 40, {0, 0, 0}, &counter.transform(),
                        std::string(Messages::UpdateGold));
    RunSeconds(m_Engine, 2.5);
    EXPECT_EQ(m_Arrived, 10);  // 40 is held to 20, then to the ten icons a flight flies at most
}

TEST(FloatingNumbersTest, TextsFollowTheirRulesAndTheAnimationEndReturnsThemToThePool) {
    host::Engine engine;
    host::GameObject& damaged = host::GameObject::Create("Damaged");
    auto& damage = damaged.AddComponent<UIDamagedEffect>();
    damage.m_DamageNumber = &damaged.AddComponent<host::FloatingNumber>();
    host::GameObject& healed = host::GameObject::Create("Healed");
    auto& heal = healed.AddComponent<UIEffectHealPoint>();
    heal.m_TextHealPoint = &healed.AddComponent<host::WorldText>();
    host::GameObject& gained = host::GameObject::Create("Gained");
    auto& gold = gained.AddComponent<UIGoldEffect>();
    gold.m_TextGoldEarn = &gained.AddComponent<host::WorldText>();

    // The gold text uses the short form and the other two the full one. The amounts 250 and 1500
    // read the same in both, so only 123456 tells the forms apart.
    const struct {
        BigNumber amount;
        std::string full;
        std::string shortText;
    } cases[] = {{BigNumber(250), "250", "250"}, {BigNumber(1500), "1.5K", "1.5K"},
                 {BigNumber(123456), BigNumber(123456).ToString(1000), "123K"}};
    for (const auto& c : cases) {
        damage.SetDamage(c.amount);
        // Set after the amount on purpose: the text checked below must survive the change of kind.
        damage.SetDamageType(DamageType::CRIT);  // every kind looks the same
        heal.SetHealPoint(c.amount);
        gold.SetGold(c.amount);
        EXPECT_EQ(damage.m_DamageNumber->text, "-" + c.full);
        EXPECT_EQ(heal.m_TextHealPoint->text, "+" + c.full);
        EXPECT_EQ(gold.m_TextGoldEarn->text, "+" + c.shortText);
    }

    // Outside a pool the end of the animation takes the number away.
    const host::Ref<host::GameObject> handle(gained);
    // Called by hand in place of the animation's last event.
    gold.OnEffectDone();
    EXPECT_FALSE(handle.IsAlive());
}

}  // namespace
