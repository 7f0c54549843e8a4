/*
 * Runs each content check against the authored JSON and fails with the text of what the check
 * found. The files are read once for the whole suite and shared by the tests, which only read
 * them. Problems met while reading are kept apart from those of the checks and have a test of
 * their own.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/Checks.h"
#include "content/ContentFiles.h"

using namespace quintet;

namespace quintet::content {
namespace {

// Every check reads the authored files the way a content author sees them and
// names the file and row to fix.
class ContentValidatorTest : public ::testing::Test {
protected:
    // The findings are created first because the ContentFiles constructor writes into them.
    static void SetUpTestSuite() {
        s_ReadProblems = std::make_unique<Findings>();
        s_Files = std::make_unique<ContentFiles>(ContentFiles::AssetsRoot(), *s_ReadProblems);
    }
    static void TearDownTestSuite() {
        s_Files.reset();
        s_ReadProblems.reset();
    }

    // Each check gets an empty Findings, so a test fails only for its own check and the order of
    // the tests does not matter.
    static void Expect(void (*check)(const ContentFiles&, Findings&)) {
        Findings findings;
        check(*s_Files, findings);
        EXPECT_TRUE(findings.empty()) << "content problems:\n" << findings.Text();
    }

    static std::unique_ptr<Findings> s_ReadProblems;
    static std::unique_ptr<ContentFiles> s_Files;
};

// Static members that are not inline need a definition outside the class, or the program does not
// link.
std::unique_ptr<Findings> ContentValidatorTest::s_ReadProblems;
std::unique_ptr<ContentFiles> ContentValidatorTest::s_Files;

// A file that could not be read counts as empty in the other tests, so look here first when many
// of them fail at once.
TEST_F(ContentValidatorTest, EveryFileIsThereAndReadable) {
    EXPECT_TRUE(s_ReadProblems->empty()) << "content problems:\n" << s_ReadProblems->Text();
}

TEST_F(ContentValidatorTest, Heroes) { Expect(CheckHeroes); }
TEST_F(ContentValidatorTest, HeroProgressionTables) { Expect(CheckHeroProgression); }
TEST_F(ContentValidatorTest, WeaponsAndHeroSkills) { Expect(CheckWeapons); }
TEST_F(ContentValidatorTest, TalentTrees) { Expect(CheckTalents); }
TEST_F(ContentValidatorTest, Enemies) { Expect(CheckEnemies); }
TEST_F(ContentValidatorTest, WorldLayouts) { Expect(CheckLayouts); }
TEST_F(ContentValidatorTest, Equipment) { Expect(CheckEquipment); }
TEST_F(ContentValidatorTest, DropsBoxesWheelAndDailyGift) { Expect(CheckRewards); }
TEST_F(ContentValidatorTest, Stones) { Expect(CheckStones); }
TEST_F(ContentValidatorTest, Mines) { Expect(CheckMines); }
TEST_F(ContentValidatorTest, Missions) { Expect(CheckMissions); }
TEST_F(ContentValidatorTest, StatNames) { Expect(CheckStats); }
TEST_F(ContentValidatorTest, TextsInEveryLanguage) { Expect(CheckTexts); }
TEST_F(ContentValidatorTest, SpriteTemplateAndClipNames) { Expect(CheckRegistries); }

TEST_F(ContentValidatorTest, UnitsCarryTheirWeaponsAbilitiesActOnTheRightSideAndEffectsEnd) { Expect(CheckUnits); }
TEST_F(ContentValidatorTest, WeaponsFireThroughPatternsWhosePoolsListTheirBulletsAndReachTheirRange) {
    Expect(CheckFiring);
}
TEST_F(ContentValidatorTest, EveryAuthoredStatLineHasAnEffectInBattle) { Expect(CheckStatSources); }

}  // namespace
}  // namespace quintet::content
