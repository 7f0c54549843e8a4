/*
 * Runs small scenes through Engine frames and checks what Physics2D makes of them: where bodies
 * come to rest, which contacts are told, and in what order. The fixture's helpers build ground,
 * bodies and triggers, and the ContactLog on the latter two appends a line to the shared list for
 * each callback. Tests place objects, run frames, compare the list and clear it before the next
 * stage. At normal time scale a frame makes one step of 1/60 second, which the expected distances
 * and speeds rely on.
 */
#include "host/physics/Physics2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Collision2D.h"
#include "host/physics/PhysicsStepHook.h"
#include "host/physics/Rigidbody2D.h"
#include "host/time/Time.h"

namespace host {
namespace {

using ::testing::ElementsAre;

// Writes "<object> enter <other>" lines; a hook may act from inside the callback.
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>& lines) : m_Lines(&lines) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        m_Lines->push_back(gameObject().name() + " enter " + other.gameObject().name());
        // The line is added before the hook runs, so whatever the hook causes is listed after it.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        m_Lines->push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        // Writes the tag, not the name, so landing on the object "Platform" reads "hits Ground".
        m_Lines->push_back(gameObject().name() + " hits " + collision.tag());
    }
    std::function<void(Collider2D&)> onEnter;

private:
    std::vector<std::string>* m_Lines;
};

// The engine is a member, so each test gets a new world and its own list of lines.
class PhysicsTest : public ::testing::Test {
protected:
    GameObject& Ground() {
        GameObject& ground = GameObject::Create("Platform");
        ground.SetTag("Ground");
        ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
        ground.AddComponent<BoxCollider2D>().size = {40.0f, 2.0f};  // top at y = 0
        return ground;
    }
    // Makes a 1 × 1 box with its centre at the given place; on the ground it therefore rests at y
    // = 0.5. Gravity acts on it unless the test turns it off.
    Rigidbody2D& Body(const std::string& name, Vector3 at, float mass = 1.0f) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& body = object.AddComponent<Rigidbody2D>();
        body.mass = mass;
        object.AddComponent<BoxCollider2D>().size = {1.0f, 1.0f};
        object.AddComponent<ContactLog>(lines);
        return body;
    }
    // The position is in world space even under a parent, while the size is local and grows with
    // the parent's scale. Tests that need a solid collider clear isTrigger before the first step.
    BoxCollider2D& Trigger(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetPosition(at);
        auto& collider = object.AddComponent<BoxCollider2D>();
        collider.isTrigger = true;
        collider.size = {0.5f, 0.5f};
        object.AddComponent<ContactLog>(lines);
        return collider;
    }

    Engine engine;
    // The ContactLog components hold a pointer to this list, so tests clear it and don't replace
    // it.
    std::vector<std::string> lines;
};

TEST_F(PhysicsTest, BodiesLandAndRestOnStaticColliders) {
    Ground();
    Rigidbody2D& unit = Body("Unit", {0.0f, 3.0f, 0.0f});
    engine.RunFrames(120);
    EXPECT_NEAR(unit.position().y, 0.5f, 0.02f);
    EXPECT_NEAR(unit.velocity().y, 0.0f, 0.2f);
    EXPECT_TRUE(unit.isResting());
    engine.RunFrames(60);  // resting stays put, and the landing is told once
    EXPECT_NEAR(unit.position().y, 0.5f, 0.02f);
    EXPECT_THAT(lines, ElementsAre("Unit hits Ground"));
}

TEST_F(PhysicsTest, FrictionStopsASlidingCoinAndForcesLastOneStep) {
    Ground();
    // Starts 0.01 deep in the ground, so that it is in contact and friction works from the first
    // step.
    Rigidbody2D& coin = Body("Coin", {0.0f, 0.49f, 0.0f});
    coin.SetVelocity({2.0f, 0.0f});
    engine.RunFrames(120);
    // Exactly zero: friction stops the coin and must not leave a small remainder or push it
    // backwards.
    EXPECT_EQ(coin.velocity().x, 0.0f);
    EXPECT_GT(coin.position().x, 0.1f);
    EXPECT_LT(coin.position().x, 2.0f);

    // Δv = F / mass × step, for one step only.
    Rigidbody2D& corpse = Body("Corpse", {20.0f, 5.0f, 0.0f}, 5.0f);
    // Without gravity the force is the only thing that changes this body's velocity.
    corpse.gravityScale = 0.0f;
    corpse.AddForce({500.0f, 500.0f});
    engine.RunFrame();
    EXPECT_NEAR(corpse.velocity().x, 500.0f / 5.0f / 60.0f, 1e-4f);
    engine.RunFrame();
    // The same value after a second frame shows that the force was used up: had it stayed, the
    // speed would have doubled from 1.67 to 3.33.
    EXPECT_NEAR(corpse.velocity().x, 500.0f / 5.0f / 60.0f, 1e-4f);
}

TEST_F(PhysicsTest, VelocitySetByCodeHoldsForItsStepAndTransformMovesKeepIt) {
    Rigidbody2D& hero = Body("Hero", {0.0f, 10.0f, 0.0f});
    hero.SetVelocity({3.0f, 0.0f});
    engine.RunFrame();
    EXPECT_NEAR(hero.position().x, 3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(hero.velocity().y, 0.0f);  // no gravity in the step it was set for
    engine.RunFrame();
    EXPECT_LT(hero.velocity().y, 0.0f);

    const Vector2 before = hero.velocity();
    hero.transform().SetPosition({100.0f, 100.0f, 0.0f});
    EXPECT_EQ(hero.velocity(), before);
    engine.RunFrame();
    // The step after the move starts from the new place and adds one step of the kept velocity, 3
    // / 60 = 0.05.
    EXPECT_NEAR(hero.position().x, 100.0f + 3.0f / 60.0f, 1e-4f);
}

TEST_F(PhysicsTest, TriggerEnterFiresOnceOnOverlapActivationEnablingAndPlacement) {
    Trigger("Bullet", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& unit = Trigger("Unit", {0.2f, 0.0f, 0.0f});
    // One trigger of the two is enough for both sides to hear the enter.
    unit.isTrigger = false;
    engine.RunFrames(3);
    // The boxes reach 0.25 each way and are 0.2 apart, so they overlap from the first step; the
    // two further frames add nothing.
    EXPECT_THAT(lines, ElementsAre("Bullet enter Unit", "Unit enter Bullet"));
    lines.clear();

    unit.gameObject().SetActive(false);  // leaves at once, without an exit
    engine.RunFrame();
    unit.gameObject().SetActive(true);
    engine.RunFrame();
    EXPECT_THAT(lines, ElementsAre("Bullet enter Unit", "Unit enter Bullet"));
    lines.clear();

    unit.SetEnabled(false);
    unit.SetEnabled(true);  // off and on between two steps still begins a new overlap
    engine.RunFrame();
    // One line for each side; without a new overlap there would be none, as the pair never moved
    // apart.
    EXPECT_EQ(lines.size(), 2u);
    lines.clear();

    unit.transform().SetPosition({5.0f, 0.0f, 0.0f});
    engine.RunFrame();
    // Moving away is told as an exit to both sides, unlike the deactivation above.
    EXPECT_THAT(lines, ElementsAre("Bullet exit Unit", "Unit exit Bullet"));
    lines.clear();
    unit.transform().SetPosition({0.0f, 0.1f, 0.0f});  // placed onto it
    engine.RunFrame();
    EXPECT_THAT(lines, ElementsAre("Bullet enter Unit", "Unit enter Bullet"));
}

TEST_F(PhysicsTest, DeliveryIsInStableOrderAndSkipsReceiversGoneEarlier) {
    // Two units under one bullet, made right to left: delivery follows creation, not place.
    Trigger("UnitA", {0.3f, 0.0f, 0.0f}).isTrigger = false;
    Trigger("UnitB", {-0.3f, 0.0f, 0.0f}).isTrigger = false;
    BoxCollider2D& bullet = Trigger("Bullet", {0.0f, 0.0f, 0.0f});
    // Wide enough to reach both units: 0.3 away is less than 0.5 + 0.25. The units are 0.6 apart
    // and don't touch each other.
    bullet.size = {1.0f, 1.0f};
    int hits = 0;
    bullet.GetComponent<ContactLog>()->onEnter = [&](Collider2D&) {
        ++hits;
        bullet.gameObject().SetActive(false);  // spent by its first hit, as a pooled bullet
    };
    engine.RunFrame();
    EXPECT_EQ(hits, 1);
    // UnitA was created before the bullet and so hears first. The bullet is inactive by the time
    // its contact with UnitB is due, so neither side of that pair is told.
    EXPECT_THAT(lines, ElementsAre("UnitA enter Bullet", "Bullet enter UnitA"));
}

TEST_F(PhysicsTest, CallbacksMayDestroySpawnAndDeactivate) {
    BoxCollider2D& bullet = Trigger("Bullet", {0.0f, 0.0f, 0.0f});
    Trigger("Enemy", {0.1f, 0.0f, 0.0f});
    Trigger("Other", {-0.1f, 0.0f, 0.0f});
    // The hook invalidates contacts already found in this step: the enemy is destroyed, the bullet
    // disabled, and a new trigger lies over the ones that remain.
    bullet.GetComponent<ContactLog>()->onEnter = [&](Collider2D& other) {
        Destroy(other.gameObject());
        Trigger("Spawned", {0.0f, 0.0f, 0.0f});  // joins from the next step on
        bullet.SetEnabled(false);
    };
    engine.RunFrames(3);
    // Enemy never hears of the bullet, and the pairs of Other with Bullet and with Enemy are
    // dropped, since one side is gone. Other and Spawned meet in the next step, where the disabled
    // bullet no longer takes part.
    EXPECT_THAT(lines, ElementsAre("Bullet enter Enemy", "Other enter Spawned", "Spawned enter Other"));
}

TEST_F(PhysicsTest, LayerMatrixKeepsUnitsFromPushingEachOther) {
    Ground();
    Rigidbody2D& a = Body("A", {0.0f, 0.5f, 0.0f});
    Rigidbody2D& b = Body("B", {0.4f, 0.5f, 0.0f});
    // The layer is set after the colliders were added and still counts in the next step. The
    // ground stays on its own layer, so both units keep standing on it.
    a.gameObject().layer = 8;
    b.gameObject().layer = 8;
    Physics2D::IgnoreLayerCollision(8, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 8));
    engine.RunFrames(30);
    // They overlap by 0.6 and still don't move, since their layer ignores itself.
    EXPECT_NEAR(b.position().x - a.position().x, 0.4f, 1e-4f);

    Physics2D::IgnoreLayerCollision(8, 8, false);
    engine.RunFrames(30);
    EXPECT_NEAR(b.position().x - a.position().x, 1.0f, 0.02f);  // pushed apart, equal masses
    // Each gives way by half of the 0.6, to about -0.3 and 0.7, so the sum of their positions
    // stays 0.4.
    EXPECT_NEAR(a.position().x + b.position().x, 0.4f, 0.02f);
}

// Two colliders that no body moves keep their contact untested while neither changes; a change
// of either, or of the layer matrix, looks again.
TEST_F(PhysicsTest, AStillOverlapStandsUntilOneSideOrTheMatrixChanges) {
    BoxCollider2D& sensor = Trigger("Sensor", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& wall = Trigger("Wall", {0.3f, 0.0f, 0.0f});
    wall.isTrigger = false;
    sensor.gameObject().layer = 3;
    wall.gameObject().layer = 4;
    engine.RunFrames(30);
    EXPECT_THAT(lines, ElementsAre("Sensor enter Wall", "Wall enter Sensor"));
    lines.clear();

    // Neither collider changes here, so the matrix alone has to end the standing contact, and it
    // does so with an exit on both sides.
    Physics2D::IgnoreLayerCollision(3, 4);
    engine.RunFrame();
    EXPECT_THAT(lines, ElementsAre("Sensor exit Wall", "Wall exit Sensor"));
    lines.clear();
    Physics2D::IgnoreLayerCollision(3, 4, false);
    engine.RunFrame();
    EXPECT_THAT(lines, ElementsAre("Sensor enter Wall", "Wall enter Sensor"));
    lines.clear();

    // No collider is on layer 5 yet, so this change must not disturb the contact between layers 3
    // and 4.
    Physics2D::IgnoreLayerCollision(3, 5);
    engine.RunFrame();
    EXPECT_TRUE(lines.empty());
    wall.gameObject().layer = 5;  // a layer the matrix keeps apart from the sensor's
    engine.RunFrame();
    EXPECT_THAT(lines, ElementsAre("Sensor exit Wall", "Wall exit Sensor"));
}

// An overlap goes on untold through what reshapes the contact bookkeeping: a side moving to
// another layer that still meets the other's, and a crowd joining the layer (its lists grow).
TEST_F(PhysicsTest, AnOverlapGoesOnThroughALayerChangeAndACrowdJoining) {
    BoxCollider2D& bullet = Trigger("Bullet", {0.0f, 0.0f, 0.0f});
    BoxCollider2D& unit = Trigger("Unit", {0.1f, 0.0f, 0.0f});
    unit.isTrigger = false;
    bullet.gameObject().AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    bullet.gameObject().layer = 10;
    unit.gameObject().layer = 9;
    engine.RunFrames(2);
    EXPECT_THAT(lines, ElementsAre("Bullet enter Unit", "Unit enter Bullet"));
    lines.clear();

    // The unit's layer goes from below the bullet's 10 to above it, which reverses the two sides'
    // order by layer; the contact must still be recognised as the same one.
    unit.gameObject().layer = 11;
    engine.RunFrames(2);
    // The crowd shares the bullet's layer but stands far from the pair. Its members are 1 apart
    // and 0.5 wide, so they add no contacts of their own.
    for (int i = 0; i < 300; ++i) Trigger("Far", {100.0f + static_cast<float>(i), 50.0f, 0.0f}).gameObject().layer = 10;
    engine.RunFrames(2);
    EXPECT_TRUE(lines.empty());

    bullet.transform().SetPosition({5.0f, 0.0f, 0.0f});
    engine.RunFrame();
    // The exit proves that the contact was still held: had it been lost on the way, there would be
    // nothing to end.
    EXPECT_THAT(lines, ElementsAre("Bullet exit Unit", "Unit exit Bullet"));
}

TEST_F(PhysicsTest, PointQueryFindsCollidersOnTheMaskInCreationOrder) {
    GameObject& coin = GameObject::Create("Coin");
    coin.layer = 9;
    coin.AddComponent<CircleCollider2D>().radius = 0.5f;
    Trigger("Bullet", {0.2f, 0.0f, 0.0f});
    Ground();
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.0f}).size(), 3u);  // the ground's top edge counts
    // The mask has one bit per layer, so 1u << 9 leaves just the coin on layer 9.
    const auto coins = Physics2D::OverlapPointAll({0.1f, 0.0f}, 1u << 9);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(&coins[0]->gameObject(), &coin);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 3.0f}), nullptr);
}

TEST_F(PhysicsTest, ACollidersShapeFollowsItsObjectAndBelongsToTheNearestBodyAbove) {
    Rigidbody2D& unit = Body("Unit", {0.0f, 0.0f, 0.0f});
    unit.gravityScale = 0.0f;
    unit.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Placed at x = 1 in the world, which is 0.5 locally under the parent's scale of 2.
    BoxCollider2D& hitBox = Trigger("HitBox", {1.0f, 0.0f, 0.0f}, &unit.transform());
    EXPECT_EQ(hitBox.attachedRigidbody(), &unit);
    // This is how a hit on a child's collider reaches the unit's own components: the hit box has a
    // ContactLog too, but the body leads to the one on the unit.
    EXPECT_EQ(hitBox.attachedRigidbody()->gameObject().GetComponent<ContactLog>(), unit.gameObject().GetComponent<ContactLog>());
    const WorldShape shape = hitBox.worldShape();
    EXPECT_NEAR(shape.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(shape.halfSize.x, 0.5f, 1e-5f);  // 0.5 × the parent's scale 2

    unit.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // facing left mirrors it
    EXPECT_NEAR(hitBox.worldShape().center.x, -1.0f, 1e-5f);

    unit.Remove();  // body removal: the colliders count as static
    EXPECT_EQ(hitBox.attachedRigidbody(), nullptr);
    unit.SetVelocity({5.0f, 0.0f});
    engine.RunFrame();
    // A removed body takes no part in the step, so the velocity set after the removal moves
    // nothing.
    EXPECT_EQ(unit.position().x, 0.0f);
}

TEST_F(PhysicsTest, TriggerFlagSwitchesAtRunTime) {
    Ground();
    Rigidbody2D& card = Body("Card", {0.0f, 0.5f, 0.0f});
    card.GetComponent<BoxCollider2D>()->isTrigger = true;  // falls through
    engine.RunFrames(30);
    EXPECT_LT(card.position().y, 0.0f);
    // A trigger is told as an enter and not as a hit. There is one line because the ground has no
    // ContactLog, and no exit because the card is still inside the thick platform.
    EXPECT_THAT(lines, ElementsAre("Card enter Platform"));

    Rigidbody2D& dropped = Body("Dropped", {10.0f, 2.0f, 0.0f});
    dropped.GetComponent<BoxCollider2D>()->isTrigger = false;  // made solid: lands
    engine.RunFrames(90);
    EXPECT_NEAR(dropped.position().y, 0.5f, 0.02f);
}

// A bullet on a kinematic body, moved by its transform every frame, against a walking unit
// whose hit box sits on a child: one enter, the unit reached through the collider's body.
TEST_F(PhysicsTest, TransformMovedBulletMeetsAWalkingUnitOnce) {
    Ground();
    Rigidbody2D& unit = Body("Enemy", {2.0f, 0.5f, 0.0f});
    // Leaves the hit box as the unit's only working collider, so the bullet cannot meet the unit
    // through a second one.
    unit.GetComponent<BoxCollider2D>()->SetEnabled(false);
    BoxCollider2D& hitBox = Trigger("HitBox", {2.0f, 0.5f, 0.0f}, &unit.transform());
    hitBox.isTrigger = false;
    hitBox.SetTag("Team2");
    hitBox.size = {0.6f, 1.0f};
    BoxCollider2D& bullet = Trigger("Bullet", {-2.0f, 0.5f, 0.0f});
    bullet.gameObject().AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    Rigidbody2D* hitBody = nullptr;
    bullet.GetComponent<ContactLog>()->onEnter = [&](Collider2D& other) {
        // The tag is read from the collider's own object, while the body may sit on an object
        // above it.
        if (other.CompareTag("Team2")) hitBody = other.attachedRigidbody();
    };
    for (int frame = 0; frame < 60; ++frame) {
        // Set anew each frame because friction would slow the walk; passing the current y back
        // changes the horizontal part alone.
        unit.SetVelocity({-1.0f, unit.velocity().y});
        // Bullet and unit close in by about 0.117 a frame from 4 apart. Their half widths add up
        // to 0.55, so they meet at about frame 30 and part again at about frame 39, well within
        // the 60.
        bullet.transform().Translate({0.1f, 0.0f, 0.0f});
        engine.RunFrame();
    }
    EXPECT_EQ(hitBody, &unit);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bullet enter HitBox"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bullet exit HitBox"), 1);  // flew on through
}

// Counts the fixed steps that reach it, which makes the number of steps per frame visible.
class StepCounter : public Component, public PhysicsStepHook {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

TEST_F(PhysicsTest, FixedStepsFollowScaledTime) {
    auto& counter = GameObject::Create("Counter").AddComponent<StepCounter>();
    EXPECT_FLOAT_EQ(Physics2D::fixedDeltaTime(), 1.0f / 60.0f);
    engine.RunFrames(60);
    EXPECT_EQ(counter.steps, 60);
    Time::SetTimeScale(2.0f);
    engine.RunFrames(30);
    // At double time each frame makes two steps: 30 frames add 60.
    EXPECT_EQ(counter.steps, 120);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(30);
    // At scale 0 the frames go on but no step is due.
    EXPECT_EQ(counter.steps, 120);
    // Time runs again before the object is switched off, so the count that stays at 120 is due to
    // the inactive object and not to stopped time.
    Time::SetTimeScale(1.0f);
    counter.gameObject().SetActive(false);
    engine.RunFrames(5);
    EXPECT_EQ(counter.steps, 120);
    // Physics comes first among the frame's steps, so what runs later in the frame sees the
    // positions of this step.
    EXPECT_EQ(engine.FrameSteps().front().name, "Physics2D");
}

}  // namespace
}  // namespace host
