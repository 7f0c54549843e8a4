/*
 * Checks the catalogue of enemy templates, which reads a JSON list and finds entries by name. No
 * load call is needed: the first query reads the resource, so the text must be registered before
 * it. Bad entries are skipped with a logged reason, and a missing or malformed resource leaves the
 * catalogue empty.
 */
#include "data/EnemyTemplateCatalog.h"

#include <gtest/gtest.h>

#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

using host::LogLevel;

class EnemyTemplateCatalogTest : public ::testing::Test {
protected:
    host::Engine engine{FixtureOnly()};
    EnemyTemplateCatalog catalog;
};

TEST_F(EnemyTemplateCatalogTest, ReadsTemplateDataWithoutMakingEnemies) {
    host::Resources::AddText("templates/Enemies", R"([
        {"name":"Enemy_Orc","m_EnemyID":7,"type":4,"platform":1,"movement":2,"model":"orc"},
        {"name":"Enemy_Bat","m_EnemyID":8}])");
    const EnemyTemplateInfo* orc = catalog.Find("Enemy_Orc");
    ASSERT_NE(orc, nullptr);
    EXPECT_EQ(orc->m_EnemyID, 7);
    EXPECT_EQ(orc->type, 4);
    EXPECT_EQ(orc->platform, 1);
    EXPECT_EQ(orc->movement, 2);
    EXPECT_EQ(orc->model, "orc");
    // Absent optional fields take 0 or an empty text; only the name and the ID are required.
    EXPECT_EQ(catalog.Find("Enemy_Bat")->type, 0);
    EXPECT_EQ(catalog.Find("Enemy_Bat")->model, "");
    EXPECT_EQ(catalog.Find("Enemy_Nobody"), nullptr);
    EXPECT_EQ(catalog.All().size(), 2u);
}

TEST_F(EnemyTemplateCatalogTest, BadEntriesAreSkippedAndNamed) {
    host::Resources::AddText("templates/Enemies", R"([
        {"name":"Enemy_A","m_EnemyID":1},
        {"name":"Enemy_A","m_EnemyID":2},
        {"name":"Enemy_B"},
        {"name":"Enemy_C","m_EnemyID":"3"},
        {"m_EnemyID":4},
        5,
        {"name":"Enemy_D","m_EnemyID":4,"model":7},
        {"name":"Enemy_E","m_EnemyID":5}])");
    // The capture must start before the first Find, since reading and its errors happen there.
    host::LogCapture log;
    EXPECT_EQ(catalog.Find("Enemy_A")->m_EnemyID, 1);
    // Only Enemy_A and Enemy_E survive. The six others are a repeated name, a missing ID, an ID
    // given as text, a missing name, a bare number and a model that is no text.
    EXPECT_EQ(catalog.All().size(), 2u);
    EXPECT_NE(catalog.Find("Enemy_E"), nullptr);
    EXPECT_EQ(log.Count("skipped"), 6u);
    // Entries are numbered from 0, so 1 is the second Enemy_A; the first one is kept.
    EXPECT_TRUE(log.Contains("Enemy template 1 of \"templates/Enemies\" skipped: repeated name", LogLevel::Error));
}

TEST_F(EnemyTemplateCatalogTest, MissingOrBrokenResourceLeavesItEmpty) {
    host::LogCapture log;
    EXPECT_EQ(catalog.Find("Enemy_A"), nullptr);
    EXPECT_TRUE(log.Contains("\"templates/Enemies\" are missing", LogLevel::Error));

    host::Resources::AddText("templates/Enemies", R"({"name":"Enemy_A"})");
    // Clear makes the next Find read again and so see the text added since. That text is an
    // object, not a list, and is refused.
    catalog.Clear();
    EXPECT_EQ(catalog.Find("Enemy_A"), nullptr);
    EXPECT_TRUE(log.Contains("not a JSON list", LogLevel::Error));
}

}  // namespace
