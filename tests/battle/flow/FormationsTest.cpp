/*
 * Checks the slot markers of both sides and their shifts by a screen of 10.24. Enemy slots are
 * handed out in order and used up, so a refresh comes before they are taken anew, and units beyond
 * the last slot go to a back line. Hero slots are asked for by number.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/flow/EnemyPositions.h"
#include "battle/flow/HeroPositions.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/render/SpriteRenderer.h"

namespace quintet {
namespace {

class FormationsTest : public ::testing::Test {
protected:
    // The renderer is there because the enemy formation switches it off once the marker is read.
    host::Transform* Marker(float x, float y = 0.0f) {
        host::GameObject& marker = host::GameObject::Create("Marker");
        marker.transform().SetPosition({x, y, 0.0f});
        marker.AddComponent<host::SpriteRenderer>();
        return &marker.transform();
    }
    // Markers stand one unit apart, so a position tells its slot: from x0 = 1, the third is at 3.
    std::vector<host::Transform*> Markers(int count, float x0, float y = 0.0f) {
        std::vector<host::Transform*> markers;
        for (int i = 0; i < count; ++i) markers.push_back(Marker(x0 + static_cast<float>(i), y));
        return markers;
    }
    EnemyPositions& MakeEnemyFormation() {
        host::GameObject& root = host::GameObject::Create("EnemyPositions");
        // Stays inactive until the lists are filled, as the markers are read when the object
        // becomes active.
        root.SetActive(false);
        EnemyPositions& positions = root.AddComponent<EnemyPositions>();
        positions.m_EnemyGroundPositions = Markers(8, 1.0f);
        // Ground and fly markers share their x values and differ in y, so a mix-up of platforms
        // shows in the height.
        positions.m_EnemyFlyPositions = Markers(2, 1.0f, 3.0f);
        positions.m_EnemyBossPositions = Markers(1, 4.0f);
        positions.m_GroundBackLinePosition = Marker(9.0f);
        positions.m_FlyBackLinePosition = Marker(9.0f, 3.0f);
        root.SetActive(true);
        return positions;
    }

    host::Engine engine;
};

TEST_F(FormationsTest, EnemySlotsInOrderThenTheBackLines) {
    EnemyPositions& positions = MakeEnemyFormation();
    EXPECT_FALSE(positions.m_EnemyGroundPositions[0]->gameObject().GetComponent<host::SpriteRenderer>()->enabled())
        << "markers are hidden once read";
    positions.RefreshEnemyPosition();
    // Eleven requests for eight slots: the first eight get x from 1 to 8, and the last three fall
    // on the back line, within 1 of its marker at 9.
    for (int i = 0; i < 11; ++i) {
        const host::Vector3 at = positions.GetFreePosition(Platform::GROUND);
        if (i < 8) {
            EXPECT_FLOAT_EQ(at.x, 1.0f + static_cast<float>(i));
        } else {
            EXPECT_GE(at.x, 8.0f);
            EXPECT_LE(at.x, 10.0f);
        }
    }
    EXPECT_FLOAT_EQ(positions.GetFreePosition(Platform::FLY).y, 3.0f);
    EXPECT_FLOAT_EQ(positions.GetFreeBossPosition(Platform::GROUND).x, 4.0f);
    // The single boss slot was taken by the call above, so a second boss goes to the back line as
    // well.
    const float backX = positions.GetFreeBossPosition(Platform::GROUND).x;
    EXPECT_GE(backX, 8.0f);
    EXPECT_LE(backX, 10.0f);
}

TEST_F(FormationsTest, ShiftsOfAScreenAndAResetBringsThemBack) {
    EnemyPositions& positions = MakeEnemyFormation();
    // Two shifts forward and one back leave one screen, so slots and back line must both be moved
    // by 10.24.
    positions.SetupNextRoundPosition();
    positions.SetupNextRoundPosition();
    positions.SetupPreviousRoundPosition();
    positions.RefreshEnemyPosition();
    EXPECT_NEAR(positions.GetFreePosition(Platform::GROUND).x, 1.0f + 10.24f, 1e-4f);
    EXPECT_NEAR(positions.m_GroundBackLinePos.x, 9.0f + 10.24f, 1e-4f);
    positions.ResetCharacterPosition();
    // The first slot was used up by the check before the reset; without a refresh the next request
    // would get the second.
    positions.RefreshEnemyPosition();
    EXPECT_FLOAT_EQ(positions.GetFreePosition(Platform::GROUND).x, 1.0f);
}

// Slot n is marker n - 1, at x = -5 + (n - 1), so slot 3 stands at -3 and a screen further on at
// 7.24.
TEST_F(FormationsTest, HeroSlotsAreOneBasedPerPlatform) {
    host::GameObject& root = host::GameObject::Create("HeroPositions");
    root.SetActive(false);
    HeroPositions& positions = root.AddComponent<HeroPositions>();
    positions.m_HeroGroundPositions = Markers(5, -5.0f);
    positions.m_HeroFlyPositions = Markers(5, -5.0f, 2.0f);
    root.SetActive(true);
    EXPECT_FLOAT_EQ(positions.GetFreePosition(1, Platform::GROUND).x, -5.0f);
    EXPECT_FLOAT_EQ(positions.GetFreePosition(5, Platform::FLY).y, 2.0f);
    positions.SetupNextRoundPosition();
    EXPECT_NEAR(positions.GetFreePosition(3, Platform::GROUND).x, -3.0f + 10.24f, 1e-4f);
    positions.SetupPreviousRoundPosition();
    EXPECT_NEAR(positions.GetFreePosition(3, Platform::FLY).x, -3.0f, 1e-4f);
    host::LogCapture log;
    // One past the five markers. The log entry is what is checked, not the position returned.
    positions.GetFreePosition(6, Platform::GROUND);
    EXPECT_TRUE(log.Contains("no ground marker for slot 6"));
}

}  // namespace
}  // namespace quintet
