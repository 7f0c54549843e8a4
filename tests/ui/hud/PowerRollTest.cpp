/*
 * Checks the power roll, in which a pointer sweeps along a bar and the place where it stops sets
 * the attack multiplier. Most tests put the pointer at a position taken from the bar's markers,
 * stop the roll directly or by Space, a tap or the timer, and read the outcome from the roll, the
 * HUD, the director's state and the recorded mission events. A stop through the input leads to a
 * fight only while the director is in its rolling state, so the tests bring the director there
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Utilss.h"
#include "host/input/Input.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "profile/missions/MissionTargetID.h"
#include "ui/hud/HudFixture.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

using test::HudTest;

// Positions are read from the live markers at each call, so the tests hold for whatever layout and
// scale the HUD is built with.
class PowerRollTest : public HudTest {
protected:
    // A marker's x: L0..L3 are the left ends inward, R0..R3 the right ones.
    float Left(int i) { return roll().m_LeftPowerPoints[i]->worldPosition().x; }
    float Right(int i) { return roll().m_RightPowerPoints[i]->worldPosition().x; }
};

TEST_F(PowerRollTest, EachStopGivesItsRangesMultiplierTitleBonusColourAndMissionEvent) {
    Build(3);
    const std::string words = GameData::m_Instance->GetGameTextByID(UIPanelPickPower::kBonusTextID);
    // With an empty text the suffix comparison below could not tell whether the words were added.
    ASSERT_FALSE(words.empty());
    const int great = static_cast<int>(MissionTargetID::GREATE_POWER);
    const int awesome = static_cast<int>(MissionTargetID::AWESOME_POWER);
    const int perfect = static_cast<int>(MissionTargetID::PERFECT_POWER);
    struct Case {
        const char* where;
        float x;
        float power;
        const char* name;
        const char* bonus;
        const char* colour;
        int mission;  // 0: none
    };
    // Halfway between the two innermost markers, hence inside the perfect range.
    const float middle = (Left(3) + Right(3)) / 2;
    // A marker shared by two ranges belongs to the weaker one on both sides: exactly on L2 or R2
    // the result is 1.15, not 1.3, and the perfect range starts strictly inside L3 and R3.
    const Case cases[] = {
        {"left end", Left(0), 1.0f, "Cool!", "+5% ", "#00D5F8", 0},
        {"L1, cool before great", Left(1), 1.0f, "Cool!", "+5% ", "#00D5F8", 0},
        {"between L1 and L2", (Left(1) + Left(2)) / 2, 1.15f, "Great!", "+15% ", "#00F81E", great},
        {"L2, great before awesome", Left(2), 1.15f, "Great!", "+15% ", "#00F81E", great},
        {"between L2 and L3", (Left(2) + Left(3)) / 2, 1.3f, "Awesome!", "+30% ", "#FF8600", awesome},
        {"L3, awesome before perfect", Left(3), 1.3f, "Awesome!", "+30% ", "#FF8600", awesome},
        {"middle", middle, 1.5f, "Perfect!", "+50% ", "#C200FF", perfect},
        {"R3", Right(3), 1.3f, "Awesome!", "+30% ", "#FF8600", awesome},
        {"R2", Right(2), 1.15f, "Great!", "+15% ", "#00F81E", great},
        {"R1", Right(1), 1.0f, "Cool!", "+5% ", "#00D5F8", 0},
        {"right end", Right(0), 1.0f, "Cool!", "+5% ", "#00D5F8", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        recorder.events.clear();
        roll().StartRoll();
        // Placed after StartRoll and stopped with no frame in between, so the sweep cannot carry
        // the pointer off the position under test.
        roll().SetPointerX(c.x);
        EXPECT_FLOAT_EQ(roll().StopRoll(), c.power);
        EXPECT_FLOAT_EQ(hud->GetRollValue(), c.power);
        EXPECT_EQ(roll().PowerName(), c.name);
        EXPECT_EQ(roll().PowerBonus(), std::string(c.bonus) + words);  // the words once, after the figure
        EXPECT_EQ(roll().PowerColor(), Utilss::GetColor(c.colour));
        if (c.mission == 0) {
            // The weakest result counts for no mission, so even an event with a zero amount would
            // be wrong.
            EXPECT_TRUE(recorder.events.empty());
        } else {
            ASSERT_EQ(recorder.events.size(), 1u);
            EXPECT_EQ(recorder.events[0], std::make_pair(c.mission, std::string("1")));
        }
    }

    // Outside every range: 1, and the last result stays.
    roll().StartRoll();
    // One unit beyond the last right marker. The name checked below is left over from the table's
    // last row, the right end, which was Cool.
    roll().SetPointerX(Right(0) + 1.0f);
    recorder.events.clear();
    EXPECT_FLOAT_EQ(roll().StopRoll(), 1.0f);
    EXPECT_EQ(roll().PowerName(), "Cool!");
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(PowerRollTest, TheFightStartShowsTheResultUpperCasedForTwoSeconds) {
    Build(3);
    // Inside the perfect range; Space then takes the full input path, where the table test above
    // calls StopRoll directly.
    roll().SetPointerX((Left(3) + Right(3)) / 2);
    driver->Space();
    EXPECT_EQ(state(), PlayState::COMBAT);
    EXPECT_FLOAT_EQ(hud->GetRollValue(), 1.5f);
    ASSERT_TRUE(Shown("PanelIngame/TextBonusMultipler"));
    EXPECT_EQ(Text(hud->m_TextBonusMultipler), "PERFECT!");
    EXPECT_EQ(hud->m_TextBonusMultipler->color, Utilss::GetColor("#C200FF"));
    // Finding the text at position 0 is a starts-with check; the localised words after the figure
    // are left open.
    EXPECT_EQ(Text(hud->m_TextBonusMultiplerAttack).rfind("+50% ", 0), 0u);
    driver->Advance(1.9);
    EXPECT_TRUE(Shown("PanelIngame/TextBonusMultipler"));
    // 2.1 seconds after the start, just past the two the title stays.
    driver->Advance(0.2);
    EXPECT_FALSE(Shown("PanelIngame/TextBonusMultipler"));
    // The bar fades out over a second.
    EXPECT_FLOAT_EQ(roll().m_PowerLine->alpha, 0.0f);
}

TEST_F(PowerRollTest, ThePointerSweepsInsideTheBarMirroringAtBothEnds) {
    Build(3);
    const float left = Left(0);
    const float right = Right(0);
    // Fast enough to cross the bar a few times in ten seconds, whatever a world unit spans here.
    roll().m_Speed = (right - left) / 6.0f;
    // Starts a hair short of the right end, so the run begins close to one of the two turning
    // points.
    roll().SetPointerX(right - 0.01f);
    // Each extreme starts at the opposite end, so the first frame already replaces it with a real
    // position.
    float lowest = right;
    float highest = left;
    bool turned = false;
    float last = roll().PointerX();
    for (int frame = 0; frame < 600; ++frame) {
        driver->Frames(1);
        const float x = roll().PointerX();
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        if (x < last) turned = true;
        last = x;
    }
    EXPECT_TRUE(turned);
    // Taken over all 600 frames, so a single frame drawn beyond an end marker before the pointer
    // mirrors would fail here.
    EXPECT_GE(lowest, left);
    EXPECT_LE(highest, right);
    // Without this a pointer trembling near the right end would pass the checks above; it has to
    // come within a tenth of the bar from the left end.
    EXPECT_LT(lowest, left + (right - left) * 0.1f);  // it reached the far end too
}

TEST_F(PowerRollTest, AtNinePassedLevelsTheRollWaitsForATapForEver) {
    Build(9);
    EXPECT_FALSE(roll().m_UIRollTimeProgress->gameObject().activeSelf());
    // Nearly twice the longest timer of 21 seconds, so a timer that ran unseen would have started
    // the fight.
    driver->Advance(40);
    EXPECT_EQ(state(), PlayState::START_ROLL);
}

TEST_F(PowerRollTest, AtTenPassedLevelsTheFightStartsWithinNineteenToTwentyOneSeconds) {
    Build(10);
    EXPECT_TRUE(roll().m_UIRollTimeProgress->gameObject().activeSelf());
    EXPECT_GE(roll().MaxRollTime(), 19.0f);
    EXPECT_LE(roll().MaxRollTime(), 21.0f);
    driver->Advance(5);
    // Between 14 and 16 seconds remain, which is less than the 30 seconds of holding below. A
    // timer that kept running would therefore have fired.
    const float left = roll().RollTimeLeft();
    // The line-up editor (or a box opening) holds the timer without resetting it.
    roll().IsHoldingAuto = true;
    driver->Advance(30);
    EXPECT_EQ(state(), PlayState::START_ROLL);
    EXPECT_FLOAT_EQ(roll().RollTimeLeft(), left);
    roll().IsHoldingAuto = false;
    // The rest is measured from the value before the hold. With 15 seconds left the roll still
    // runs at 14.9 and the fight has begun at 15.1.
    driver->Advance(left - 0.1);
    EXPECT_EQ(state(), PlayState::START_ROLL);
    driver->Advance(0.2);
    EXPECT_EQ(state(), PlayState::COMBAT);
    EXPECT_FALSE(roll().m_UIRollTimeProgress->gameObject().activeSelf());
}

TEST_F(PowerRollTest, SpaceAndTapsStartAFightOnlyWhileTheDirectorRolls) {
    Build(3);
    // The pause after a win: neither stops anything.
    director->Fight(1.0f);
    director->Win();
    ASSERT_EQ(state(), PlayState::WAIT);
    recorder.events.clear();
    // A roll is started by hand while the director waits, so that a wrongly accepted key or tap
    // would show as a stopped roll.
    roll().StartRoll();
    driver->Space();
    driver->Tap({540, 960});
    EXPECT_EQ(state(), PlayState::WAIT);
    EXPECT_TRUE(roll().IsRollingNow());

    // The roll: Space starts the fight.
    director->StartCampaign();
    driver->Space();
    EXPECT_EQ(state(), PlayState::COMBAT);
    EXPECT_FALSE(roll().IsRollingNow());

    // During the fight the key starts nothing again: the roll keeps its stop.
    roll().StartRoll();
    driver->Space();
    EXPECT_EQ(state(), PlayState::COMBAT);
    EXPECT_TRUE(roll().IsRollingNow());

    // A tap anywhere stops a roll.
    director->StartCampaign();
    // A different spot from the tap above, as no particular widget has to be hit.
    driver->Tap({540, 1500});
    EXPECT_EQ(state(), PlayState::COMBAT);
}

}  // namespace
}  // namespace quintet
