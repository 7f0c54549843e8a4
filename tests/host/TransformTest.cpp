/*
 * Checks how a transform's local values combine with its parent's into world values, and what
 * reparenting, sibling order and path lookup do to the hierarchy. The tests start from one parent
 * with one child and compare positions and angles within a small tolerance.
 */
#include "host/object/Transform.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

// The tolerance is needed because float sines and cosines of angles such as 90 degrees are not
// exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    // Declared first, so the engine exists before the two objects below are created.
    Engine engine;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent).transform();
};

TEST_F(TransformTest, WorldPositionGoesThroughTheParentChain) {
    parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    child.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // Scale, then rotation, then translation: (1, 0) becomes (2, 0), turns to (0, 2) and moves to
    // (10, 2).
    ExpectNear(child.position(), {10.0f, 2.0f, 0.0f});
    ExpectNear(child.lossyScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(child.eulerAngles(), {0.0f, 0.0f, 90.0f});

    child.SetPosition({10.0f, -4.0f, 0.0f});
    // The same steps undone in reverse: (10, -4) less the parent's (10, 0) is (0, -4), turned back
    // by 90 degrees (-4, 0), and halved (-2, 0).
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
    // By default the world placement stays, so the local position becomes (1, 1) - (5, 5) = (-4,
    // -4).
    other.SetParent(&parent);
    ExpectNear(other.position(), {1.0f, 1.0f, 0.0f});
    ExpectNear(other.eulerAngles(), {0.0f, 0.0f, 30.0f});
    EXPECT_EQ(parent.childCount(), 2u);
    // The fixture's child already holds index 0.
    EXPECT_EQ(other.GetSiblingIndex(), 1u);
    other.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &other);

    // With false the local values stay instead, so the local (-4, -4) now counts as the world
    // position.
    other.SetParent(nullptr, false);
    ExpectNear(other.position(), {-4.0f, -4.0f, 0.0f});
    EXPECT_EQ(parent.childCount(), 1u);
}

TEST_F(TransformTest, CyclesAreRefused) {
    LogCapture capture;
    // The child already hangs under the parent, so this would close a loop; both links must stay
    // as they were.
    parent.SetParent(&child);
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
