/*
 * Plays taps and pickups through the running engine and checks their effect on enemy health and on
 * the player's gold. A press is queued at the screen point of a world position, and the next frame
 * delivers it to the tap control, which strikes the nearest enemy if its conditions hold. Coins
 * and item cards go from lying to flying to credited, driven by time, by the item manager or by a
 * message. Waits are counted in frames of a sixtieth of a second. The fixture builds the managers,
 * camera and profile these components rely on, so they exist before a test body starts.
 */
#include "FiringFixture.h"
#include "battle/units/EquipItemDrop.h"
#include "battle/units/ItemGoldDrop.h"
#include "battle/units/ItemManager.h"
#include "battle/units/PickupAnchors.h"
#include "battle/units/TapControl.h"
#include "battle/units/ThunderEffect.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/media/Camera.h"
#include "host/ui/ScreenCentrePanel.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet::testing {
namespace {

// Adds to the firing set-up what taps and pickups need: the event, data, profile and item
// managers, and a camera to turn world points into presses.
class TapAndPickupTest : public FiringFixture {
protected:
    TapAndPickupTest() {
        // Switched off before the managers are created, so that their start-up output is silenced
        // too.
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        host::GameObject& cam = host::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        // Set back along z, so that the units and coins at z 0 lie in front of the camera and have
        // a screen point.
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<host::Camera>();
        // Taken after the profile manager has been added, since that is where the profile comes
        // from.
        profile = ProfileManager::MyProfile();
        host::GameObject::Create("Items").AddComponent<ItemManager>();
    }
    // The console switch is global; left off, it would silence the tests that follow.
    ~TapAndPickupTest() override { host::Log::SetConsoleEnabled(true); }

    // Builds a control with the objects it refers to filled in before a frame runs. The line
    // effect is left unset here, and the test that checks it adds its own.
    TapControl& Taps() {
        host::GameObject& root = host::GameObject::Create("TapControl");
        TapControl& tap = root.AddComponent<TapControl>();
        tap.m_MainCamera = camera;
        tap.m_LightningBall = &host::GameObject::Create("Ball");
        tap.m_TextTapTutorial = &host::GameObject::Create("Hint");
        return tap;
    }
    // A press at the screen point of the world point.
    void Press(host::Vector3 world) {
        // Going through the camera lets a test name world positions. Nothing is struck yet: the
        // tap waits in the input queue until the next frame.
        const host::Vector3 screen = camera->WorldToScreenPoint(world);
        host::Input::QueueTap({screen.x, screen.y});
    }
    // A lying coin with its body and collider added ahead of the drop component. Setup gives it
    // its gold, and no frame has passed when it is returned.
    static ItemGoldDrop& Coin(host::Vector3 at, BigNumber gold) {
        host::GameObject& coin = host::GameObject::Create("GoldDrop");
        coin.transform().SetPosition(at);
        coin.AddComponent<host::Rigidbody2D>();
        coin.AddComponent<host::CircleCollider2D>().radius = 0.15f;
        ItemGoldDrop& drop = coin.AddComponent<ItemGoldDrop>();
        drop.Setup(gold);
        return drop;
    }

    host::Camera* camera = nullptr;
    PlayerProfile* profile = nullptr;
};

// One enemy receives presses in different states, and its health tells how many of them became
// strikes.
TEST_F(TapAndPickupTest, TapsStrikeTheNearestEnemyOnlyInCombatOneAtATime) {
    ASSERT_NE(profile, nullptr);
    ScriptedUnit& enemy = Fighter(IngameTeam::Team2, {2, 0, 0});
    TapControl& tap = Taps();
    const BigNumber tapDamage = profile->GetTapDamage();
    // With a tap damage of zero the health checks below could not tell a strike from none.
    ASSERT_GT(tapDamage, BigNumber());
    const BigNumber full = enemy.m_HP;

    // Not in combat: the press strikes nothing.
    tap.IsActive = false;
    Press({2, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(enemy.m_HP, full);

    // The press of the frame the fight starts in is the roll's, not a strike.
    tap.IsActive = true;
    Press({2, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(enemy.m_HP, full);
    EXPECT_TRUE(tap.IsReady);

    // The press lands beside the enemy at (2, 0), not on it: the strike goes to the nearest enemy
    // and does not need to hit its shape.
    Press({2.5f, 1, 0});
    engine.RunFrame();
    EXPECT_TRUE(SameAmount(enemy.m_HP, full - tapDamage));
    EXPECT_FALSE(tap.IsReady);
    // Counts down from three with each strike, for the hint.
    EXPECT_EQ(tap.m_TapTime, 2);
    Press({2.5f, 1, 0});  // within 0.05 s of the last: ignored
    engine.RunFrame();
    EXPECT_TRUE(SameAmount(enemy.m_HP, full - tapDamage));
    // The lock of 0.05 s is 3 frames. With the ignored press, 5 frames have passed since the
    // strike.
    engine.RunFrames(4);
    EXPECT_TRUE(tap.IsReady);
    // Five frames between presses outlast the lock, so all three strike.
    for (int i = 0; i < 3; ++i) {
        Press({2.5f, 1, 0});
        engine.RunFrames(5);
    }
    EXPECT_TRUE(SameAmount(enemy.m_HP, full - tapDamage * BigNumber(4)));
    // Four strikes have landed but the count stands at 0, so it stops there and does not go
    // negative.
    EXPECT_EQ(tap.m_TapTime, 0);
    EXPECT_FALSE(tap.m_TextTapTutorial->activeSelf());  // the hint is gone after three taps
}

// A press in one situation and what must be seen in the frame that handles it. The strikes count
// the ball as well as the press, while readiness is lost through a press alone: the booster case
// over the interface has one strike and stays ready.
struct TapCase {
    PlayState state;  // the director makes the component active exactly in combat
    bool overInterface, booster;
    int strikes;  // in the frame of the press
    bool lineShown, ready, ball;
};

// Each case gets a new control, so readiness and timers start afresh; the enemy, the profile and
// the panel are shared and are put into the state of the case.
TEST_F(TapAndPickupTest, APressStrikesOnlyInCombatAndNeverThroughTheInterface) {
    const TapCase cases[] = {  // once on, the booster runs on: its cases come last
        {PlayState::COMBAT, false, false, 1, true, false, false},
        {PlayState::COMBAT, true, false, 0, false, true, false},
        {PlayState::WAIT, false, false, 0, false, true, false},
        {PlayState::START_ROLL, false, false, 0, false, true, false},
        {PlayState::COMBAT, false, true, 2, true, false, true},  // the ball strikes in the same frame
        {PlayState::COMBAT, true, true, 1, false, true, true},
        {PlayState::START_ROLL, false, true, 0, false, true, true},
    };
    // A HUD panel over the middle of the screen, where the enemy stands in the world.
    host::GameObject& panel = host::testing::ScreenCentrePanel();
    ScriptedUnit& enemy = Fighter(IngameTeam::Team2, {0, 0, 0});
    const BigNumber tapDamage = profile->GetTapDamage();
    for (const TapCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(c.state) << " over " << c.overInterface
                                          << " booster " << c.booster);
        // Ten minutes of booster, far longer than the cases that follow need.
        if (c.booster) profile->AcceptAutoTapBooster(600);
        TapControl& tap = Taps();
        tap.m_ThunderEffect2 = &host::GameObject::Create("Line2").AddComponent<ThunderEffect>();
        tap.m_ThunderEffect2->gameObject().SetActive(false);  // as the component's creation hides it
        // The control knows the state through this flag alone, so WAIT and START_ROLL must behave
        // alike.
        tap.IsActive = c.state == PlayState::COMBAT;
        // A press in the frame where combat begins does not strike, so that frame has to pass
        // before the press under test.
        engine.RunFrame();  // the component's first frame, and with the booster its first ball strike
        panel.SetActive(c.overInterface);
        Press(c.overInterface ? host::Vector3{0, 0, 0} : host::Vector3{3, 2, 0});
        // Read after the first frame, because the ball may already have struck in it.
        const BigNumber before = enemy.m_HP;
        // Makes the ball's next strike due at once. Otherwise its interval of 0.1 s would not have
        // run out and the measured frame would hold just the press.
        tap.m_AutoTapTime = 0.0f;
        engine.RunFrame();
        // With the booster and a free press the loss is twice the tap damage, one for the press
        // and one for the ball.
        EXPECT_NEAR((before - enemy.m_HP).ToFloat(), c.strikes * tapDamage.ToFloat(), 1e-3);
        EXPECT_EQ(tap.m_ThunderEffect2->gameObject().activeSelf(), c.lineShown);
        EXPECT_EQ(tap.IsReady, c.ready);
        EXPECT_EQ(tap.m_LightningBall->activeSelf(), c.ball);
        // The old control is removed and given a few frames before the health is restored, so that
        // it cannot take part in the next case.
        host::Destroy(tap.gameObject());
        engine.RunFrames(5);
        enemy.m_HP = enemy.MaxHp;
    }
}

// Sixty frames are one second: first outside combat, where the ball is visible but harmless, then
// in combat.
TEST_F(TapAndPickupTest, TheAutoTapBoosterStrikesTenTimesASecondOutsideCombatNever) {
    ScriptedUnit& enemy = Fighter(IngameTeam::Team2, {2, 0, 0});
    TapControl& tap = Taps();
    profile->AcceptAutoTapBooster(600);
    const BigNumber tapDamage = profile->GetTapDamage();
    const BigNumber full = enemy.m_HP;
    tap.IsActive = false;
    engine.RunFrames(60);
    EXPECT_EQ(enemy.m_HP, full);
    EXPECT_TRUE(tap.m_LightningBall->activeSelf());  // shown while the booster runs
    tap.IsActive = true;
    engine.RunFrames(60);
    const double strikes = (full - enemy.m_HP).ToFloat() / tapDamage.ToFloat();
    // One strike more or less is allowed, since the second may begin at any point of the ball's
    // interval.
    EXPECT_NEAR(strikes, 10.0, 1.0);
}

// Five seconds are 300 frames. The checks after 299 and 301 bracket that moment without depending
// on the exact frame.
TEST_F(TapAndPickupTest, CoinsLieFiveSecondsThenFlyAndCreditTheirGoldOnceOnArrival) {
    const BigNumber before = profile->GetGold();
    ItemGoldDrop& coin = Coin({0, 0, 0}, BigNumber(30));
    int pings = 0;
    // Counts arrivals, so a second credit would show as a second ping as well as in the gold.
    EventManager::StartListening(std::string(Messages::PingGold), coin, [&] { ++pings; });
    engine.RunFrames(299);
    EXPECT_FALSE(coin.IsCollected);
    EXPECT_EQ(ItemManager::Instance()->IngameActiveItems().size(), 1u);
    engine.RunFrames(2);
    EXPECT_TRUE(coin.IsCollected);
    // The coin leaves the active list when it starts to fly, which keeps later collect calls from
    // finding it again.
    EXPECT_TRUE(ItemManager::Instance()->IngameActiveItems().empty());
    EXPECT_EQ(profile->GetGold(), before);  // not yet: on arrival
    coin.PickUp();                            // a tap on a flying coin does nothing
    EventManager::TriggerEvent(Messages::CollectGold);
    // Two seconds, enough for the flight to end.
    engine.RunFrames(120);
    EXPECT_TRUE(SameAmount(profile->GetGold(), before + BigNumber(30)));
    EXPECT_EQ(pings, 1);
    host::Transform& anchor = PickupAnchors::GoldIcon();
    EXPECT_EQ(anchor.parent(), &camera->transform());  // the stand-in follows the camera
}

// Covers both ways of collecting everything, the call on the manager and the message, first with
// coins and then with a card beside a coin.
TEST_F(TapAndPickupTest, PickUpAllAndCollectGoldSendEveryLyingPickupFlying) {
    const BigNumber before = profile->GetGold();
    std::vector<ItemGoldDrop*> coins;
    for (int i = 0; i < 4; ++i) coins.push_back(&Coin({static_cast<float>(i), 0, 0}, BigNumber(5)));
    engine.RunFrame();
    ItemManager::Instance()->PickUpAllItems();
    for (ItemGoldDrop* coin : coins) EXPECT_TRUE(coin->IsCollected);
    EventManager::TriggerEvent(Messages::CollectGold);  // while they fly: nothing more
    engine.RunFrames(120);
    // Four coins of 5 give 20, although the message arrived while they were already flying.
    EXPECT_TRUE(SameAmount(profile->GetGold(), before + BigNumber(20)));

    host::GameObject& card = host::GameObject::Create("EquipItemDrop");
    card.AddComponent<host::Rigidbody2D>();
    auto& box = card.AddComponent<host::BoxCollider2D>();
    // Starts as a trigger, so that the check after Setup sees a real change to solid.
    box.isTrigger = true;
    EquipItemDrop& drop = card.AddComponent<EquipItemDrop>();
    drop.m_Collider2D = &box;
    ItemGoldDrop& late = Coin({0, 0, 0}, BigNumber(7));
    drop.Setup(EquipItemData());
    EXPECT_FALSE(box.isTrigger);  // solid while it lies
    engine.RunFrame();
    // The listeners act inside this call: the flags below are checked without a frame in between.
    EventManager::TriggerEvent(Messages::CollectGold);
    EXPECT_TRUE(box.isTrigger);  // a trigger while it flies
    EXPECT_TRUE(drop.IsCollected && late.IsCollected);
    // On arrival the card may be destroyed or just switched off. This handle can be asked whether
    // the object still exists, which a plain reference cannot.
    const host::Ref<host::GameObject> flying(card);
    engine.RunFrames(120);
    EXPECT_TRUE(!flying.IsAlive() || !flying->activeSelf());  // arrived and returned
    // The 20 from before plus the late coin's 7; the card adds no gold.
    EXPECT_TRUE(SameAmount(profile->GetGold(), before + BigNumber(27)));
}

// The force is drawn at random for each coin, so 50 of them are made to test its bounds. The range
// is not symmetric: it runs from -50 to 49.
TEST_F(TapAndPickupTest, APopPushesWithinItsForceRange) {
    for (int i = 0; i < 50; ++i) {
        ItemGoldDrop& coin = Coin({0, 0, 0}, BigNumber(1));
        EXPECT_GE(coin.xForce, -50.0f);
        EXPECT_LE(coin.xForce, 49.0f);
    }
    engine.RunFrame();
}

}  // namespace
}  // namespace quintet::testing
