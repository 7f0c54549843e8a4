/*
 * Tests how text assets are found, both in files under a root folder and in texts added in memory.
 * The fixture builds a small folder tree in the temporary directory, and most tests point a
 * ResourceStore at it directly, while the last ones go through an Engine. Folder names match
 * without regard to case, file names must match exactly, and a miss gives an empty result instead
 * of an exception.
 */
#include "host/resources/internal/ResourceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/engine/Engine.h"
#include "host/resources/Resources.h"

namespace host {
namespace {

namespace fs = std::filesystem;

class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing or deleting
        // each other's tree.
        m_Root = fs::temp_directory_path() / ("quintet-assets-" + std::to_string(::getpid()));
        fs::create_directories(m_Root / "levels");
        fs::create_directories(m_Root / "tables");
        std::ofstream(m_Root / "levels" / "World_3.json") << R"({"world":3})";
        std::ofstream(m_Root / "tables" / "HeroPrice.json") << "[]";
        // A real file just outside the root, which "../secret" would reach if the store joined
        // paths unchecked.
        std::ofstream(m_Root.parent_path() / "secret.json") << "nope";
    }
    void TearDown() override {
        fs::remove_all(m_Root);
        // This file lies beside the root, so removing the tree does not remove it.
        fs::remove(m_Root.parent_path() / "secret.json");
    }
    fs::path m_Root;
};

TEST_F(ResourceStoreTest, FindsAssetsMatchingFoldersWithoutCaseAndFileNamesExactly) {
    ResourceStore store(m_Root);
    EXPECT_EQ(store.LoadText("Levels/World_3"), R"({"world":3})");
    EXPECT_EQ(store.LoadText("TABLES/HeroPrice"), "[]");
    EXPECT_EQ(store.LoadText("Levels/World_4"), std::nullopt);
    EXPECT_TRUE(store.Exists("tables/HeroPrice"));
    // A file named with the wrong case is missing, on disk and in memory alike.
    EXPECT_EQ(store.LoadText("tables/heroprice"), std::nullopt);
    EXPECT_FALSE(store.Exists("levels/world_3"));
    store.AddText("Text/Lines", "in memory");
    EXPECT_EQ(store.LoadText("text/Lines"), "in memory");
    EXPECT_EQ(store.LoadText("Text/lines"), std::nullopt);
    EXPECT_FALSE(store.Exists("text/LINES"));
}

TEST_F(ResourceStoreTest, RefusesPathsThatLeaveTheRoot) {
    // With "levels" as the root, "./World_3" leads to a file that exists, so the miss shows that
    // the form of the path is refused.
    const ResourceStore store(m_Root / "levels");
    for (const char* path : {"../secret", "/etc/passwd", "", "tables//HeroPrice", "./World_3", "a\\b", "C:/x"}) {
        EXPECT_EQ(store.LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(store.Exists(path)) << path;
    }
}

TEST_F(ResourceStoreTest, SharedTextsAreTheStoredOnesWithoutACopy) {
    ResourceStore store(m_Root);
    store.AddText("tables/Memory", "first");
    const auto shared = store.ShareText("tables/Memory");
    ASSERT_NE(shared, nullptr);
    // Compares pointers, not contents: both spellings of the folder must lead to the same stored
    // text.
    EXPECT_EQ(shared, store.ShareText("TABLES/Memory"));
    // Replacing a text leaves the one already handed out whole.
    store.AddText("tables/Memory", "second");
    EXPECT_EQ(*shared, "first");
    EXPECT_EQ(*store.ShareText("tables/Memory"), "second");
    const auto file = store.ShareText("tables/HeroPrice");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(*file, "[]");
    for (const char* path : {"tables/Gone", "tables/heroprice", "../secret", ""}) {
        EXPECT_EQ(store.ShareText(path), nullptr) << path;
    }
}

TEST_F(ResourceStoreTest, AddedTextsWinOverFiles) {
    EngineOptions options;
    options.assetsRoot = m_Root;
    Engine engine(options);
    // The same name exists on disk with {"world":3}, so getting "fixture" back proves which source
    // wins.
    Resources::AddText("Levels/World_3", "fixture");
    Resources::AddText("languages/EN", "[{}]");
    EXPECT_EQ(Resources::LoadText("Levels/World_3"), "fixture");
    EXPECT_EQ(Resources::LoadText("languages/EN"), "[{}]");
    EXPECT_TRUE(Resources::Exists("languages/EN"));
}

TEST(ResourcesTest, TestsSeeTheProjectAssets) {
    // No assetsRoot is given, so this checks the default root.
    Engine engine;
    EXPECT_TRUE(fs::is_directory(engine.resources().root())) << engine.resources().root();
}

}  // namespace
}  // namespace host
