/*
 * Checks how a Transform turns local position, rotation and scale into world placement and back,
 * and how it keeps the parent and child tree. The fixture's child hangs under its parent, so a
 * change to the parent shows in the child's world values with no further call and no frame run.
 * Quaternions are tested on their own as well, since the order in which Euler angles apply decides
 * what both directions give.
 */
#include "host/object/Transform.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/ExpectNear.h"

namespace host {
namespace {

// The engine is declared first because members are initialised in order, and GameObject::Create,
// which takes no engine, needs one to be running.
class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent).transform();
};

TEST_F(TransformTest, WorldPositionGoesThroughTheParentChain) {
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 to (0, 2), and
    // moves by 10 to (10, 2).
    ExpectNear(child.position(), {10.0f, 2.0f, 0.0f});
    ExpectNear(child.lossyScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(child.eulerAngles(), {0.0f, 0.0f, 90.0f});

    child.SetPosition({10.0f, -4.0f, 0.0f});
    // The same path backwards: (10, -4) less the parent's position is (0, -4), turned back by 90
    // it is (-4, 0), and halved by the scale (-2, 0).
    ExpectNear(child.localPosition(), {-2.0f, 0.0f, 0.0f});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3.0f, 4.0f, 5.0f})), {3.0f, 4.0f, 5.0f});
}

TEST_F(TransformTest, FacingLeftMirrorsChildren) {
    // A unit faces left with a local rotation of (0, 180, 0); its fire point flips side.
    parent.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    child.SetLocalPosition({1.0f, 0.5f, 0.0f});
    ExpectNear(child.position(), {-1.0f, 0.5f, 0.0f});
    ExpectNear(parent.right(), {-1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementUnlessAskedNot) {
    parent.SetLocalPosition({5.0f, 5.0f, 0.0f});
    auto& other = GameObject::Create("other").transform();
    other.SetLocalPosition({1.0f, 1.0f, 0.0f});
    other.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    other.SetParent(&parent);
    // To stay in place, its local position became (1, 1) - (5, 5) = (-4, -4).
    ExpectNear(other.position(), {1.0f, 1.0f, 0.0f});
    ExpectNear(other.eulerAngles(), {0.0f, 0.0f, 30.0f});
    EXPECT_EQ(parent.childCount(), 2u);
    EXPECT_EQ(other.GetSiblingIndex(), 1u);
    other.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &other);

    other.SetParent(nullptr, false);
    // With false the local values stay instead, so that (-4, -4) now counts from the world's
    // origin and the object jumps.
    ExpectNear(other.position(), {-4.0f, -4.0f, 0.0f});
    EXPECT_EQ(parent.childCount(), 1u);
}

TEST_F(TransformTest, CyclesAreRefused) {
    // Has to exist before the refused call in order to catch its error line.
    LogCapture capture;
    parent.SetParent(&child);
    // The refusal leaves both links as they were, so the tree stays free of loops.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_TRUE(capture.Contains("cannot become a child", LogLevel::Error));
}

TEST_F(TransformTest, FindByNameAndPath) {
    GameObject::Create("grandchild", &child);
    ASSERT_NE(parent.Find("child/grandchild"), nullptr);
    EXPECT_EQ(parent.Find("child/grandchild")->gameObject().name(), "grandchild");
    EXPECT_EQ(parent.Find("grandchild"), nullptr);  // direct children only
    EXPECT_EQ(&child.root(), &parent);
    EXPECT_TRUE(child.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(child));
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(QuaternionTest, EulerAnglesApplyZThenXThenYAndReadBack) {
    // z first: (1, 0, 0) turned 90 about z is (0, 1, 0); then 90 about x takes it to (0, 0, 1).
    ExpectNear(Quaternion::Euler(90.0f, 0.0f, 90.0f) * Vector3{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    for (Vector3 euler : {Vector3{0, 180, 0}, Vector3{30, 45, 60}, Vector3{10, 350, 200}, Vector3{0, 0, 270}}) {
        const Quaternion q = Quaternion::Euler(euler);
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        // Compares the rotations and not the angles, because different Euler triples can describe
        // the same rotation.
        EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << euler.x << " " << euler.y << " " << euler.z;
    }
    // Here the angles themselves matter: (180, 0, 180) is the same rotation, but code that reads y
    // to tell the facing needs 180 there.
    ExpectNear(Quaternion::Euler(0.0f, 180.0f, 0.0f).eulerAngles(), {0.0f, 180.0f, 0.0f});
    ExpectNear(Quaternion::LookRotation({1.0f, 0.0f, 0.0f}) * Vector3::Forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, RotationsAsQuaternionsInSelfAndWorldSpace) {
    parent.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    ExpectNear(parent.forward(), {0.0f, 0.0f, -1.0f});
    ExpectNear(parent.up(), {0.0f, 1.0f, 0.0f});

    // About its own z (flipped by the parent's turn) or the world's z: opposite senses.
    child.Rotate({0.0f, 0.0f, 90.0f}, Space::Self);
    // Self applies the turn first: x goes to (0, 1, 0), and the parent's half turn about y leaves
    // that alone.
    ExpectNear(child.right(), {0.0f, 1.0f, 0.0f});
    child.SetLocalRotation(Quaternion::Identity());
    child.Rotate({0.0f, 0.0f, 90.0f}, Space::World);
    // World applies it last: the parent has already turned x to (-1, 0, 0), and 90 about the
    // world's z takes that to (0, -1, 0).
    ExpectNear(child.right(), {0.0f, -1.0f, 0.0f});

    child.SetRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
    ExpectNear(child.eulerAngles(), {0.0f, 0.0f, 45.0f});
    // The local rotation has to undo the parent's half turn, hence the 180 about y beside the 45.
    ExpectNear(child.localEulerAngles(), {0.0f, 180.0f, 45.0f});

    // Spinning by small steps about z, as a spinning bullet does.
    auto& spinner = GameObject::Create("spinner").transform();
    for (int i = 0; i < 36; ++i) spinner.Rotate({0.0f, 0.0f, 10.0f});
    // 36 steps of 10 degrees make a full circle, so accumulated rounding would show here.
    ExpectNear(spinner.right(), {1.0f, 0.0f, 0.0f});
    spinner.Rotate({0.0f, 0.0f, 1.0f}, 30.0f);
    EXPECT_NEAR(spinner.localEulerAngles().z, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace host
