/*
 * Pins a small list of components built from one template under one parent, as for the rows of a
 * list. Init stores the template and the parent and grows the list to a wanted size; AddNewItem
 * then adds one more from the same two.
 */
#include "core/MiniPool.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"

using namespace quintet;

namespace {

struct Row : host::Component {};

class MiniPoolTest : public ::testing::Test {
protected:
    MiniPoolTest() {
        host::Templates::Register("UI/Row", [](host::GameObject& root) {
            root.AddComponent<Row>();
            // A scale other than one makes it visible that the pool resets it.
            root.transform().SetLocalScale({2, 2, 2});
        });
        host::Templates::Register("UI/Plain", [](host::GameObject&) {});
        row = host::Templates::Find("UI/Row");
    }

    host::Engine engine;
    host::GameObject& list = host::GameObject::Create("List");
    const host::Template* row = nullptr;
};

TEST_F(MiniPoolTest, InitGrowsUnderTheParentAtScaleOneAndNeverShrinks) {
    MiniPool<Row> pool;
    pool.Init(5, *row, &list.transform());
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(list.transform().childCount(), 5u);
    EXPECT_EQ(pool[0]->transform().localScale(), host::Vector3::One());

    // The number is a target size, not an amount to add: 3 leaves the five alone, and 6 makes one
    // more.
    pool.Init(3, *row, &list.transform());
    EXPECT_EQ(pool.size(), 5u);
    pool.Init(6, *row, &list.transform());
    EXPECT_EQ(pool.size(), 6u);
}

TEST_F(MiniPoolTest, AddNewItemAppendsOneMore) {
    MiniPool<Row> pool;
    pool.Init(2, *row, &list.transform());
    Row* added = pool.AddNewItem();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[2], added);
    EXPECT_EQ(added->transform().parent(), &list.transform());
}

TEST_F(MiniPoolTest, TemplateWithoutTheRowKindIsAnErrorAndAddsNothing) {
    host::LogCapture log;
    MiniPool<Row> pool;
    EXPECT_EQ(pool.AddNewItem(), nullptr);  // before Init
    pool.Init(3, *host::Templates::Find("UI/Plain"), &list.transform());
    EXPECT_TRUE(pool.empty());
    // One message comes from the early AddNewItem and one from Init, which reports once although
    // three rows were asked for.
    EXPECT_EQ(log.Count("MiniPool"), 2u);
}

}  // namespace
